#pragma once

class QWidget;

// Return, Enter and Space act on a page of the window, or a sheet page, only when pressed after
// it appeared. A key held down as a page comes (Return held on "Clean now" until the result
// shows, on a row of the overview until its category opens) keeps repeating into the new page;
// those repeats are swallowed before any widget sees them, so neither a button's own Space nor
// the Return of the sheet and the window (ReturnPress) acts on them.
//
// Space held on a button, or on a widget that ticks something with it, acts once, however long it
// is held: a switch or a check box turns once per press. Return and Enter act once per press
// wherever the focus is. Qt's buttons leave out only the repeats that Qt marks as such; on X11 a
// busy window gets them unmarked, each as a release and a new press. The first such release
// presses the button as letting go would; the presses that follow are kept from it, so it is not
// down again and no later release presses it. A button that repeats by design while held
// (autoRepeat, a stepper's arrows) is left to do so.
//
// The rule for one key is KeyHold's; one filter on the application applies it for all.
namespace HeldKeys {

// Starts watching the application's keys; once is enough, again does nothing.
void watch();

// A page or sheet page appeared (a route's page, a sheet, a sheet's next page, the window under
// a sheet that closed): the keys held now count again only once pressed anew.
void pageAppeared();

// `widget` acts on Space by itself (a list whose Space ticks its current row): held down, the key
// reaches it once per press. Buttons need not be named.
void actOncePerPress(QWidget &widget);

} // namespace HeldKeys
