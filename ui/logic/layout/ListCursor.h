#pragma once

#include <Qt>
#include <functional>
#include <optional>

// Which row of a long list is current after a key. Some rows can never be current (a header
// card, a banner, a spacer between groups): the keys step over them. The page keys move by the
// view's height measured from the current row's top, so a list of rows of many heights moves
// as far on screen as the view shows, whatever the rows.
namespace ListCursor {

enum class Step { previous, next, first, last, pageUp, pageDown };

struct Rows {
    int count = 0;
    std::function<bool(int row)> canBeCurrent;
    // The top of a row, from the top of the first; it grows with the row. Asked only for the
    // rows a page key passes over.
    std::function<int(int row)> top;
};

// The row that is current after `step`, from `current` (-1, or a row that cannot be current:
// none yet) in a view `page` high whose first row in view is `firstInView`. With none current
// yet, the first and last steps go to the first and last rows and any other key starts at the
// rows in view. -1 when no row can be current.
int next(const Rows &rows, int current, Step step, int page, int firstInView);

// The step a key takes in a list, for the keys without modifiers: the arrows up and down, Home,
// End and the page keys; none for any other.
std::optional<Step> stepForKey(int key);

// True for the keys that open the current row's menu: the Menu key, and Shift+F10.
bool opensMenu(int key, Qt::KeyboardModifiers modifiers);

// The first row at or after `from` that can be current, else the last one before it; -1 when
// no row can be.
int nearest(const Rows &rows, int from);

// The row that takes the place of `removed` once it is gone, as file managers have it: the
// first row after it that can be current, else the last one before it; -1 when there is none.
int neighbour(const Rows &rows, int removed);

// The current row once the rows are listed anew after `removedAt` was removed from them: `found`,
// the row to follow wherever it stands now (the removed row's neighbour, or the removed row itself
// where its removal failed; -1 when it is not listed), else the row that took the removed row's
// place. -1 when no row can be current.
int afterRemoval(const Rows &rows, int found, int removedAt);

} // namespace ListCursor
