#pragma once

#include "platform/MountTable.h"

#include <filesystem>
#include <string_view>

namespace Scanner {

// Where a project root lies, as a clean sees it: the clean takes only locations it reaches from
// the home folder down with no link or mount point on the way (HomeWay), so a root elsewhere
// offers nothing a clean would take.
enum class ProjectRootPlace {
    home,           // the home folder or a folder below it that a clean reaches: its finds are offered
    holdsHome,      // a folder that holds the home folder: only its finds inside the home are offered
    outsideHome,    // outside the home folder, written there or a link leading there: nothing is offered
    otherFileSystem // below the home folder, but a mount point or reached through one: nothing is offered
};

// The place of `root` (an absolute path as the "projectRoots" setting holds it), with its links
// resolved. A root that does not exist is placed where its existing part leads; one below the home
// folder that cannot be opened counts as `home`, where its walk finds nothing. `mountInfo` is the
// mount table, read once for many roots.
ProjectRootPlace projectRootPlace(const std::filesystem::path &root, const MountTable &mountInfo);

// True when a scan walks the root: a root in the home folder or one that holds it.
bool walksProjectRoot(ProjectRootPlace place);

} // namespace Scanner
