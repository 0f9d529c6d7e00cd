#include "platform/UserFolders.h"

#include "platform/Home.h"
#include "platform/PathText.h"

#include <cstdlib>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
fs::path chosen(const char *variable, const char *fallback)
{
    const fs::path home = Home::path();
    if (auto folder = UserFolders::admitted(std::getenv(variable), home))
        return std::move(*folder);
    return home / fallback;
}
} // namespace

bool UserFolders::noLinkOnTheWay(const fs::path &from, const fs::path &location)
{
    fs::path way = from;
    for (const fs::path &component : location.lexically_relative(from)) {
        way /= component;
        struct stat st {};
        if (::lstat(way.c_str(), &st) != 0)
            return true;
        if (S_ISLNK(st.st_mode))
            return false;
    }
    return true;
}

std::optional<fs::path> UserFolders::admitted(const char *value, const fs::path &home)
{
    if (!value || value[0] != '/' || home.empty() || home == home.root_path())
        return std::nullopt;
    fs::path folder = fs::path(value).lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    // The home folder as written and with its links resolved are the same folder: a value may be
    // written below either.
    const fs::path resolvedHome = resolvedPath(home).value_or(home);
    for (const fs::path &form : {home, resolvedHome}) {
        if (folder == form || form == form.root_path())
            return std::nullopt;
        if (!Home::contains(form, folder))
            continue;
        // A link anywhere on the way down from the home folder could lead outside.
        if (!noLinkOnTheWay(form, folder))
            return std::nullopt;
        return folder;
    }
    return std::nullopt;
}

fs::path UserFolders::cache()
{
    return chosen("XDG_CACHE_HOME", ".cache");
}

fs::path UserFolders::config()
{
    return chosen("XDG_CONFIG_HOME", ".config");
}

fs::path UserFolders::data()
{
    return chosen("XDG_DATA_HOME", ".local/share");
}
