#pragma once

#include <filesystem>
#include <optional>

// The freedesktop base folders of the home folder: where applications keep their caches,
// their settings and their data. The variables come from the environment, so a value is taken
// only when it is an absolute path that lies strictly below the home folder (written as $HOME
// gives it or with its links resolved: both are the home), read as text ("." and ".." resolved
// without asking the file system) and with no symbolic link on the way down from the home
// folder to it. Anything else (the home folder itself, "/", a folder outside
// the home, a relative path, a link) leaves the default in its place.
namespace UserFolders {

// $XDG_CACHE_HOME, else ~/.cache.
std::filesystem::path cache();
// $XDG_CONFIG_HOME, else ~/.config.
std::filesystem::path config();
// $XDG_DATA_HOME, else ~/.local/share.
std::filesystem::path data();

// True when no entry on the way from `from` down to `location` (a path below it, written as
// text) is a symbolic link. The way ends at the first entry that is missing: nothing there can
// lead elsewhere.
bool noLinkOnTheWay(const std::filesystem::path &from, const std::filesystem::path &location);

// The rule above for one value against `home`: the folder it names, or none.
std::optional<std::filesystem::path> admitted(const char *value, const std::filesystem::path &home);

} // namespace UserFolders
