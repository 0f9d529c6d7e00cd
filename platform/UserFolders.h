#pragma once

#include <filesystem>
#include <optional>
#include <vector>

// The freedesktop base folders of the home folder: where applications keep their caches,
// their settings and their data. The variables come from the environment, so a value is taken
// only when it is an absolute path that lies strictly below the home folder (written as $HOME
// gives it or with its links resolved: both are the home), read as text ("." and ".." resolved
// without asking the file system) and with no symbolic link on the way down from the home
// folder to it. Anything else (the home folder itself, "/", a folder outside
// the home, a relative path, a link) leaves the default in its place. A value written below the
// home with its links resolved comes back below the home as $HOME writes it, the form the scans
// write their locations in.
namespace UserFolders {

// $XDG_CACHE_HOME, else ~/.cache.
std::filesystem::path cache();
// $XDG_CONFIG_HOME, else ~/.config.
std::filesystem::path config();
// $XDG_DATA_HOME, else ~/.local/share.
std::filesystem::path data();

// The personal folders (desktop, downloads, templates, public, documents, music, pictures,
// videos): each where $XDG_CONFIG_HOME/user-dirs.dirs names it (below the home or elsewhere) and
// each at its default name below the home, since a folder of that name is the user's whatever
// the file says. A folder the file sets to the home itself (a personal folder switched off) is
// left out: the home is not a personal folder. Every path once, in that order.
std::vector<std::filesystem::path> personal();

// True when no entry on the way from `from` down to `location` (a path below it, written as
// text) is a symbolic link. The way ends at the first entry that is missing: nothing there can
// lead elsewhere.
bool noLinkOnTheWay(const std::filesystem::path &from, const std::filesystem::path &location);

// The rule above for one value against `home`: the folder it names, or none.
std::optional<std::filesystem::path> admitted(const char *value, const std::filesystem::path &home);

} // namespace UserFolders
