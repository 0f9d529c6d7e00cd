/*
 * Visits the entries of a tree that are not folders by giving a sink to the shared parallel walk.
 * forEachEntry checks and opens the root, gathers the places to leave out and runs the walk. The
 * sink judges names, then turns each statx result into an Entry for the caller's function.
 * regularFiles builds on this: it filters the entries, copies them into per-thread lists, then
 * joins and sorts them.
 */
#include "core/scan/TreeWalk.h"

#include "core/scan/FileTime.h"
#include "core/scan/ParallelWalk.h"
#include "platform/Package.h"

#include <algorithm>
#include <sys/sysmacros.h>
#include <tbb/combinable.h>

using ParallelWalk::Folder;

namespace {
Date toDate(const struct statx_timestamp &t)
{
    return Scanner::fileTime(t.tv_sec, t.tv_nsec);
}

struct VisitSink {
    static constexpr bool keepsPaths = true;
    static constexpr unsigned statMask =
        STATX_TYPE | STATX_MODE | STATX_INO | STATX_SIZE | STATX_BLOCKS | STATX_MTIME | STATX_ATIME | STATX_BTIME;
    // What is visited is offered, and a clean never leaves the file system it starts on.
    static constexpr bool staysOnFileSystem = true;

    // Held by reference, so both must outlive the walk.
    const TreeWalk::Options &options;
    const std::function<void(const TreeWalk::Entry &)> &visit;

    bool skipsPrivateData() const { return !options.privateData; }
    bool enterFolder(const Folder &, std::string_view name) const
    {
        if (!options.hidden && name.starts_with('.'))
            return false;
        if (!options.packageContents && Package::hasPackageExtension(name))
            return false;
        for (const std::string &skipped : options.skippedFolderNames) {
            if (name == skipped)
                return false;
        }
        return true;
    }
    // Only the hidden rule applies here: a file named like a skipped folder or a package is still
    // visited.
    bool acceptEntry(const Folder &, std::string_view name) const { return options.hidden || !name.starts_with('.'); }
    std::int64_t entry(const Folder &parent, std::string_view name, const struct statx &st,
                       const std::atomic<std::int64_t> *) const
    {
        TreeWalk::Entry e;
        e.folder = parent.path;
        e.name = name;
        e.mode = st.stx_mode;
        e.device = makedev(st.stx_dev_major, st.stx_dev_minor);
        e.inode = st.stx_ino;
        e.size = static_cast<std::int64_t>(st.stx_size);
        // statx counts blocks in units of 512 bytes whatever the file system's own block size, so
        // 8 blocks give 4096 bytes. Without the mask bit the count is not filled in, and 0 is
        // reported.
        e.allocated = (st.stx_mask & STATX_BLOCKS) ? static_cast<std::int64_t>(st.stx_blocks) * 512 : 0;
        if (options.dates) {
            e.modified = toDate(st.stx_mtime);
            e.accessed = toDate(st.stx_atime);
            if (st.stx_mask & STATX_BTIME)
                e.created = toDate(st.stx_btime);
        }
        visit(e);
        return 0;
    }
    std::atomic<std::int64_t> *counterForEntry(std::string_view) { return nullptr; }
};
} // namespace

bool TreeWalk::Entry::isRegularFile() const
{
    return S_ISREG(mode);
}

bool TreeWalk::Entry::isSymlink() const
{
    return S_ISLNK(mode);
}

std::filesystem::path TreeWalk::Entry::path() const
{
    std::string p;
    p.reserve(folder.size() + 1 + name.size());
    p += folder;
    // A root of "/" already ends in a slash: "/" and "a" give "/a", while "/x" and "a" give
    // "/x/a".
    if (p.empty() || p.back() != '/')
        p += '/';
    p += name;
    return p;
}

void TreeWalk::forEachEntry(const std::filesystem::path &root, const Options &options,
                            const std::function<void(const Entry &)> &visit)
{
    try {
        const std::string top = ParallelWalk::rootPath(root);
        if (top.empty() || (!options.privateData && PrivateData::owner(top)))
            return;
        // The open itself refuses a link or a file, so the root cannot be swapped between a check
        // and its use.
        const int fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return;
        ParallelWalk::PrivateNode privateFolders =
            options.privateData ? ParallelWalk::PrivateNode{} : ParallelWalk::privateFoldersBelow(top);
        // The caller's places join the same tree as the private folders, and are left out even
        // when private data is visited.
        ParallelWalk::addPlacesBelow(privateFolders, top, options.skippedPlaces);
        std::atomic<std::int64_t> unused{0};
        auto *folder = new Folder;
        folder->fd = fd;
        // Points at a local, as the counter does, so both must stay alive until the walk has
        // finished.
        folder->privateNode = &privateFolders;
        folder->counter = &unused;
        folder->path = top;
        VisitSink sink{options, visit};
        ParallelWalk::Walk<VisitSink>(sink).run(folder);
    } catch (...) {
        // Failures while finding things are silent.
    }
}

std::vector<TreeWalk::File> TreeWalk::regularFiles(const std::filesystem::path &root, const Options &options,
                                                   const std::function<bool(const Entry &)> &keep)
{
    tbb::combinable<std::vector<File>> found;
    forEachEntry(root, options, [&](const Entry &e) {
        // The type is tested first, so keep is not called for links or other nodes.
        if (!e.isRegularFile() || (keep && !keep(e)))
            return;
        // The path is built as an owned copy here because the entry's folder and name are views
        // that end with this call.
        found.local().push_back({e.path(), e.device, e.inode, e.size, e.allocated, e.modified, e.accessed, e.created});
    });
    std::vector<File> files;
    found.combine_each([&](std::vector<File> &part) {
        files.insert(files.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    });
    // The per-thread lists are joined in no fixed order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end(), [](const File &a, const File &b) { return a.path < b.path; });
    return files;
}
