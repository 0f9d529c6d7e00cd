#pragma once

class QWidget;
class SheetHost;
class UpdateManager;

// The update check the user asks for ("Check for Updates…", "Check Now", "Update Now"): it
// starts the updater's check and, when that check ends, shows how it ended in a sheet over
// the window it was asked from. Nothing happens when this build has no update configuration
// or a check runs already.
namespace InteractiveUpdateCheck {

// Returns whether a check started.
bool start(UpdateManager &updates, SheetHost &sheets);
// The same, from a widget inside a main window (the sheet goes over that window).
bool start(UpdateManager &updates, QWidget *origin);

} // namespace InteractiveUpdateCheck
