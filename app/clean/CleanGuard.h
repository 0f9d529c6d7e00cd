#pragma once

#include "app/clean/CleanFailure.h"
#include "app/clean/GuardFacts.h"

#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace Cleaner {

// What the guard decides for one location of a `delete` or `trash` action.
struct GuardVerdict {
    enum class Kind {
        missing,  // nothing there (outside the home folder a link whose target is gone too): skipped
        excluded, // inside an excluded folder: skipped like a missing location
        allowed,  // may be removed or moved, as the item gives it
        refused,  // `failure` says why
    };
    // The place an allowed location was admitted under.
    enum class Place {
        home,         // inside the home folder
        applications, // an application bundle the user may remove alone, in /Applications
        temporary,    // the user's own entry directly in the private temporary folder
    };
    Kind kind = Kind::missing;
    std::optional<CleanFailure> failure;
    // The location with its links resolved, when it exists and the guard needed it: outside the
    // home folder and the temporary folder, or where excluded folders are listed.
    std::filesystem::path resolved;
    // For an allowed location: the entry that is acted on, the resolved folder of its place that
    // the way to it is opened from, and that place. Below the home folder and in the temporary
    // folder the entry is the location as written, below the resolved root (the way is opened
    // by HomeWay's rule: a link on it fails); an application bundle is found with the folders on
    // its way resolved and its own name as given, so a link is acted on as a link.
    std::filesystem::path acted;
    std::filesystem::path root;
    Place place = Place::home;
};

// Decides whether a location may be deleted or moved to the Trash, just before it is. A
// location written below the home folder (as $HOME gives it or resolved, so a home reached
// through a link works) or directly in the private temporary folder is taken as written: the
// caller opens it from that place's resolved folder by HomeWay's rule, the same rule the scans
// offer by, so a link or a mount that appeared on its way or in its place since the scan makes
// it fail with `CleanError::changed` and nothing is touched. Elsewhere it admits only
// application bundles the user may remove alone (directly in /Applications or one folder
// below); a path written elsewhere that leads into the home folder went through a link and is
// refused as changed. A location inside an excluded folder is skipped, a protected folder and a
// location that holds an excluded folder are refused. The path text decides here; the caller
// opens the way to the entry through descriptors from `root` and checks what it opened again
// (`checkOpened`). The home folder, the temporary folder, the protected and the excluded folders
// are taken from `facts`, gathered once for all the locations of an action; without them they are
// gathered for this one location.
GuardVerdict guard(const std::filesystem::path &location, const GuardFacts &facts);
GuardVerdict guard(const std::filesystem::path &location);

// The guard's rules once more, on the entry that was opened for an allowed verdict, as the look
// taken when it was opened shows it (PlacedEntry::seen; the action then goes ahead only while
// that same entry is in place): not the home folder or a protected folder (compared by identity,
// so no other name for one slips through), and in the temporary folder still the user's own.
// None when they hold. The protected folders are known by the identities `facts` found when the
// action began.
std::optional<CleanFailure> checkOpened(const GuardVerdict &verdict, const struct statx &entry,
                                        const GuardFacts &facts);
std::optional<CleanFailure> checkOpened(const GuardVerdict &verdict, const struct statx &entry);

// The location standardised: absolute, "." and ".." removed lexically, no trailing "/".
std::filesystem::path standardised(const std::filesystem::path &location);

// True when the standardised path is an application bundle directly in /Applications or in a
// folder directly inside it (the only places the administrator batch removes).
bool isApplicationsBundle(const std::filesystem::path &standardisedPath);

// True when the location, as given or resolved, lies in a folder of "excludedPaths".
bool insideExcludedFolder(const std::filesystem::path &location, const std::filesystem::path &resolved);
bool insideExcludedFolder(const std::filesystem::path &location, const std::filesystem::path &resolved,
                          const GuardFacts &facts);

// The first folder of "excludedPaths" (as listed, standardised) that lies strictly inside the
// location as given or inside `acted` (the entry the location names, its folder resolved);
// none when it holds none.
std::optional<std::string> excludedFolderWithin(const std::filesystem::path &location,
                                                const std::filesystem::path &acted);
std::optional<std::string> excludedFolderWithin(const std::filesystem::path &location,
                                                const std::filesystem::path &acted, const GuardFacts &facts);

} // namespace Cleaner
