/*
 * Works out a list's new current row after a key or a removal, from the row count and two
 * callbacks. stepForKey() turns a key into a Step and next() carries it out. firstAfter() and
 * lastBefore() do the skipping of rows that can't be current and return -1 when they run out,
 * which callers take as the sign to fall back. No position is kept here: the current row comes in
 * and the new one goes out.
 */
#include "ui/logic/layout/ListCursor.h"

#include <algorithm>

namespace ListCursor {
namespace {

// The range is checked first, so canBeCurrent is not asked about -1 or a row past the end.
bool usable(const Rows &rows, int row)
{
    return row >= 0 && row < rows.count && rows.canBeCurrent(row);
}

int firstAfter(const Rows &rows, int row)
{
    for (int r = std::max(0, row + 1); r < rows.count; ++r) {
        if (rows.canBeCurrent(r))
            return r;
    }
    return -1;
}

int lastBefore(const Rows &rows, int row)
{
    // A row equal to the count starts the search at the last row, which is how the last step
    // reaches it.
    for (int r = std::min(rows.count, row) - 1; r >= 0; --r) {
        if (rows.canBeCurrent(r))
            return r;
    }
    return -1;
}

// The farthest row that can be current within a page below `current`; the next one when even
// that lies farther (a row taller than the view).
int pageDown(const Rows &rows, int current, int page)
{
    // With the current top at 100 and a page of 300, rows starting at up to 400 are in reach. A
    // page of 0 or less counts as 1, so the limit still lies below the current top.
    const int limit = rows.top(current) + std::max(1, page);
    int found = -1;
    // Stopping at the first row past the limit relies on tops growing with the row; later matches
    // replace earlier ones, so the farthest wins.
    for (int r = current + 1; r < rows.count && rows.top(r) <= limit; ++r) {
        if (rows.canBeCurrent(r))
            found = r;
    }
    return found >= 0 ? found : firstAfter(rows, current);
}

int pageUp(const Rows &rows, int current, int page)
{
    const int limit = rows.top(current) - std::max(1, page);
    int found = -1;
    for (int r = current - 1; r >= 0 && rows.top(r) >= limit; --r) {
        if (rows.canBeCurrent(r))
            found = r;
    }
    return found >= 0 ? found : lastBefore(rows, current);
}

} // namespace
} // namespace ListCursor

std::optional<ListCursor::Step> ListCursor::stepForKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return Step::previous;
    case Qt::Key_Down:
        return Step::next;
    case Qt::Key_Home:
        return Step::first;
    case Qt::Key_End:
        return Step::last;
    case Qt::Key_PageUp:
        return Step::pageUp;
    case Qt::Key_PageDown:
        return Step::pageDown;
    default:
        return std::nullopt;
    }
}

int ListCursor::nearest(const Rows &rows, int from)
{
    // The upper bound is the count, not the last row: a position past the end is then unusable,
    // finds nothing after it, and lastBefore() still tries the last row.
    from = std::clamp(from, 0, std::max(0, rows.count));
    if (usable(rows, from))
        return from;
    const int after = firstAfter(rows, from);
    return after >= 0 ? after : lastBefore(rows, from);
}

int ListCursor::neighbour(const Rows &rows, int removed)
{
    // Expects the rows as they were before the removal, so the search starts at removed + 1. In
    // afterRemoval() the list is already new and the follower stands at removedAt itself, where
    // nearest() begins.
    const int after = firstAfter(rows, removed);
    return after >= 0 ? after : lastBefore(rows, removed);
}

int ListCursor::afterRemoval(const Rows &rows, int found, int removedAt)
{
    return usable(rows, found) ? found : nearest(rows, removedAt);
}

int ListCursor::next(const Rows &rows, int current, Step step, int page, int firstInView)
{
    // First and last need no current row, so they come before the check that there is one.
    if (step == Step::first)
        return firstAfter(rows, -1);
    if (step == Step::last)
        return lastBefore(rows, rows.count);
    // With no current row the key only picks a starting row; it does not also move from it.
    if (!usable(rows, current))
        return nearest(rows, firstInView);
    int moved = -1;
    switch (step) {
    case Step::previous:
        moved = lastBefore(rows, current);
        break;
    case Step::next:
        moved = firstAfter(rows, current);
        break;
    case Step::pageUp:
        moved = pageUp(rows, current, page);
        break;
    case Step::pageDown:
        moved = pageDown(rows, current, page);
        break;
    case Step::first:
    case Step::last:
        break;
    }
    // At either end the current row stays.
    return moved >= 0 ? moved : current;
}

bool ListCursor::opensMenu(int key, Qt::KeyboardModifiers modifiers)
{
    // Qt marks keypad keys with this extra modifier, which would fail the exact comparisons below.
    modifiers &= ~Qt::KeypadModifier;
    return (key == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}
