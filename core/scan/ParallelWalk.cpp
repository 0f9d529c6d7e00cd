#include "core/scan/ParallelWalk.h"

#include "platform/Home.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <sys/resource.h>

namespace ParallelWalk {

std::string rootPath(const std::filesystem::path &location)
{
    if (location.empty())
        return {};
    std::error_code ec;
    std::string path = location.is_absolute() ? location.native() : std::filesystem::absolute(location, ec).native();
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

namespace {
void addPlaceBelow(PrivateNode &top, const std::string &prefix, const std::string &location)
{
    if (location.size() <= prefix.size() || location.compare(0, prefix.size(), prefix) != 0)
        return;
    // Follow the names below the root, making nodes on the way.
    PrivateNode *node = &top;
    std::string_view rest = std::string_view(location).substr(prefix.size());
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty())
            continue;
        PrivateNode *next = nullptr;
        for (PrivateNode &c : node->children) {
            if (c.name == part)
                next = &c;
        }
        if (!next) {
            node->children.push_back(PrivateNode{std::string(part), false, {}});
            next = &node->children.back();
        }
        node = next;
    }
    node->owned = true;
}
} // namespace

PrivateNode privateFoldersBelow(const std::string &root)
{
    PrivateNode top;
    const std::string prefix = root == "/" ? root : root + "/";
    for (const auto &[location, owner] : PrivateData::folders()) {
        (void)owner;
        addPlaceBelow(top, prefix, location);
    }
    return top;
}

void addPlacesBelow(PrivateNode &tree, const std::string &root, const std::vector<std::string> &locations)
{
    const std::string prefix = root == "/" ? root : root + "/";
    for (const std::string &location : locations)
        addPlaceBelow(tree, prefix, location);
}

namespace {
// Buffers given back by finished listings of this thread, reused by the next ones.
struct BufferPool {
    std::vector<std::unique_ptr<char[]>> free;
};
thread_local BufferPool bufferPool;
} // namespace

ListingBuffer::ListingBuffer()
{
    auto &pool = bufferPool.free;
    if (!pool.empty()) {
        data_ = pool.back().release();
        pool.pop_back();
    } else {
        data_ = new char[size];
    }
}

ListingBuffer::~ListingBuffer()
{
    auto &pool = bufferPool.free;
    if (pool.size() < 8) {
        try {
            pool.emplace_back(data_);
            return;
        } catch (...) {
        }
    }
    delete[] data_;
}

void raiseDescriptorLimitOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        rlimit limit{};
        if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
            return;
        const rlim_t wanted = limit.rlim_max == RLIM_INFINITY ? 65536 : std::min<rlim_t>(limit.rlim_max, 65536);
        if (limit.rlim_cur < wanted) {
            limit.rlim_cur = wanted;
            setrlimit(RLIMIT_NOFILE, &limit);
        }
    });
}

} // namespace ParallelWalk
