/*
 * Adds and subtracts byte counts that stick at the 64-bit limits, so an overflowing total stays
 * huge instead of turning negative.
 */
#include "ui/logic/confirm/ByteSum.h"

#include <limits>

std::int64_t ByteSum::add(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both operands share a sign, so b's sign alone tells which limit
    // was passed.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t ByteSum::subtract(std::int64_t a, std::int64_t b)
{
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    // Taking away a negative b can only pass the top, a positive one only the bottom.
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t ByteSum::of(const std::vector<CleanupItem> &items)
{
    std::int64_t total = 0;
    for (const CleanupItem &item : items)
        total = add(total, item.size);
    return total;
}
