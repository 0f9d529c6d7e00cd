#include "core/scan/ProjectScan.h"

#include "core/model/Preferences.h"
#include "core/scan/Rules.h"
#include "core/scan/Size.h"
#include "platform/Home.h"

#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>

namespace {
std::vector<std::filesystem::path> topLevelHomeFolders()
{
    std::vector<std::filesystem::path> roots;
    const std::filesystem::path home = Scanner::home();
    DIR *dir = opendir(home.c_str());
    if (!dir)
        return roots;
    while (const dirent *entry = readdir(dir)) {
        const std::string name(entry->d_name);
        if (name.empty() || name.front() == '.')
            continue;
        if (Rules::skippedHomeFolders().contains(name))
            continue;
        struct stat st {};
        if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode))
            continue;
        roots.push_back(home / name);
    }
    closedir(dir);
    return roots;
}

// The path without "." and ".." steps and without a trailing "/".
std::filesystem::path tidy(const std::filesystem::path &root)
{
    std::filesystem::path normal = root.lexically_normal();
    if (!normal.has_filename() && normal.has_relative_path())
        normal = normal.parent_path();
    return normal;
}
} // namespace

std::vector<std::filesystem::path> Scanner::defaultProjectRoots()
{
    std::vector<std::filesystem::path> custom;
    for (const std::string &text : Preferences::stringList(Preferences::Key::projectRoots)) {
        // A relative entry would be walked from wherever the program happened to start.
        const std::filesystem::path root(text);
        if (root.is_absolute())
            custom.push_back(root);
    }
    if (!custom.empty())
        return custom;
    return topLevelHomeFolders();
}

std::vector<std::filesystem::path> Scanner::distinctProjectRoots(const std::vector<std::filesystem::path> &roots)
{
    struct Candidate {
        std::filesystem::path written;
        std::filesystem::path resolved;
    };
    std::vector<Candidate> candidates;
    for (const std::filesystem::path &root : roots) {
        if (!root.is_absolute())
            continue;
        Candidate candidate{tidy(root), {}};
        std::error_code error;
        candidate.resolved = std::filesystem::weakly_canonical(candidate.written, error);
        if (error)
            candidate.resolved = candidate.written;
        candidate.resolved = tidy(candidate.resolved);
        candidates.push_back(std::move(candidate));
    }

    std::vector<std::filesystem::path> kept;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const std::filesystem::path &mine = candidates[i].resolved;
        bool covered = false;
        for (std::size_t j = 0; j < candidates.size() && !covered; ++j) {
            if (j == i)
                continue;
            const std::filesystem::path &other = candidates[j].resolved;
            if (other == mine)
                covered = j < i; // the first of equal roots stays
            else
                covered = Home::contains(other, mine);
        }
        if (!covered)
            kept.push_back(candidates[i].written);
    }
    return kept;
}
