#pragma once

class QEvent;
class QWidget;

// Where each widget's keyboard focus came from, for the focus rings of every control and of the
// lists' current rows: one filter on the application watches each widget take the focus and
// marks whether the keyboard brought it there (KeyboardFocus::afterFocusIn: Tab, Backtab, a
// shortcut, or the same focus handed back by a menu, a window or a sheet that closes). A key
// typed into the focused widget marks it; a press of the mouse anywhere (on the widget, on a
// chip or a switch that takes no focus, on a scroll bar) takes the mark of the focused widget
// away, so one click clears the keyboard's rings everywhere.
//
// Qt's own mark, the window's WA_KeyboardFocusChange, stays set once Tab has been pressed, so a
// ring drawn by it would also follow every click after that.
namespace FocusOrigin {

// Starts watching the application; once is enough, again does nothing (Style::install calls it,
// and so does every widget that draws a ring of its own from the mark).
void watch();

// Whether `widget` has the focus and the keyboard brought it there (or was used in it since).
bool fromKeyboard(const QWidget *widget);

// Whether `event`, sent to a widget, tells it that its mark changed. The mark repaints the
// widget itself; a ring drawn elsewhere (beside the widget, on a list's rows) follows this.
bool changed(const QEvent *event);

// Whether the user's last press in the application was a key (a shortcut too) rather than a
// button of the mouse: what a change the user just made came from, such as another page shown.
bool keyboardActedLast();

} // namespace FocusOrigin
