#include "core/scan/ProjectWalk.h"

#include "platform/Package.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <tbb/task_group.h>
#include <unistd.h>

namespace {

// What one folder's walk gives, slot by slot in listing order: a measured hit or a sub-folder's
// own results. Tasks write only into their own slot; the tree is read after every task ended.
struct FolderResult;
struct Slot {
    Scanner::ProjectHit hit;              // the artifact folder and its rule, or a folder to walk (no rule)
    std::optional<CleanupItem> item;      // a hit's item, once measured
    std::unique_ptr<FolderResult> folder; // a walked folder's results
};
struct FolderResult {
    std::vector<Slot> slots;
};

struct Entry {
    std::string name;
    bool isDirectory = false;
};

// Every entry of a folder with its directory flag, links not followed. An entry whose kind
// cannot be read is left out; a folder that cannot be opened gives nothing.
std::optional<std::vector<Entry>> listFolder(const std::filesystem::path &folder, bool followLink)
{
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    const int fd = open(folder.c_str(), flags);
    if (fd < 0)
        return std::nullopt;
    DIR *dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return std::nullopt;
    }
    std::vector<Entry> entries;
    while (const dirent *entry = readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        Entry e{std::string(name), entry->d_type == DT_DIR};
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            e.isDirectory = S_ISDIR(st.st_mode);
        }
        entries.push_back(std::move(e));
    }
    closedir(dir);
    return entries;
}

const Rules::ArtifactRule *ruleFor(const std::string &name)
{
    for (const Rules::ArtifactRule &rule : Rules::artifacts()) {
        if (rule.folder == name)
            return &rule;
    }
    return nullptr;
}

class Walker {
public:
    Walker(const Scanner::ProjectWalk::Measure &measure, const std::vector<std::filesystem::path> &skipped)
        : measure_(measure)
    {
        for (const std::filesystem::path &place : skipped)
            skipped_.insert(place.native());
    }

    void walk(FolderResult &result, const std::filesystem::path &folder, int depth)
    {
        if (depth > Scanner::ProjectWalk::maxDepth)
            return;
        // The root may be reached through a link the user chose; nothing below it is.
        const auto entries = listFolder(folder, depth == 0);
        if (!entries)
            return;
        std::vector<std::string> names;
        names.reserve(entries->size());
        for (const Entry &entry : *entries)
            names.push_back(entry.name);

        for (const Entry &entry : *entries) {
            if (!entry.isDirectory)
                continue;
            const std::filesystem::path location = folder / entry.name;
            if (const Rules::ArtifactRule *rule = ruleFor(entry.name); rule && Rules::hasMarker(*rule, names)) {
                if (!isOrHoldsSkipped(location.native()))
                    result.slots.push_back(Slot{Scanner::ProjectHit{location, rule}, std::nullopt, nullptr});
                continue;
            }
            // Known to be a folder and not a link here, so the name alone decides.
            if (Package::hasPackageExtension(entry.name))
                continue;
            if (entry.name == ".git" || entry.name == "node_modules")
                continue;
            if (depth > 0 && entry.name.front() == '.')
                continue;
            if (depth + 1 > Scanner::ProjectWalk::maxDepth)
                continue; // its walk would return at once
            if (!skipped_.empty() && skipped_.contains(location.native()))
                continue; // another walk or another item covers it
            result.slots.push_back(
                Slot{Scanner::ProjectHit{location, nullptr}, std::nullopt, std::make_unique<FolderResult>()});
        }

        // The slots are final now, so tasks may hold references to them.
        for (Slot &slot : result.slots) {
            if (slot.folder) {
                group_.run([this, &slot, depth] {
                    try {
                        walk(*slot.folder, slot.hit.folder, depth + 1);
                    } catch (...) {
                        // A folder that fails to walk gives nothing.
                    }
                });
            } else {
                group_.run([this, &slot] {
                    try {
                        slot.item = measure_(slot.hit);
                    } catch (...) {
                        // A hit that fails to measure gives no item.
                    }
                });
            }
        }
    }

    void wait() { group_.wait(); }

    static void collect(const FolderResult &result, std::vector<CleanupItem> &into)
    {
        for (const Slot &slot : result.slots) {
            if (slot.folder)
                collect(*slot.folder, into);
            else if (slot.item)
                into.push_back(*slot.item);
        }
    }

private:
    // The place itself or one below it is skipped.
    bool isOrHoldsSkipped(const std::string &place) const
    {
        if (skipped_.empty())
            return false;
        if (skipped_.contains(place))
            return true;
        // The paths below the place sort together, from the place and "/" on.
        const std::string prefix = place + '/';
        const auto next = skipped_.lower_bound(prefix);
        return next != skipped_.end() && next->starts_with(prefix);
    }

    const Scanner::ProjectWalk::Measure &measure_;
    std::set<std::string> skipped_;
    tbb::task_group group_;
};

} // namespace

std::vector<CleanupItem> Scanner::ProjectWalk::run(const std::filesystem::path &root, const Measure &measure,
                                                   const std::vector<std::filesystem::path> &skipped)
{
    FolderResult top;
    Walker walker(measure, skipped);
    try {
        walker.walk(top, root, 0);
    } catch (...) {
        // Whatever was started still ends below; a root that fails to list gives nothing.
    }
    walker.wait();
    std::vector<CleanupItem> items;
    Walker::collect(top, items);
    return items;
}
