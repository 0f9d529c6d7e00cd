#pragma once

class QWidget;

// The controls whose press removes or empties something: Clean, Smart Clean, "Clean now",
// "Free it now", "Move to Trash", the button that takes a folder off a list of the settings.
// Each is marked once, where it is made. The user goes to them by Tab or a click; a focus that
// the program moves on its own (a page that appears, a sheet that closes, the focus leaving a
// control that was hidden, disabled or removed) passes them by (TabStop::takesMovedFocus), so
// that the next Space or Return never removes what the user did not point at. Their press is
// unchanged.
namespace RemovingControl {

void mark(QWidget *control);
bool isMarked(const QWidget *widget);

} // namespace RemovingControl
