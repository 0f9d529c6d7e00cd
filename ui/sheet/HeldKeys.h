#pragma once

// Return, Enter and Space act on a page of the window, or a sheet page, only when pressed after
// it appeared. A key held down as a page comes (Return held on "Clean now" until the result
// shows, on a row of the overview until its category opens) keeps repeating into the new page;
// those repeats are swallowed before any widget sees them, so neither a button's own Space nor
// the Return of the sheet and the window (ReturnPress) acts on them. The rule for one key is
// KeyHold's; one filter on the application applies it for all.
namespace HeldKeys {

// Starts watching the application's keys; once is enough, again does nothing.
void watch();

// A page or sheet page appeared (a route's page, a sheet, a sheet's next page, the window under
// a sheet that closed): the keys held now count again only once pressed anew.
void pageAppeared();

} // namespace HeldKeys
