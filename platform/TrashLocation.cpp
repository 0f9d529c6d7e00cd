#include "platform/TrashLocation.h"

#include "platform/Home.h"

#include <cstdlib>

std::filesystem::path TrashLocation::folder()
{
    // The freedesktop base-directory rules ignore a relative value.
    const char *dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / "Trash";
    return Home::path() / ".local/share/Trash";
}
