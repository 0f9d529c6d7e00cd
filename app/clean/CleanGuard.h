#pragma once

#include "app/clean/CleanFailure.h"

#include <filesystem>
#include <optional>

namespace Cleaner {

// What the guard decides for one location of a `delete` or `trash` action.
struct GuardVerdict {
    enum class Kind {
        missing,  // nothing there (a link whose target is gone included): skipped, not a failure
        excluded, // inside an excluded folder: skipped like a missing location
        allowed,  // may be removed or moved, as the item gives it
        refused,  // `failure` says why
    };
    Kind kind = Kind::missing;
    std::optional<CleanFailure> failure;
    std::filesystem::path resolved; // the location with its links resolved, when it exists
};

// Decides whether a location may be deleted or moved to the Trash, just before it is.
// Compares the resolved location against the resolved home folder, so a home reached through
// a link works and a link inside it cannot lead outside. Outside the home folder it admits
// only application bundles the user may remove alone (directly in /Applications or one folder
// below) and the user's own entries of the per-user temporary folder.
GuardVerdict guard(const std::filesystem::path &location);

// The location standardised: absolute, "." and ".." removed lexically, no trailing "/".
std::filesystem::path standardised(const std::filesystem::path &location);

// True when the standardised path is an application bundle directly in /Applications or in a
// folder directly inside it (the only places the administrator batch removes).
bool isApplicationsBundle(const std::filesystem::path &standardisedPath);

// True when the location, as given or resolved, lies in a folder of "excludedPaths".
bool insideExcludedFolder(const std::filesystem::path &location, const std::filesystem::path &resolved);

} // namespace Cleaner
