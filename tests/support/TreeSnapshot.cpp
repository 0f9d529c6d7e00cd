#include "support/TreeSnapshot.h"

#include <sys/stat.h>
#include <system_error>

namespace fs = std::filesystem;

namespace {

TreeEntry describe(const fs::path &location)
{
    TreeEntry entry;
    struct stat st {};
    if (lstat(location.c_str(), &st) != 0)
        return entry;
    entry.mode = st.st_mode & 07777;
    if (S_ISDIR(st.st_mode)) {
        entry.kind = 'd';
    } else if (S_ISREG(st.st_mode)) {
        entry.kind = 'f';
        entry.size = st.st_size;
        entry.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    } else if (S_ISLNK(st.st_mode)) {
        entry.kind = 'l';
        std::error_code ignored;
        entry.target = fs::read_symlink(location, ignored).native();
    } else {
        entry.kind = 'o';
    }
    return entry;
}

std::string describeText(const TreeEntry &entry)
{
    std::string text(1, entry.kind);
    text += " mode " + std::to_string(entry.mode);
    if (entry.kind == 'f')
        text += ", " + std::to_string(entry.size) + " bytes, modified " + std::to_string(entry.modifiedNs);
    if (entry.kind == 'l')
        text += " -> " + entry.target;
    return text;
}

bool isUnder(const std::string &path, const std::string &folder)
{
    return path == folder ||
           (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/');
}

} // namespace

TreeSnapshot snapshotTree(const fs::path &root)
{
    TreeSnapshot snapshot;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (error)
            break;
        snapshot[it->path().lexically_relative(root).generic_string()] = describe(it->path());
    }
    return snapshot;
}

void removeSubtree(TreeSnapshot &snapshot, const std::string &relative)
{
    for (auto it = snapshot.lower_bound(relative); it != snapshot.end();) {
        if (isUnder(it->first, relative))
            it = snapshot.erase(it);
        else if (it->first.compare(0, relative.size(), relative) == 0)
            ++it; // a sibling such as "name-2" sorts among the entries below "name"
        else
            break;
    }
}

std::vector<std::string> treeDifferences(const TreeSnapshot &before, const TreeSnapshot &after)
{
    std::vector<std::string> lines;
    for (const auto &[path, entry] : before) {
        const auto now = after.find(path);
        if (now == after.end())
            lines.push_back("removed: " + path + " (" + describeText(entry) + ")");
        else if (!(now->second == entry))
            lines.push_back("changed: " + path + " (" + describeText(entry) + " -> " + describeText(now->second) + ")");
    }
    for (const auto &[path, entry] : after) {
        if (!before.contains(path))
            lines.push_back("added: " + path + " (" + describeText(entry) + ")");
    }
    return lines;
}
