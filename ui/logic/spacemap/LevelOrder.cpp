#include "ui/logic/spacemap/LevelOrder.h"

#include "ui/logic/spacemap/SmallEntries.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint64_t signBit = std::uint64_t{1} << 63;
constexpr std::int64_t unmeasured = -1;

bool byRank(const LevelOrder::Key &a, const LevelOrder::Key &b)
{
    return a.rank < b.rank;
}

// The keys in rank order, equal ranks in their given order: the keys themselves when they are
// in order already, else one of the scratch buffers. Least significant byte first, each pass
// stable, so the whole is stable; a byte that every key shares (the high bytes of file sizes)
// is skipped.
const std::vector<LevelOrder::Key> &sorted(const std::vector<LevelOrder::Key> &keys, LevelOrder::Scratch &scratch)
{
    const std::size_t n = keys.size();
    if (std::is_sorted(keys.begin(), keys.end(), byRank))
        return keys;
    if (n < 256) {
        scratch.from.assign(keys.begin(), keys.end());
        std::stable_sort(scratch.from.begin(), scratch.from.end(), byRank);
        return scratch.from;
    }
    std::array<std::array<std::size_t, 256>, 8> counts{};
    for (const LevelOrder::Key &key : keys) {
        for (std::size_t byte = 0; byte < 8; ++byte)
            ++counts[byte][(key.rank >> (8 * byte)) & 0xFF];
    }
    scratch.from.resize(n);
    scratch.to.resize(n);
    const LevelOrder::Key *from = keys.data();
    LevelOrder::Key *to = scratch.to.data();
    LevelOrder::Key *spare = scratch.from.data();
    for (std::size_t byte = 0; byte < 8; ++byte) {
        const std::array<std::size_t, 256> &count = counts[byte];
        if (count[(from[0].rank >> (8 * byte)) & 0xFF] == n)
            continue;
        std::array<std::size_t, 256> next{};
        std::size_t sum = 0;
        for (std::size_t value = 0; value < 256; ++value) {
            next[value] = sum;
            sum += count[value];
        }
        for (std::size_t i = 0; i < n; ++i) {
            const LevelOrder::Key key = from[i];
            to[next[(key.rank >> (8 * byte)) & 0xFF]++] = key;
        }
        // The keys themselves are never written; after the first pass the two buffers take turns.
        from = to;
        std::swap(to, spare);
    }
    return from == scratch.to.data() ? scratch.to : scratch.from;
}

} // namespace

std::uint64_t LevelOrder::rankOf(std::optional<std::int64_t> size)
{
    const std::int64_t bytes = size ? std::max<std::int64_t>(*size, 0) : unmeasured;
    // Signed order turned unsigned, then reversed: the biggest size gets the smallest rank.
    return ~(static_cast<std::uint64_t>(bytes) ^ signBit);
}

std::optional<std::int64_t> LevelOrder::sizeOf(std::uint64_t rank)
{
    const auto size = static_cast<std::int64_t>(~rank ^ signBit);
    return size == unmeasured ? std::nullopt : std::optional(size);
}

LevelOrder::Order LevelOrder::order(const std::vector<Key> &keys, std::int64_t denominator, Scratch &scratch,
                                    std::vector<std::uint32_t> indices)
{
    const std::vector<Key> &ordered = sorted(keys, scratch);
    Order result;
    result.indices = std::move(indices);
    result.indices.clear();
    result.indices.reserve(ordered.size());
    result.smallBegin = result.smallEnd = ordered.size();
    for (std::size_t position = 0; position < ordered.size(); ++position) {
        result.indices.push_back(ordered[position].index);
        const std::optional<std::int64_t> size = sizeOf(ordered[position].rank);
        if (SmallEntries::isSmall(size, denominator)) {
            if (result.smallBegin == ordered.size())
                result.smallBegin = position;
            result.smallEnd = position + 1;
            result.smallBytes += *size;
        }
    }
    if (!ordered.empty()) {
        if (const std::optional<std::int64_t> first = sizeOf(ordered.front().rank))
            result.maxSize = static_cast<double>(*first);
    }
    return result;
}
