/*
 * Converts between row numbers and pixel positions in constant time. top() and rowAt() mirror each
 * other, so a change to one must be made in the other.
 */
#include "ui/logic/spacemap/RowStack.h"

#include <algorithm>

namespace {
bool hasSpecial(const RowStack &stack)
{
    // A special row at or past `count` is ignored, as -1 is.
    return stack.special >= 0 && stack.special < stack.count;
}
} // namespace

int RowStack::top(int row) const
{
    const int entryHeight = std::max(1, rowHeight);
    if (!hasSpecial(*this) || row <= special)
        return row * entryHeight;
    return special * entryHeight + specialHeight + (row - special - 1) * entryHeight;
}

int RowStack::height(int row) const
{
    return hasSpecial(*this) && row == special ? specialHeight : std::max(1, rowHeight);
}

int RowStack::rowAt(int y) const
{
    if (y < 0 || y >= total())
        return -1;
    const int entryHeight = std::max(1, rowHeight);
    if (!hasSpecial(*this) || y < special * entryHeight)
        return y / entryHeight;
    // With rowHeight 10, special 2 and specialHeight 30, y 45 gives -5, so row 2; y 65 gives 15,
    // so row 4.
    const int below = y - special * entryHeight - specialHeight;
    if (below < 0)
        return special;
    return special + 1 + below / entryHeight;
}

int RowStack::total() const
{
    if (count <= 0)
        return 0;
    return top(count - 1) + height(count - 1);
}
