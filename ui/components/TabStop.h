#pragma once

class QWidget;

namespace TabStop {

// Whether Tab may stop at `widget` now: enabled, taking the focus by Tab, with no other widget
// standing in for it (a focus proxy), and shown as far as `within` goes.
bool accepts(const QWidget *widget, const QWidget *within);

// Whether the program may move the focus to `widget` on its own (a page appearing, a sheet
// closing, the focus leaving a control that went): a stop that Tab accepts and whose press
// removes nothing (RemovingControl).
bool takesMovedFocus(const QWidget *widget, const QWidget *within);

} // namespace TabStop
