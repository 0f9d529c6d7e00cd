#pragma once

#include "core/model/PrivateData.h"
#include "platform/ForegroundTurn.h"

#include <atomic>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>
#include <unistd.h>
#include <vector>

// The engine under every deep walk of a folder tree: the size walk, the Space Map breakdown and
// the file visits of the duplicate and large-file scans.
//
// Each folder is listed by one task with getdents64 on its own descriptor; entries are examined
// with statx relative to that descriptor (never a full path, links never followed), and every
// sub-folder becomes a new task in the walk's task group, so that oneTBB's work stealing spreads
// one big tree over all cores. A folder's descriptor stays open only until its last sub-folder
// has been opened from it. All walks share oneTBB's one pool; the thread that starts a walk
// works on that walk's own tasks while it waits (isolated, so it never picks up unrelated work
// that could be queued behind its own), and no task ever waits for another.
//
// A walk that stays on the root's file system (as `du -x` does) looks at each folder it opens
// with one statx of the new descriptor, and tells a file mounted on its own from the statx it
// made of it anyway.
namespace ParallelWalk {

// Exact locations a walk leaves out below its root (other applications' private data, and the
// places a caller names), as a tree of names: only the folders on the way to such a location
// carry a node, every other folder nullptr. What an owned node names is neither entered nor seen.
struct PrivateNode {
    std::string name;
    bool owned = false;
    std::vector<PrivateNode> children;

    const PrivateNode *child(std::string_view childName) const
    {
        for (const PrivateNode &c : children) {
            if (c.name == childName)
                return &c;
        }
        return nullptr;
    }
};

// The private-data folders that lie strictly below `root` (a path without trailing "/").
PrivateNode privateFoldersBelow(const std::string &root);

// Adds to `tree` (made for `root`) those of `locations` (absolute, without trailing "/") that lie
// strictly below `root`.
void addPlacesBelow(PrivateNode &tree, const std::string &root, const std::vector<std::string> &locations);

// The location a walk starts from: absolute (private-data folders are absolute paths), without
// trailing slashes ("/" stays "/"); empty for an empty location.
std::string rootPath(const std::filesystem::path &location);

// One open folder of a walk.
struct Folder {
    int fd = -1;
    std::atomic<int> refs{1};
    const PrivateNode *privateNode = nullptr;
    // Where this folder's bytes are added: the walk's total, or a direct child's subtotal.
    std::atomic<std::int64_t> *counter = nullptr;
    // Only walks that report paths fill this in.
    std::string path;
    // The root of a breakdown: each entry directly inside gets its own counter.
    bool counterPerEntry = false;
    // What the sink noted of this folder on the way down to it (Sink::markFor); its parent's
    // mark for a sink that notes nothing.
    const void *mark = nullptr;

    void retain() { refs.fetch_add(1, std::memory_order_relaxed); }
    void release()
    {
        if (refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            ::close(fd);
            delete this;
        }
    }
};

// The path of an entry of `folder` (empty when the walk does not keep paths).
inline std::string childPath(const Folder &folder, std::string_view name)
{
    if (folder.path.empty())
        return {};
    std::string p;
    p.reserve(folder.path.size() + 1 + name.size());
    p += folder.path;
    if (p.back() != '/')
        p += '/';
    p += name;
    return p;
}

// A listing buffer per level of nesting on each thread: a walk started from inside another walk's
// callback on the same thread must not reuse a buffer still being read.
class ListingBuffer {
public:
    static constexpr std::size_t size = 32 * 1024;
    ListingBuffer();
    ~ListingBuffer();
    ListingBuffer(const ListingBuffer &) = delete;
    ListingBuffer &operator=(const ListingBuffer &) = delete;
    char *data() const { return data_; }

private:
    char *data_;
};

// The soft limit on open descriptors raised to the hard one (at most 65,536), once per process:
// many walks at once each keep a few folders open.
void raiseDescriptorLimitOnce();

// Sink: decides what the walk looks at and what each entry is worth. It provides
//   static constexpr bool keepsPaths;          fill Folder::path
//   static constexpr unsigned statMask;        the statx fields it reads
//   static constexpr bool staysOnFileSystem;   never enter a folder on another device than the
//                                              root's or a mount point, nor count a mounted file
//   bool skipsPrivateData() const;          leave out names with a private-data extension
//                                           (the folders' tree of left-out places always counts)
//   bool enterFolder(const Folder &parent, std::string_view name) const;
//   bool acceptEntry(const Folder &parent, std::string_view name) const;   non-folders
//   std::int64_t entry(const Folder &parent, std::string_view name, const struct statx &st,
//                      const std::atomic<std::int64_t> *counter);
//       `counter` is where the entry's bytes go: entries that share it belong to one measured tree
//   std::atomic<std::int64_t> *counterForEntry(std::string_view name);  only for a counterPerEntry root
// and may optionally provide
//   const void *markFor(const Folder &parent, std::string_view name) const;   the mark of a sub-folder
//   void unreadable(const std::atomic<std::int64_t> *counter);
//       told of a folder that could not be opened or listed, or an entry that could not be looked
//       at, with the counter its bytes would have gone to: what it holds was not seen
// and may be called from many threads at once (except counterForEntry: one thread, the root's).
template <class Sink>
class Walk {
public:
    explicit Walk(Sink &sink)
        : sink_(sink)
    {
        raiseDescriptorLimitOnce();
    }

    // Walks the folder open at `root` (taking ownership of it) and returns when every entry below
    // has been seen.
    void run(Folder *root)
    {
        if constexpr (Sink::staysOnFileSystem) {
            struct statx st;
            if (::statx(root->fd, "", AT_EMPTY_PATH, STATX_TYPE, &st) != 0) {
                root->release();
                return;
            }
            // The root's own file system, also when the root is a mount point itself.
            rootDevice_ = makedev(st.stx_dev_major, st.stx_dev_minor);
        }
        tbb::this_task_arena::isolate([&] {
            try {
                group_.run([this, root] { guarded(root); });
            } catch (...) {
                root->release();
            }
            group_.wait();
        });
    }

private:
    static constexpr int openFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    static constexpr int statFlags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT;

    static bool isMountRoot(const struct statx &st) { return st.stx_attributes & STATX_ATTR_MOUNT_ROOT; }

    // Whether an entry that is not a folder may be counted: not a file bind-mounted in place
    // (always true for a walk that may leave the root's file system). Its device is not compared:
    // an overlay gives its files the devices of the layers below, its folders its own.
    bool mayCount(const struct statx &st) const
    {
        if constexpr (Sink::staysOnFileSystem)
            return !isMountRoot(st);
        else
            return true;
    }

    // Whether a folder just opened may be walked: on the root's device, and not the root of a
    // mount (a bind mount keeps the device, so the kernel's mark tells it).
    bool mayEnter(int fd) const
    {
        if constexpr (Sink::staysOnFileSystem) {
            struct statx st;
            return ::statx(fd, "", AT_EMPTY_PATH, STATX_TYPE, &st) == 0 &&
                   makedev(st.stx_dev_major, st.stx_dev_minor) == rootDevice_ && !isMountRoot(st);
        } else {
            (void)fd;
            return true;
        }
    }

    void guarded(Folder *folder)
    {
        try {
            list(folder);
        } catch (...) {
            // Out of memory in one folder: the rest of the walk goes on without it.
        }
        folder->release();
    }

    // Tells a sink that wants to know that what `counter` stands for was not wholly seen.
    void unseen(const std::atomic<std::int64_t> *counter)
    {
        if constexpr (requires { sink_.unreadable(counter); }) {
            try {
                sink_.unreadable(counter);
            } catch (...) {
                // Out of memory: the walk goes on, as it does past any folder it cannot take.
            }
        }
    }

    void spawn(Folder *parent, std::string name, const PrivateNode *node, std::atomic<std::int64_t> *counter,
               const void *mark)
    {
        auto task = [this, parent, name = std::move(name), node, counter, mark] {
            Folder *child = nullptr;
            try {
                const int fd = ::openat(parent->fd, name.c_str(), openFlags);
                if (fd >= 0 && !mayEnter(fd)) {
                    ::close(fd); // another file system: it adds nothing here
                } else if (fd >= 0) {
                    child = new Folder;
                    child->fd = fd;
                    child->privateNode = node;
                    child->counter = counter;
                    child->mark = mark;
                    if constexpr (Sink::keepsPaths)
                        child->path = childPath(*parent, name);
                } else if (errno == ENOTDIR || errno == ELOOP) {
                    // Replaced by a file or a link since it was listed: count it as what it is now.
                    struct statx st;
                    if (::statx(parent->fd, name.c_str(), statFlags, Sink::statMask | STATX_TYPE, &st) == 0 &&
                        !S_ISDIR(st.stx_mode) && mayCount(st) && sink_.acceptEntry(*parent, name))
                        counter->fetch_add(sink_.entry(*parent, name, st, counter), std::memory_order_relaxed);
                } else if (errno != ENOENT) {
                    unseen(counter); // not ours to open (no permission), or out of descriptors
                }
            } catch (...) {
                if (child) {
                    ::close(child->fd);
                    delete child;
                    child = nullptr;
                }
                unseen(counter);
            }
            parent->release();
            if (child)
                guarded(child);
        };
        parent->retain();
        try {
            group_.run(std::move(task));
        } catch (...) {
            parent->release(); // the task never ran: give back its hold on the parent
            throw;
        }
    }

    void list(Folder *folder)
    {
        // Between folders the walk holds nothing the window's thread may wait for.
        ForegroundTurn::giveWay();
        ListingBuffer buffer;
        std::int64_t bytes = 0;
        std::atomic<std::int64_t> *counter = folder->counter;
        for (;;) {
            const ssize_t n = ::getdents64(folder->fd, buffer.data(), ListingBuffer::size);
            if (n < 0)
                unseen(folder->counter); // a listing error: keep what was seen
            if (n <= 0)
                break;
            for (ssize_t offset = 0; offset < n;) {
                const auto *d = reinterpret_cast<const dirent64 *>(buffer.data() + offset);
                offset += d->d_reclen;
                const char *cname = d->d_name;
                if (cname[0] == '.' && (cname[1] == '\0' || (cname[1] == '.' && cname[2] == '\0')))
                    continue;
                const std::string_view name(cname);
                if (folder->counterPerEntry)
                    counter = sink_.counterForEntry(name);

                const PrivateNode *node = nullptr;
                if (sink_.skipsPrivateData() && PrivateData::ownerByExtension(name))
                    continue;
                if (folder->privateNode) {
                    node = folder->privateNode->child(name);
                    if (node && node->owned)
                        continue;
                }

                unsigned char type = d->d_type;
                struct statx st;
                bool haveStat = false;
                if (type == DT_UNKNOWN) {
                    if (::statx(folder->fd, cname, statFlags, Sink::statMask | STATX_TYPE, &st) != 0) {
                        if (errno != ENOENT)
                            unseen(counter); // perhaps a folder: what it holds is not known
                        continue;
                    }
                    haveStat = true;
                    type = S_ISDIR(st.stx_mode) ? DT_DIR : DT_REG;
                }
                if (type == DT_DIR) {
                    // Folders themselves add nothing: no need to ask for their attributes.
                    if (sink_.enterFolder(*folder, name)) {
                        const void *mark = folder->mark;
                        if constexpr (requires { sink_.markFor(*folder, name); })
                            mark = sink_.markFor(*folder, name);
                        spawn(folder, std::string(name), node, counter, mark);
                    }
                    continue;
                }
                if (!sink_.acceptEntry(*folder, name))
                    continue;
                if (!haveStat && ::statx(folder->fd, cname, statFlags, Sink::statMask, &st) != 0) {
                    // Unreadable: adds nothing, the walk goes on (a folder that may be listed but
                    // not searched lets no entry be looked at).
                    if (errno != ENOENT)
                        unseen(counter);
                    continue;
                }
                if (!mayCount(st))
                    continue;
                const std::int64_t value = sink_.entry(*folder, name, st, counter);
                if (folder->counterPerEntry)
                    counter->fetch_add(value, std::memory_order_relaxed);
                else
                    bytes += value;
            }
        }
        if (bytes != 0)
            counter->fetch_add(bytes, std::memory_order_relaxed);
    }

    Sink &sink_;
    tbb::task_group group_;
    dev_t rootDevice_ = 0; // for a walk that stays on the root's file system
};

} // namespace ParallelWalk
