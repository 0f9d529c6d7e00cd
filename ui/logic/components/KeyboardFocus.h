#pragma once

#include <Qt>

// Whether a widget shows its focus ring: only while the keyboard drives it, not after a click.
namespace KeyboardFocus {

// What a widget's focus counts as once it has come in for `reason`, in a window where the
// keyboard has moved the focus before (`windowKeyboard`); `before` is what it counted as until
// then. A menu that closes, or the window that becomes active again, hands the same focus back:
// it counts as it did, whichever way the window's focus was last moved.
bool afterFocusIn(bool before, Qt::FocusReason reason, bool windowKeyboard);

} // namespace KeyboardFocus
