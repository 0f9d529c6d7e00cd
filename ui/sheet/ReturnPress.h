#pragma once

#include "ui/logic/components/ReturnKey.h"

class QAbstractButton;
class QKeyEvent;
class QWidget;

// Return and Enter in a sheet and in the window, both by the one rule of ReturnKey: the
// focused button is pressed as Space presses it, and the default button only where the focus
// is on no button.
namespace ReturnPress {

// Return, or the keypad's Enter, with no modifier but the keypad's. The repeats of a held key
// press nothing more: the first press may have closed a sheet or opened a page, and the window
// beneath must not take the rest as a press of its own. (Repeats that come unmarked never get
// this far: HeldKeys.)
bool isReturn(const QKeyEvent *event);

// What the widget with the focus counts as for Return; `other` for none.
ReturnKey::Focus focusOf(const QWidget *focus);

// Presses what Return presses in `place` with the focus on `focus`, where `defaultButton` (null
// for none) is the default button. A button that is disabled or hidden is not pressed. Whether
// a button was pressed.
bool press(QWidget *focus, QAbstractButton *defaultButton, ReturnKey::Place place);

} // namespace ReturnPress
