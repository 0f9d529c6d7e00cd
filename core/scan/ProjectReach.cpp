#include "core/scan/ProjectReach.h"

#include "core/scan/ProjectWalk.h"
#include "core/scan/Rules.h"
#include "platform/Home.h"
#include "platform/Package.h"

#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> namesIn(const fs::path &folder)
{
    std::vector<std::string> names;
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

// True when the folder `name` in `folder` is an artifact folder the walk offers (its rule's
// marker stands beside it), as the walk decides it.
bool isHit(const fs::path &folder, const std::string &name)
{
    struct stat st {};
    if (::lstat((folder / name).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    for (const Rules::ArtifactRule &rule : Rules::artifacts()) {
        if (rule.folder == name)
            return Rules::hasMarker(rule, namesIn(folder));
    }
    return false;
}

} // namespace

bool Scanner::projectWalkOffersAround(const fs::path &root, const fs::path &location)
{
    if (Home::contains(location, root))
        return true;
    if (!Home::contains(root, location))
        return false;
    fs::path folder = root;
    int depth = 0; // the depth at which the walk lists `folder`
    for (const fs::path &component : location.lexically_relative(root)) {
        const std::string &name = component.native();
        if (depth > ProjectWalk::maxDepth)
            return false;
        if (isHit(folder, name))
            return true;
        // The folders the walk never enters, in its order of tests.
        if (Package::hasPackageExtension(name) || name == ".git" || name == "node_modules" ||
            (depth > 0 && name.front() == '.'))
            return false;
        folder /= component;
        ++depth;
    }
    if (depth > ProjectWalk::maxDepth)
        return false;
    // Walked from the location itself, the walk goes at least as deep and no less wide.
    return !ProjectWalk::run(location, [](const ProjectHit &) { return CleanupItem{}; }).empty();
}
