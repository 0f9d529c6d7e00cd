#include "platform/TrashLocation.h"

#include "platform/Home.h"
#include "platform/UserFolders.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// False when a folder on the way from the home folder down to the Trash's "files" or "info"
// is a link. Missing folders end the way: they are made when the Trash is first used. A Trash
// that is not below the home folder is left to the Trash's folders to refuse.
bool reachedWithoutLink(const fs::path &trash)
{
    for (const fs::path &home : {Home::path(), Home::resolved()}) {
        if (home == home.root_path() || trash == home || !Home::contains(home, trash))
            continue;
        return UserFolders::noLinkOnTheWay(home, trash / "files") && UserFolders::noLinkOnTheWay(home, trash / "info");
    }
    return true;
}

} // namespace

std::optional<fs::path> TrashLocation::named()
{
    // The base-directory rules read an empty value as an unset one, and ignore a relative one.
    const char *dataHome = std::getenv("XDG_DATA_HOME");
    if (!dataHome || dataHome[0] != '/')
        return Home::path() / ".local/share/Trash";
    if (auto folder = UserFolders::admitted(dataHome, Home::path()))
        return *folder / "Trash";
    return std::nullopt;
}

std::optional<fs::path> TrashLocation::folder()
{
    auto trash = named();
    if (!trash || !reachedWithoutLink(*trash))
        return std::nullopt;
    return trash;
}

std::optional<fs::path> TrashLocation::filesFolder()
{
    if (auto trash = folder())
        return *trash / "files";
    return std::nullopt;
}

std::optional<fs::path> TrashLocation::infoFolder()
{
    if (auto trash = folder())
        return *trash / "info";
    return std::nullopt;
}
