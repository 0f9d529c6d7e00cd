#include "platform/TrashLocation.h"

#include "platform/Home.h"
#include "platform/UserFolders.h"

#include <cstdlib>

namespace fs = std::filesystem;

std::optional<fs::path> TrashLocation::folder()
{
    // The base-directory rules read an empty value as an unset one, and ignore a relative one.
    const char *dataHome = std::getenv("XDG_DATA_HOME");
    if (!dataHome || dataHome[0] != '/')
        return Home::path() / ".local/share/Trash";
    if (auto folder = UserFolders::admitted(dataHome, Home::path()))
        return *folder / "Trash";
    return std::nullopt;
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
