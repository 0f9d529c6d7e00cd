#pragma once

// Whether a window of its own (a menu, a drop-down list, a tooltip) can have see-through parts:
// rounded corners with a soft shadow around them. Only a compositor blends such a window with
// what lies under it; on an X11 desktop without a compositing manager the see-through parts
// would show black, so there popups are cut to their rounded shape instead (a window mask).
namespace Translucency {

// Asks the display now: Wayland and the offscreen platform always blend; on X11 a compositing
// manager must hold the screen's _NET_WM_CM_Sn selection.
bool available();

// For screenshots and tests: answer `available` with this (true: drawn as a compositing
// desktop shows them) instead of asking the display.
void setOverride(bool translucent);

} // namespace Translucency
