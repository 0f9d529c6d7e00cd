/*
 * Walks a tree through open directory descriptors. folder() lists one open folder and hands the
 * names that pass the rules to entry(), which visits a file or opens a subfolder and calls
 * folder() again. Below the root, names are resolved against the open parent, and the joined paths
 * are built for the visitor. A folder's descriptor stays open until its subtree is done, so
 * nesting costs one descriptor per level.
 */
#include "core/scan/FileWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct Walk {
    const Scanner::WalkRules &rules;
    const std::function<void(const std::string &, const struct stat &)> &visit;

    // Takes ownership of `fd`.
    void folder(const std::string &folderPath, int fd) const
    {
        // On success the stream owns `fd` and closedir() releases it; on failure ownership stays
        // here, hence the explicit close.
        DIR *dir = fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return;
        }
        while (const dirent *entry = readdir(dir)) {
            const std::string_view name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            if (rules.skipsHidden && name.front() == '.')
                continue;
            if (rules.skipsName && rules.skipsName(name))
                continue;
            this->entry(dirfd(dir), folderPath, entry->d_name, entry->d_type);
        }
        closedir(dir);
    }

    void entry(int parent, const std::string &folderPath, const char *name, unsigned char type) const
    {
        // Some file systems list entries as DT_UNKNOWN, so the status decides for these: a folder
        // among them falls through to the package check and is entered like a DT_DIR.
        if (type == DT_REG || type == DT_UNKNOWN) {
            struct stat status {};
            if (fstatat(parent, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                return;
            if (S_ISREG(status.st_mode)) {
                visit(join(folderPath, name), status);
                return;
            }
            if (!S_ISDIR(status.st_mode))
                return;
        } else if (type != DT_DIR) {
            return;
        }
        if (rules.isPackage && rules.isPackage(name))
            return;
        // O_NOFOLLOW makes the open fail if a link has replaced the folder since it was listed.
        const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0)
            folder(join(folderPath, name), fd);
    }

    static std::string join(const std::string &folderPath, const char *name)
    {
        std::string path;
        path.reserve(folderPath.size() + 1 + std::char_traits<char>::length(name));
        path.append(folderPath);
        if (path.empty() || path.back() != '/')
            path.push_back('/');
        path.append(name);
        return path;
    }
};

} // namespace

void Scanner::walkRegularFiles(const std::filesystem::path &root, const WalkRules &rules,
                               const std::function<void(const std::string &, const struct stat &)> &visit)
{
    const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    Walk{rules, visit}.folder(root.native(), fd);
}
