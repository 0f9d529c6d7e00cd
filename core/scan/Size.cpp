#include "core/scan/Size.h"

#include "core/model/PrivateData.h"
#include "core/scan/LinkedFiles.h"
#include "core/scan/ParallelWalk.h"
#include "platform/Home.h"

#include <algorithm>
#include <deque>
#include <set>
#include <sys/sysmacros.h>
#include <tbb/combinable.h>
#include <utility>

using ParallelWalk::Folder;

namespace {
// What the location itself is, read without following a link.
struct Root {
    enum Kind { missing, link, file, other } kind = missing;
    std::int64_t allocated = 0;
    // For a file with several links: which file it is.
    bool linked = false;
    dev_t device = 0;
    ino_t inode = 0;
};

Root inspect(const std::string &path)
{
    struct statx st;
    if (path.empty() || ::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                                STATX_TYPE | STATX_BLOCKS | STATX_NLINK | STATX_INO, &st) != 0)
        return {};
    if (S_ISLNK(st.stx_mode))
        return {Root::link, 0};
    if (S_ISREG(st.stx_mode)) {
        Root file{Root::file, (st.stx_mask & STATX_BLOCKS) ? static_cast<std::int64_t>(st.stx_blocks) * 512 : 0};
        file.linked = st.stx_nlink > 1;
        file.device = makedev(st.stx_dev_major, st.stx_dev_minor);
        file.inode = st.stx_ino;
        return file;
    }
    return {Root::other, 0};
}

std::int64_t allocated(const struct statx &st)
{
    return (st.stx_mask & STATX_BLOCKS) ? static_cast<std::int64_t>(st.stx_blocks) * 512 : 0;
}

// Every entry's allocated size on the root's file system, a file with several links once.
struct SizeSink {
    static constexpr bool keepsPaths = false;
    static constexpr unsigned statMask = STATX_TYPE | STATX_NLINK | STATX_INO | STATX_BLOCKS;
    static constexpr bool staysOnFileSystem = true;
    bool skipsPrivateData() const { return true; }
    bool enterFolder(const Folder &, std::string_view) const { return true; }
    bool acceptEntry(const Folder &, std::string_view) const { return true; }
    std::int64_t entry(const Folder &, std::string_view, const struct statx &st,
                       const std::atomic<std::int64_t> *counter)
    {
        // The one counter of the walk stands for its tree.
        bool firstOfLinked = false;
        return count(st, counter, firstOfLinked);
    }
    std::atomic<std::int64_t> *counterForEntry(std::string_view) { return nullptr; }

    // What the entry `st` adds to the tree `tree` stands for: its blocks, or nothing for a file
    // of several links that the tree counted already. `firstOfLinked` tells a file of several
    // links that it counts now for the first time.
    std::int64_t count(const struct statx &st, const void *tree, bool &firstOfLinked)
    {
        firstOfLinked = false;
        const std::int64_t bytes = allocated(st);
        if (!isLinkedElsewhere(st, bytes))
            return bytes;
        if (!firstSight(st, tree))
            return 0;
        firstOfLinked = true;
        return bytes;
    }

    // A name of a file that may have been counted under another name already.
    static bool isLinkedElsewhere(const struct statx &st, std::int64_t bytes)
    {
        return st.stx_nlink > 1 && bytes != 0 && !S_ISDIR(st.stx_mode);
    }
    bool firstSight(const struct statx &st, const void *tree)
    {
        return links.firstSight(makedev(st.stx_dev_major, st.stx_dev_minor), st.stx_ino, tree);
    }

    LinkedFiles links;
};

// The size walk with a subtotal for each entry directly inside the root, named. Each subtotal is
// that entry's own size, as measuring it alone gives: a file that two entries hold counts in both.
struct PerEntrySink : SizeSink {
    struct Child {
        explicit Child(std::string_view n)
            : name(n)
        {
        }
        std::string name;
        std::atomic<std::int64_t> bytes{0};
    };
    // A deque: children keep their address while the root's listing adds more.
    std::deque<Child> children;
    std::atomic<std::int64_t> *counterForEntry(std::string_view name) { return &children.emplace_back(name).bytes; }
};

// The subtotals and the folder's total, which counts a file that two entries hold once;
// `repeated` is what the subtotals hold beyond it.
struct BreakdownSink : PerEntrySink {
    std::atomic<std::int64_t> repeated{0};

    // `counter` is the subtotal of the direct entry that holds this one.
    std::int64_t entry(const Folder &, std::string_view, const struct statx &st,
                       const std::atomic<std::int64_t> *counter)
    {
        bool firstOfLinked = false;
        const std::int64_t bytes = count(st, counter, firstOfLinked);
        // New to this entry's subtotal; the whole folder (tag nullptr, no counter's address) may
        // have it from another entry. Every entry that holds the file asks once, so exactly one
        // of them is the first, whatever order the threads take.
        if (firstOfLinked && !firstSight(st, nullptr))
            repeated.fetch_add(bytes, std::memory_order_relaxed);
        return bytes;
    }
};

// The size walk, noting each file of several links it counts, for adding trees up afterwards.
struct MeasureSink : SizeSink {
    tbb::combinable<std::vector<Scanner::LinkedFile>> linked;

    std::int64_t entry(const Folder &, std::string_view, const struct statx &st,
                       const std::atomic<std::int64_t> *counter)
    {
        bool firstOfLinked = false;
        const std::int64_t bytes = count(st, counter, firstOfLinked);
        if (firstOfLinked)
            linked.local().push_back({makedev(st.stx_dev_major, st.stx_dev_minor), st.stx_ino, bytes});
        return bytes;
    }
};

// The subtotals as trees of their own (each entry's counter is its tag), noting each file of
// several links an entry's tree counts and each entry that holds what the walk could not see, and
// telling `met` every name outside the unwatched places. A folder's mark is the node of the
// unwatched places' tree on its way (nullptr off it), or `unwatchedMark` inside one of them.
struct EntriesSink : PerEntrySink {
    EntriesSink(const std::function<void(std::string_view)> &met, const std::vector<std::string> &unwatchedNames)
        : met(met)
        , unwatchedNames(unwatchedNames)
    {
    }

    static constexpr char unwatchedMark = 0;

    const std::function<void(std::string_view)> &met;
    const std::vector<std::string> &unwatchedNames;
    tbb::combinable<std::vector<std::pair<const void *, Scanner::LinkedFile>>> linked;
    tbb::combinable<std::vector<const void *>> unseen;
    // Set where an unseen entry could not even be noted.
    std::atomic<bool> unnoted{false};

    bool watches(const Folder &folder) const { return met && folder.mark != &unwatchedMark; }

    const void *markFor(const Folder &parent, std::string_view name) const
    {
        if (parent.mark == &unwatchedMark ||
            std::find(unwatchedNames.begin(), unwatchedNames.end(), name) != unwatchedNames.end())
            return &unwatchedMark;
        if (!parent.mark)
            return nullptr;
        const ParallelWalk::PrivateNode *node =
            static_cast<const ParallelWalk::PrivateNode *>(parent.mark)->child(name);
        if (node && node->owned)
            return &unwatchedMark;
        return node;
    }
    void unreadable(const std::atomic<std::int64_t> *counter)
    {
        try {
            unseen.local().push_back(counter);
        } catch (...) {
            unnoted.store(true, std::memory_order_relaxed);
        }
    }
    bool enterFolder(const Folder &parent, std::string_view name) const
    {
        if (watches(parent))
            met(name);
        return true;
    }
    bool acceptEntry(const Folder &parent, std::string_view name) const
    {
        if (watches(parent))
            met(name);
        return true;
    }
    std::int64_t entry(const Folder &, std::string_view, const struct statx &st,
                       const std::atomic<std::int64_t> *counter)
    {
        bool firstOfLinked = false;
        const std::int64_t bytes = count(st, counter, firstOfLinked);
        if (firstOfLinked)
            linked.local().emplace_back(
                counter, Scanner::LinkedFile{makedev(st.stx_dev_major, st.stx_dev_minor), st.stx_ino, bytes});
        return bytes;
    }
};

// An open folder ready to walk, or nullptr when the location cannot be walked.
Folder *openRoot(const std::string &root, const Root &what)
{
    if (what.kind != Root::other || PrivateData::owner(root))
        return nullptr;
    const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    auto *folder = new Folder;
    folder->fd = fd;
    return folder;
}

// Walks the folder `root` with `sink`, adding to `counter` (the folder's total, or, with
// `perEntry`, nothing: the sink keeps a subtotal per entry). Nothing is walked where the location
// cannot be.
template <typename Sink>
void walkFolder(const std::string &root, const Root &what, Sink &sink, std::atomic<std::int64_t> &counter,
                bool perEntry = false, const void *mark = nullptr)
{
    Folder *folder = openRoot(root, what);
    if (!folder)
        return;
    const ParallelWalk::PrivateNode privateFolders = ParallelWalk::privateFoldersBelow(root);
    folder->privateNode = &privateFolders;
    folder->counter = &counter;
    folder->counterPerEntry = perEntry;
    folder->mark = mark;
    ParallelWalk::Walk<Sink>(sink).run(folder);
}
} // namespace

std::filesystem::path Scanner::home()
{
    return Home::path();
}

std::int64_t Scanner::size(const std::filesystem::path &location)
{
    try {
        const std::string root = ParallelWalk::rootPath(location);
        const Root what = inspect(root);
        if (what.kind == Root::file)
            return what.allocated;
        std::atomic<std::int64_t> total{0};
        SizeSink sink;
        walkFolder(root, what, sink, total);
        return total.load();
    } catch (...) {
        return 0;
    }
}

Scanner::MeasuredTree Scanner::measure(const std::filesystem::path &location)
{
    MeasuredTree tree;
    try {
        const std::string root = ParallelWalk::rootPath(location);
        const Root what = inspect(root);
        if (what.kind == Root::file) {
            tree.bytes = what.allocated;
            if (what.linked && what.allocated != 0)
                tree.linked.push_back({what.device, what.inode, what.allocated});
            return tree;
        }
        std::atomic<std::int64_t> total{0};
        MeasureSink sink;
        walkFolder(root, what, sink, total);
        tree.bytes = total.load();
        sink.linked.combine_each([&tree](std::vector<LinkedFile> &part) {
            tree.linked.insert(tree.linked.end(), part.begin(), part.end());
        });
    } catch (...) {
        return {};
    }
    return tree;
}

std::int64_t Scanner::sizeTogether(const std::vector<MeasuredTree> &trees)
{
    std::int64_t total = 0;
    std::set<std::pair<dev_t, ino_t>> counted;
    for (const MeasuredTree &tree : trees) {
        total += tree.bytes;
        // Each tree counted the file once already: every further tree that holds it gives it back.
        for (const LinkedFile &file : tree.linked) {
            if (!counted.insert({file.device, file.inode}).second)
                total -= file.bytes;
        }
    }
    return total;
}

std::int64_t Scanner::size(const std::vector<std::filesystem::path> &locations)
{
    std::vector<MeasuredTree> trees;
    trees.reserve(locations.size());
    for (const std::filesystem::path &location : locations)
        trees.push_back(measure(location));
    return sizeTogether(trees);
}

Scanner::EntryMeasures Scanner::measureEntries(const std::filesystem::path &folder,
                                               const std::function<void(std::string_view)> &met,
                                               const Unwatched &unwatched)
{
    EntryMeasures measures;
    try {
        const std::string root = ParallelWalk::rootPath(folder);
        ParallelWalk::PrivateNode places{"", false, {}};
        ParallelWalk::addPlacesBelow(places, root, unwatched.places);
        std::atomic<std::int64_t> unused{0};
        EntriesSink sink(met, unwatched.folderNames);
        walkFolder(root, inspect(root), sink, unused, true, places.children.empty() ? nullptr : &places);
        std::unordered_map<const void *, std::pair<MeasuredTree *, const std::string *>> byCounter;
        std::unordered_map<std::string, MeasuredTree> &entries = measures.entries;
        entries.reserve(sink.children.size());
        for (EntriesSink::Child &child : sink.children) {
            MeasuredTree &tree = entries[child.name];
            tree.bytes += child.bytes.load();
            byCounter.emplace(&child.bytes, std::pair{&tree, &child.name});
        }
        sink.linked.combine_each([&byCounter](std::vector<std::pair<const void *, LinkedFile>> &part) {
            for (const auto &[counter, file] : part)
                byCounter.at(counter).first->linked.push_back(file);
        });
        // What could not be noted may be anywhere: then no entry is known to be wholly seen.
        measures.listed = !sink.unnoted.load();
        sink.unseen.combine_each([&](const std::vector<const void *> &part) {
            for (const void *counter : part) {
                if (const auto found = byCounter.find(counter); found != byCounter.end())
                    measures.unseen.insert(*found->second.second);
                else
                    measures.listed = false; // the folder's own counter: its listing failed
            }
        });
    } catch (...) {
        // Out of memory part way: nothing of the folder is known to be wholly seen.
        EntryMeasures failed;
        failed.listed = false;
        return failed;
    }
    return measures;
}

Scanner::SizeBreakdown Scanner::sizeBreakdown(const std::filesystem::path &location)
{
    SizeBreakdown result;
    try {
        const std::string root = ParallelWalk::rootPath(location);
        const Root what = inspect(root);
        if (what.kind == Root::file) {
            result.total = what.allocated;
            return result;
        }
        std::atomic<std::int64_t> unused{0};
        BreakdownSink sink;
        walkFolder(root, what, sink, unused, true);
        result.children.reserve(sink.children.size());
        for (const auto &child : sink.children) {
            const std::int64_t bytes = child.bytes.load();
            result.children[child.name] += bytes;
            result.total += bytes;
        }
        result.total -= sink.repeated.load();
    } catch (...) {
        return {};
    }
    return result;
}
