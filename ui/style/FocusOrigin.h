#pragma once

class QWidget;

// Where each widget's keyboard focus came from, for the focus rings of every control: one
// filter on the application watches each widget take the focus and marks whether the keyboard
// brought it there (KeyboardFocus::afterFocusIn: Tab, Backtab, a shortcut, or the same focus
// handed back by a menu, a window or a sheet that closes). A click on the focused widget takes
// the mark away and a key typed into it brings it back, as for the sidebar and the lists.
//
// Qt's own mark, the window's WA_KeyboardFocusChange, stays set once Tab has been pressed, so a
// ring drawn by it would also follow every click after that.
namespace FocusOrigin {

// Starts watching the application; once is enough, again does nothing (Style::install calls it).
void watch();

// Whether `widget` has the focus and the keyboard brought it there (or was used in it since).
bool fromKeyboard(const QWidget *widget);

// Whether the user's last press in the application was a key (a shortcut too) rather than a
// button of the mouse: what a change the user just made came from, such as another page shown.
bool keyboardActedLast();

} // namespace FocusOrigin
