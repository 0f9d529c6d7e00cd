#pragma once

#include "core/model/Access.h"
#include "core/model/FolderAccess.h"

class QWidget;

// What every folder-access button does on Linux, where there is no privacy pane to open: a
// sheet over the window the button is in explains which permission is missing and how to
// give it. Asked from inside another sheet (the welcome), it comes over that sheet, which
// stays. From a widget outside a main window (a page shown on its own) there is no window to
// cover and no second window is ever opened: the explanation only goes to the log.
namespace FolderAccessExplanation {

void show(FolderAccess::Permission permission, Access::Topic topic, QWidget *origin);

} // namespace FolderAccessExplanation
