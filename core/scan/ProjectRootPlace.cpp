#include "core/scan/ProjectRootPlace.h"

#include "platform/Home.h"
#include "platform/HomeWay.h"

namespace fs = std::filesystem;

Scanner::ProjectRootPlace Scanner::projectRootPlace(const fs::path &root, const MountTable &mountInfo)
{
    const fs::path home = Home::resolved();
    // Without a usable home folder a clean takes nothing.
    if (home == home.root_path() || !root.is_absolute())
        return ProjectRootPlace::outsideHome;
    std::error_code ignored;
    fs::path resolved = fs::weakly_canonical(root, ignored);
    if (resolved.empty())
        resolved = root.lexically_normal();
    if (!resolved.has_filename() && resolved.has_relative_path())
        resolved = resolved.parent_path();
    if (resolved == home)
        return ProjectRootPlace::home;
    if (Home::contains(resolved, home))
        return ProjectRootPlace::holdsHome;
    if (!Home::contains(home, resolved))
        return ProjectRootPlace::outsideHome;
    // The way a clean takes, from the home folder down to the root; what is mounted further
    // below is left to each find's own check.
    std::error_code error;
    HomeWay::open(home, resolved, mountInfo, error, false);
    return HomeWay::breaksRule(error) ? ProjectRootPlace::otherFileSystem : ProjectRootPlace::home;
}

bool Scanner::walksProjectRoot(ProjectRootPlace place)
{
    return place == ProjectRootPlace::home || place == ProjectRootPlace::holdsHome;
}
