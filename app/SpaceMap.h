#pragma once

#include "app/MapNode.h"

class SystemFiles;

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The Space Map's listings: the fixed top level and one level of any folder. Listings carry no
// sizes; the application model measures and fills them in.
namespace SpaceMap {

// The operating system's name as os-release gives it (NAME), "Linux" when the files name none.
// `systemName()` reads the running system's files once; the name cannot change while we run.
std::string systemName(const SystemFiles &files);
const std::string &systemName();

// The title of the top level's synthetic entry for the space no measured folder explains, named
// after the system it runs on. Being its id, it is also the entry's key in the size cache.
std::string systemNodeName(std::string_view osName = systemName());
std::string systemNodeNote(std::string_view osName = systemName());

// The top level: "Your Home (<login>)", then /opt, /var, /home/linuxbrew/.linuxbrew, /usr/local
// and /srv where they exist, each named by its path. A fixed place that does not exist on this
// system is left out rather than shown as blocked, and so is one that holds the home folder or
// lies inside it (its bytes would count twice). `systemRoot` stands for "/" (tests and the
// screenshots pass a fake one); the home folder is always Scanner::home().
std::vector<MapNode> rootNodes(const std::filesystem::path &systemRoot = "/");

// Where a top-level place is measured: the home folder where its path leads, since a home
// reached through a link (HOME=/link/to/home) is the home all the same and a link measures 0;
// every other place as it is.
std::filesystem::path measuredLocation(const std::filesystem::path &place);

// The entries directly inside `folder`, hidden ones included and links left out, in the order
// the file system lists them; empty when the folder cannot be listed.
std::vector<MapNode> children(const std::filesystem::path &folder);

// The same listing when the folder holds at most `limit` entries (links not counted), else
// none: the caller then lists it where a long wait does no harm.
std::optional<std::vector<MapNode>> childrenUpTo(const std::filesystem::path &folder, std::size_t limit);

// The synthetic entry that stands for the system's share of the used space.
MapNode systemNode(std::int64_t size);

} // namespace SpaceMap
