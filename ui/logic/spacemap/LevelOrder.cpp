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

// Sorts `keys` by rank, equal ranks keeping their order; the result is in `keys` or in
// `spare`, whichever it returns. Least significant byte first, each pass stable, so the whole
// is stable; a byte that every key shares (the high bytes of file sizes) is skipped.
std::vector<LevelOrder::Key> &radixSort(std::vector<LevelOrder::Key> &keys, std::vector<LevelOrder::Key> &spare)
{
    const std::size_t n = keys.size();
    if (n < 256) {
        std::stable_sort(keys.begin(), keys.end(), byRank);
        return keys;
    }
    std::array<std::array<std::size_t, 256>, 8> counts{};
    for (const LevelOrder::Key &key : keys) {
        for (std::size_t byte = 0; byte < 8; ++byte)
            ++counts[byte][(key.rank >> (8 * byte)) & 0xFF];
    }
    spare.resize(n);
    std::vector<LevelOrder::Key> *from = &keys;
    std::vector<LevelOrder::Key> *to = &spare;
    for (std::size_t byte = 0; byte < 8; ++byte) {
        const std::array<std::size_t, 256> &count = counts[byte];
        if (count[((*from)[0].rank >> (8 * byte)) & 0xFF] == n)
            continue;
        std::array<std::size_t, 256> next{};
        std::size_t sum = 0;
        for (std::size_t value = 0; value < 256; ++value) {
            next[value] = sum;
            sum += count[value];
        }
        for (const LevelOrder::Key &key : *from)
            (*to)[next[(key.rank >> (8 * byte)) & 0xFF]++] = key;
        std::swap(from, to);
    }
    return *from;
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

LevelOrder::Order LevelOrder::order(const std::vector<std::uint64_t> &ranks, std::int64_t denominator, Scratch &scratch,
                                    std::vector<std::uint32_t> indices)
{
    Order result;
    result.indices = std::move(indices);
    result.indices.clear();

    // The shown entries; when their ranks are in order already (a listing that has no sizes
    // yet), that is the order.
    bool inOrder = true;
    std::uint64_t last = 0;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        if (ranks[i] == notShown)
            continue;
        inOrder = inOrder && ranks[i] >= last;
        last = ranks[i];
        result.indices.push_back(static_cast<std::uint32_t>(i));
    }
    if (!inOrder) {
        scratch.from.clear();
        for (const std::uint32_t index : result.indices)
            scratch.from.push_back({ranks[index], index});
        const std::vector<Key> &sorted = radixSort(scratch.from, scratch.to);
        for (std::size_t position = 0; position < sorted.size(); ++position)
            result.indices[position] = sorted[position].index;
    }

    const std::size_t count = result.indices.size();
    result.smallBegin = result.smallEnd = count;
    for (std::size_t position = 0; position < count; ++position) {
        const std::optional<std::int64_t> size = sizeOf(ranks[result.indices[position]]);
        if (SmallEntries::isSmall(size, denominator)) {
            if (result.smallBegin == count)
                result.smallBegin = position;
            result.smallEnd = position + 1;
            result.smallBytes += *size;
        }
    }
    if (count > 0) {
        if (const std::optional<std::int64_t> first = sizeOf(ranks[result.indices.front()]))
            result.maxSize = static_cast<double>(*first);
    }
    return result;
}
