#pragma once

#include "core/model/CleanupItem.h"

#include <cstdint>
#include <vector>

namespace ByteSum {

// a + b, held at the 64-bit limits instead of wrapping.
std::int64_t add(std::int64_t a, std::int64_t b);
// a − b, held at the 64-bit limits instead of wrapping.
std::int64_t subtract(std::int64_t a, std::int64_t b);

// The summed sizes of the items.
std::int64_t of(const std::vector<CleanupItem> &items);

} // namespace ByteSum
