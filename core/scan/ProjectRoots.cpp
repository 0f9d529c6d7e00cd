#include "core/scan/ProjectScan.h"

#include "core/model/Preferences.h"
#include "core/scan/Rules.h"
#include "core/scan/Size.h"
#include "platform/Home.h"

#include <algorithm>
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

std::vector<Scanner::ProjectRoot> Scanner::distinctProjectRoots(const std::vector<std::filesystem::path> &roots)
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
        // The first of equal roots stays.
        const bool seen = std::any_of(candidates.begin(), candidates.end(),
                                      [&](const Candidate &kept) { return kept.resolved == candidate.resolved; });
        if (!seen)
            candidates.push_back(std::move(candidate));
    }

    std::vector<ProjectRoot> kept;
    for (const Candidate &outer : candidates) {
        ProjectRoot root{outer.written, {}};
        for (const Candidate &inner : candidates) {
            // The resolved path has no links, so the outer walk, which follows none below its
            // root, meets the inner root at the outer root's written path plus the same names.
            if (inner.resolved != outer.resolved && Home::contains(outer.resolved, inner.resolved))
                root.innerRoots.push_back(outer.written / inner.resolved.lexically_relative(outer.resolved));
        }
        kept.push_back(std::move(root));
    }
    return kept;
}
