#include "platform/UserFolders.h"

#include "platform/Home.h"
#include "platform/PathText.h"
#include "platform/StoredFile.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
fs::path chosen(const char *variable, const char *fallback)
{
    const fs::path home = Home::path();
    if (auto folder = UserFolders::admitted(std::getenv(variable), home)) {
        const fs::path resolvedHome = Home::resolved();
        if (resolvedHome != home && Home::contains(resolvedHome, *folder))
            return home / folder->lexically_relative(resolvedHome);
        return std::move(*folder);
    }
    return home / fallback;
}

// The personal folders' keys in user-dirs.dirs and their default names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> personalFolders{{
    {"XDG_DESKTOP_DIR", "Desktop"},
    {"XDG_DOWNLOAD_DIR", "Downloads"},
    {"XDG_TEMPLATES_DIR", "Templates"},
    {"XDG_PUBLICSHARE_DIR", "Public"},
    {"XDG_DOCUMENTS_DIR", "Documents"},
    {"XDG_MUSIC_DIR", "Music"},
    {"XDG_PICTURES_DIR", "Pictures"},
    {"XDG_VIDEOS_DIR", "Videos"},
}};

// The folder one line of user-dirs.dirs names (KEY="$HOME/Folder" or KEY="/absolute"), written
// without "." or ".." steps; none for a comment, another key or a value of another form.
std::optional<fs::path> namedFolder(std::string_view line, const fs::path &home)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    const std::size_t equals = line.find('=');
    if (line.empty() || line.front() == '#' || equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = line.substr(0, equals);
    if (std::none_of(personalFolders.begin(), personalFolders.end(),
                     [key](const auto &folder) { return folder.first == key; }))
        return std::nullopt;
    std::string_view value = line.substr(equals + 1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
        value.remove_suffix(1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    std::string text;
    if (value.starts_with("$HOME") && (value.size() == 5 || value[5] == '/'))
        text = home.native() + std::string(value.substr(5));
    else if (value.starts_with('/'))
        text = value;
    else
        return std::nullopt;
    fs::path folder = fs::path(text).lexically_normal();
    if (!folder.has_filename() && folder.has_relative_path())
        folder = folder.parent_path();
    return folder;
}

void addFolderOnce(std::vector<fs::path> &list, fs::path location)
{
    if (std::find(list.begin(), list.end(), location) == list.end())
        list.push_back(std::move(location));
}
} // namespace

bool UserFolders::noLinkOnTheWay(const fs::path &from, const fs::path &location)
{
    fs::path way = from;
    for (const fs::path &component : location.lexically_relative(from)) {
        way /= component;
        struct stat st {};
        if (::lstat(way.c_str(), &st) != 0)
            return true;
        if (S_ISLNK(st.st_mode))
            return false;
    }
    return true;
}

std::optional<fs::path> UserFolders::admitted(const char *value, const fs::path &home)
{
    if (!value || value[0] != '/' || home.empty() || home == home.root_path())
        return std::nullopt;
    fs::path folder = fs::path(value).lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    // The home folder as written and with its links resolved are the same folder: a value may be
    // written below either.
    const fs::path resolvedHome = resolvedPath(home).value_or(home);
    for (const fs::path &form : {home, resolvedHome}) {
        if (folder == form || form == form.root_path())
            return std::nullopt;
        if (!Home::contains(form, folder))
            continue;
        // A link anywhere on the way down from the home folder could lead outside.
        if (!noLinkOnTheWay(form, folder))
            return std::nullopt;
        return folder;
    }
    return std::nullopt;
}

std::vector<fs::path> UserFolders::personal()
{
    const fs::path home = Home::path();
    std::vector<fs::path> folders;
    // The file is small; one far larger is no file of the desktop's and is not read.
    constexpr std::size_t largest = 64 * 1024;
    if (const std::optional<std::string> text = StoredFile::read(config() / "user-dirs.dirs", largest)) {
        std::string_view rest = *text;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            if (std::optional<fs::path> folder = namedFolder(line, home); folder && *folder != home)
                addFolderOnce(folders, std::move(*folder));
        }
    }
    for (const auto &[key, name] : personalFolders)
        addFolderOnce(folders, home / name);
    return folders;
}

fs::path UserFolders::cache()
{
    return chosen("XDG_CACHE_HOME", ".cache");
}

fs::path UserFolders::config()
{
    return chosen("XDG_CONFIG_HOME", ".config");
}

fs::path UserFolders::data()
{
    return chosen("XDG_DATA_HOME", ".local/share");
}
