#include "app/SpaceMap.h"

#include "core/model/Access.h"
#include "core/model/PrivateData.h"
#include "core/scan/Size.h"
#include "platform/Home.h"
#include "platform/OsRelease.h"
#include "platform/PathText.h"
#include "platform/SystemFiles.h"

#include <array>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::string loginName()
{
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(bufferSize > 0 ? static_cast<std::size_t>(bufferSize) : 16384);
    passwd entry{};
    passwd *result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_name)
        return result->pw_name;
    for (const char *variable : {"USER", "LOGNAME"}) {
        if (const char *value = std::getenv(variable); value && *value)
            return value;
    }
    return {};
}

// The system-wide places shown beside the home folder, in this order, where they exist: the
// add-on software and the variable data (container images, Flatpak applications, package
// caches) that on a Mac would be /Applications and /Library, Homebrew's Linux prefix, the
// locally installed programs, and the data the machine serves.
constexpr std::array<const char *, 5> systemPlaces{"/opt", "/var", "/home/linuxbrew/.linuxbrew", "/usr/local", "/srv"};

// Something exists there, following links.
bool somethingAt(const fs::path &location)
{
    struct stat st {};
    return ::stat(location.c_str(), &st) == 0;
}

MapNode folderNode(std::string name, fs::path location)
{
    MapNode node;
    node.name = std::move(name);
    node.url = std::move(location);
    node.isDirectory = true;
    return node;
}

// Whether a listed entry is a folder and whether it is a link; an entry whose kind cannot be
// read counts as a file that is not a link.
struct EntryKind {
    bool isDirectory = false;
    bool isLink = false;
};

EntryKind kindOf(int folderFd, const dirent &entry)
{
    switch (entry.d_type) {
    case DT_DIR:
        return {true, false};
    case DT_LNK:
        return {false, true};
    case DT_UNKNOWN:
        break;
    default:
        return {false, false};
    }
    struct stat st {};
    if (fstatat(folderFd, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return {false, false};
    return {S_ISDIR(st.st_mode), S_ISLNK(st.st_mode)};
}
} // namespace

std::vector<MapNode> SpaceMap::rootNodes(const fs::path &systemRoot)
{
    const fs::path home = Scanner::home();
    const fs::path resolvedHome = Home::resolved();
    std::vector<MapNode> nodes{folderNode("Your Home (" + loginName() + ")", home)};
    for (const char *place : systemPlaces) {
        const fs::path location = systemRoot / fs::path(place).relative_path();
        if (!somethingAt(location))
            continue;
        // A place that holds the home folder (a home in /var/home) or lies inside it would count
        // the same bytes twice beside the home's own entry.
        const fs::path resolved = resolvedPath(location).value_or(location);
        if (Home::contains(resolved, resolvedHome) || Home::contains(resolvedHome, resolved))
            continue;
        nodes.push_back(folderNode(place, location));
    }
    for (MapNode &node : nodes)
        node.blocked = !Access::isReadable(*node.url);
    return nodes;
}

fs::path SpaceMap::measuredLocation(const fs::path &place)
{
    return place == Scanner::home() ? Home::resolved() : place;
}

std::optional<std::vector<MapNode>> SpaceMap::childrenUpTo(const fs::path &folder, std::size_t limit)
{
    std::vector<MapNode> nodes;
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return nodes;
    // Names and kinds first, so a folder past the limit costs no more than reading the limit's
    // worth of names: the private-data and readability tests run only on a listing that is kept.
    struct Raw {
        std::string name;
        bool isDirectory;
    };
    std::vector<Raw> raw;
    bool tooMany = false;
    while (const dirent *entry = readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const EntryKind kind = kindOf(dirfd(dir), *entry);
        if (kind.isLink)
            continue;
        if (raw.size() == limit) {
            tooMany = true;
            break;
        }
        raw.push_back({std::string(name), kind.isDirectory});
    }
    closedir(dir);
    if (tooMany)
        return std::nullopt;

    nodes.reserve(raw.size());
    for (Raw &entry : raw) {
        MapNode node;
        node.url = folder / entry.name;
        node.name = std::move(entry.name);
        node.isDirectory = entry.isDirectory;
        if (std::optional<std::string> owner = PrivateData::owner(*node.url))
            node.managedBy = std::move(owner);
        else
            node.blocked = node.isDirectory && !Access::isReadable(*node.url);
        nodes.push_back(std::move(node));
    }
    return nodes;
}

std::vector<MapNode> SpaceMap::children(const fs::path &folder)
{
    return *childrenUpTo(folder, std::numeric_limits<std::size_t>::max());
}

MapNode SpaceMap::systemNode(std::int64_t size)
{
    MapNode node;
    node.name = systemNodeName();
    node.size = size;
    node.note = systemNodeNote();
    return node;
}

std::string SpaceMap::systemName(const SystemFiles &files)
{
    for (const char *source : {"/etc/os-release", "/usr/lib/os-release"}) {
        const std::optional<std::string> text = files.read(source);
        if (!text)
            continue;
        const auto fields = OsRelease::parse(*text);
        if (const auto name = fields.find("NAME"); name != fields.end() && !name->second.empty())
            return name->second;
        // The first file that exists is the system's answer, even when it names nothing.
        break;
    }
    return "Linux";
}

const std::string &SpaceMap::systemName()
{
    static const std::string name = systemName(SystemFiles::live());
    return name;
}

std::string SpaceMap::systemNodeName(std::string_view osName)
{
    return std::string(osName) + ", System Data & snapshots";
}

std::string SpaceMap::systemNodeNote(std::string_view osName)
{
    return std::string(osName) + ", swap, snapshots, and folders Sorvane isn't allowed to read. Managed by the system.";
}
