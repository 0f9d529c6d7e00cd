#pragma once

#include <filesystem>
#include <optional>

// The freedesktop Trash of the home folder: $XDG_DATA_HOME/Trash where UserFolders admits that
// variable, ~/.local/share/Trash where it is unset, empty or relative (the base-directory rules
// ignore a relative value). An absolute value that UserFolders refuses (the home folder itself,
// a folder outside the home, one reached through a link) leaves no Trash at all: falling back
// to the default would hide a mistake, and taking the value would make a folder of the user's
// (~/Trash for XDG_DATA_HOME=$HOME) look like the Trash, whose contents are offered for
// deletion. Nor is there a Trash where a folder on the way from the home folder down to the
// Trash's own folders is a symbolic link (~/.local/share/Trash linked to ~/Trash, ~/.local/share
// linked into a folder of dotfiles): the Trash is used, offered and freed only where it is
// reached without a link. Entries live in "files", and each has a "<name>.trashinfo"
// description in "info".
namespace TrashLocation {
// The Trash, or none where there is none (see above).
std::optional<std::filesystem::path> folder();
std::optional<std::filesystem::path> filesFolder();
std::optional<std::filesystem::path> infoFolder();

// The Trash the variables name, whether or not it is reached without a link: none only where
// $XDG_DATA_HOME is refused.
std::optional<std::filesystem::path> named();
} // namespace TrashLocation
