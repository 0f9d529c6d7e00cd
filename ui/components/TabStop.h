#pragma once

class QWidget;

namespace TabStop {

// Whether Tab may stop at `widget` now: enabled, taking the focus by Tab, with no other widget
// standing in for it (a focus proxy), and shown as far as `within` goes.
bool accepts(const QWidget *widget, const QWidget *within);

} // namespace TabStop
