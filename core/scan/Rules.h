#pragma once

#include "core/model/Safety.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// One developer cache: where a tool keeps data it can download or rebuild again.
struct CacheRule {
    std::string id;
    std::string title;
    std::vector<std::string> paths; // relative to the home folder, in order
    Safety safety = Safety::safe;
    std::string explanation;
    std::optional<std::string> blockingApp; // bundle identifier that should not run during the clean

    bool operator==(const CacheRule &) const = default;
};

// What Sorvane knows about where tools keep data that can be recreated.
namespace Rules {

// One build-output folder inside a project, recognised by a marker file beside it.
struct ArtifactRule {
    std::string folder;               // exact name of the build-output folder
    std::vector<std::string> markers; // at least one must stand beside the folder
    Safety safety = Safety::safe;
    std::string regenerate; // shown as "Recreated by <regenerate>."

    bool operator==(const ArtifactRule &) const = default;
};

// The developer caches, 27 rows in a fixed order; made once.
const std::vector<CacheRule> &caches();

// The build-output folders, 17 rows in a fixed order; made once.
const std::vector<ArtifactRule> &artifacts();

// Top-level home folders never searched for projects (exact, case-sensitive names).
const std::set<std::string> &skippedHomeFolders();

// The eleven locations never removed themselves: the home folder and key folders in it.
// Built from the current home folder on every call; membership is exact string equality.
std::set<std::string> protectedPaths();

// Whether an entry named `entryName` satisfies `marker`: a marker "*.ext" matches any name
// ending in ".ext"; any other marker must equal the name exactly.
bool matchesMarker(std::string_view marker, std::string_view entryName);

// Whether any of the rule's markers matches one of `siblingNames`.
bool hasMarker(const ArtifactRule &rule, const std::vector<std::string> &siblingNames);

// The names that tell a project wherever they stand, as markers (matchesMarker): the version
// control's folders and files (".git" is a file in a worktree or a submodule, a Fossil checkout
// keeps a file), the artifact rules' markers, and the build and project files of the common
// languages' tools, by name or by ending (a Fossil repository, a .csproj). Made once.
const std::vector<std::string> &projectMarkers();

// Whether `entryName`, a folder or a file, is one of projectMarkers(). Cheap enough to ask of
// every entry a walk meets.
bool isProjectMarker(std::string_view entryName);

// The names of folders that hold installed packages (node_modules), each package with its own
// build files: a project marker inside one is a package's, not a sign of the user's work.
const std::vector<std::string> &packageFolders();

} // namespace Rules
