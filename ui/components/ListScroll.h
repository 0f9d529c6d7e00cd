#pragma once

#include "ui/logic/layout/ListCursor.h"

class QScrollBar;

// For a list with no row to make current (still being listed, or showing only its empty state):
// the keys that would move the current row scroll the list by as much instead.
namespace ListScroll {

void byStep(QScrollBar &bar, ListCursor::Step step);

} // namespace ListScroll
