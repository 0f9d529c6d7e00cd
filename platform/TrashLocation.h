#pragma once

#include <filesystem>

// The freedesktop Trash of the home folder: $XDG_DATA_HOME/Trash when that variable holds an
// absolute path, else ~/.local/share/Trash. Entries live in "files", and each has a
// "<name>.trashinfo" description in "info".
namespace TrashLocation {
std::filesystem::path folder();
inline std::filesystem::path filesFolder()
{
    return folder() / "files";
}
inline std::filesystem::path infoFolder()
{
    return folder() / "info";
}
} // namespace TrashLocation
