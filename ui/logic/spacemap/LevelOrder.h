#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The shown order of a Space Map level and its split into main rows and small entries, made
// from one rank per listing entry rather than from the entries themselves. Reading the ranks
// out of the model's listing is the only part that needs the listing; ordering and splitting
// need nothing else, so they can run on any thread while the listing changes.
namespace LevelOrder {

// A rank orders biggest first, with an unmeasured entry (ranked as -1 bytes) after every
// measured one. A measured size below 0 (which no file has) ranks as 0 bytes.
std::uint64_t rankOf(std::optional<std::int64_t> size);
// The rank of an entry that is not shown (hidden by the filter); it is left out of the order.
inline constexpr std::uint64_t notShown = ~std::uint64_t{0};
// The size a rank stands for; none for an unmeasured entry.
std::optional<std::int64_t> sizeOf(std::uint64_t rank);

// Biggest first, the small entries are the measured ones below a size that depends only on the
// denominator, so in the shown order they stand together: after the bigger measured entries and
// before the unmeasured ones. The split is that one stretch of positions.
struct Order {
    std::vector<std::uint32_t> indices; // listing indices of the shown entries, biggest first
    std::size_t smallBegin = 0;         // the small entries' positions: [smallBegin, smallEnd)
    std::size_t smallEnd = 0;
    std::int64_t smallBytes = 0; // their summed size
    double maxSize = 1;          // what a full bar stands for (see RowFigures::listMaxSize)
};

// A shown entry on its way through the sort.
struct Key {
    std::uint64_t rank = 0;
    std::uint32_t index = 0;
};

// Buffers the sort works in, kept between calls so a big level does not take fresh memory for
// every order (on some machines touching fresh memory costs more than the sort).
struct Scratch {
    std::vector<Key> from;
    std::vector<Key> to;
};

// Orders the shown entries of `ranks` (one per listing entry, in listing order) by rank, equal
// ranks keeping the listing's order, and finds the small entries against `denominator`. A
// hundred thousand entries take a few byte-wise passes, not a comparison sort. `indices` may
// bring a buffer to fill.
Order order(const std::vector<std::uint64_t> &ranks, std::int64_t denominator, Scratch &scratch,
            std::vector<std::uint32_t> indices = {});

} // namespace LevelOrder
