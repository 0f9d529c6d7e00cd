#pragma once

#include <filesystem>
#include <optional>

// The freedesktop Trash of the home folder: $XDG_DATA_HOME/Trash where UserFolders admits that
// variable, ~/.local/share/Trash where it is unset, empty or relative (the base-directory rules
// ignore a relative value). An absolute value that UserFolders refuses (the home folder itself,
// a folder outside the home, one reached through a link) leaves no Trash at all: falling back
// to the default would hide a mistake, and taking the value would make a folder of the user's
// (~/Trash for XDG_DATA_HOME=$HOME) look like the Trash, whose contents are offered for
// deletion. Entries live in "files", and each has a "<name>.trashinfo" description in "info".
namespace TrashLocation {
std::optional<std::filesystem::path> folder();
std::optional<std::filesystem::path> filesFolder();
std::optional<std::filesystem::path> infoFolder();
} // namespace TrashLocation
