#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

// The user's Trash as every Linux desktop shares it: `$XDG_DATA_HOME/Trash` (by default
// `~/.local/share/Trash`), whose `files` folder holds the trashed items and whose `info`
// folder holds one `.trashinfo` per item with the original path and the deletion date.
namespace Trash {

// The Trash folder; always absolute. An `XDG_DATA_HOME` that is not absolute is ignored.
std::filesystem::path folder();
std::filesystem::path filesFolder();
std::filesystem::path infoFolder();

// Moves `location` (a link is moved as a link) into the Trash and records where it came from.
// Creates the Trash folders (mode 0700) when they are missing and picks a name not in use.
// Gives where the item now lies (inside `filesFolder()`), or none with `error` set. The item
// is never copied: a location on another file system fails with the system's EXDEV error.
std::optional<std::filesystem::path> moveToTrash(const std::filesystem::path &location, std::error_code &error);

// The `.trashinfo` file that belongs to an entry of the Trash, or none when `trashed` does not
// lie directly in `filesFolder()`.
std::optional<std::filesystem::path> infoFileFor(const std::filesystem::path &trashed);

// Deletes everything in the Trash: the entries of both `files` and `info`. A missing Trash
// is already empty. True when nothing was left behind.
bool empty();

// `path` written as a `.trashinfo` Path value: every byte other than letters, digits,
// "-", "_", ".", "~" and "/" as %XX.
std::string percentEncode(const std::string &path);

} // namespace Trash
