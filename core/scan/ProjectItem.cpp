#include "core/scan/ProjectItem.h"

#include "core/model/Category.h"
#include "core/scan/FileTime.h"
#include "core/scan/Size.h"
#include "platform/Home.h"
#include "platform/PathText.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Folder names that say what a sub-project targets rather than what the project is called.
constexpr std::array<std::string_view, 7> genericNames = {"android", "ios", "macos", "app", "web", "linux", "windows"};

bool isGenericName(const std::string &name)
{
    const std::string lower = asciiLowercase(name);
    return std::find(genericNames.begin(), genericNames.end(), lower) != genericNames.end();
}

Date dateOf(const struct timespec &stamp)
{
    return Scanner::fileTime(stamp.tv_sec, stamp.tv_nsec);
}
} // namespace

std::optional<Date> Scanner::projectLastUsed(const std::filesystem::path &projectFolder,
                                             const std::string &artifactName)
{
    DIR *dir = opendir(projectFolder.c_str());
    if (!dir)
        return std::nullopt;
    std::optional<Date> newest;
    while (const dirent *entry = readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == ".." || name == artifactName || name == ".DS_Store")
            continue;
        struct stat st {};
        if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const Date modified = dateOf(st.st_mtim);
        if (!newest || modified > *newest)
            newest = modified;
    }
    closedir(dir);
    return newest;
}

bool Scanner::isStaleProject(Date lastUsed, std::int64_t staleDays, Date now)
{
    // Bounded (about 270 years) so that an absurd setting cannot overflow the comparison,
    // which the clock makes in nanoseconds.
    constexpr std::int64_t maxDays = 100'000;
    const std::int64_t days = std::clamp(staleDays, -maxDays, maxDays);
    return now - lastUsed > std::chrono::seconds(days * 86'400);
}

std::string Scanner::projectDisplayName(const std::filesystem::path &projectFolder)
{
    const std::filesystem::path home = Scanner::home();
    std::filesystem::path current = projectFolder;
    std::deque<std::string> climbed;
    while (isGenericName(current.filename().string()) && current.native() != home.native()) {
        climbed.push_front(current.filename().string());
        current = current.parent_path();
    }
    std::string name = current.filename().string();
    if (climbed.empty())
        return name;
    name += " (";
    for (std::size_t i = 0; i < climbed.size(); ++i) {
        if (i > 0)
            name += '/';
        name += climbed[i];
    }
    return name + ")";
}

CleanupItem Scanner::artifactItem(const ProjectHit &hit, std::int64_t staleDays, Date now)
{
    const Rules::ArtifactRule &rule = *hit.rule;
    const std::filesystem::path project = hit.folder.parent_path();

    CleanupItem item;
    item.id = "project:" + hit.folder.native();
    item.category = Category::projects;
    item.title = rule.folder + " \u2014 " + projectDisplayName(project);
    item.path = Home::abbreviate(hit.folder);
    item.explanation = "Recreated by " + rule.regenerate + ".";
    item.safety = rule.safety;
    item.size = Scanner::size(hit.folder);
    item.action = CleanAction::remove({hit.folder});
    item.lastUsed = projectLastUsed(project, rule.folder);
    item.isStale = item.lastUsed && isStaleProject(*item.lastUsed, staleDays, now);
    return item;
}
