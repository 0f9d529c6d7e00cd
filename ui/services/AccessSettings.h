#pragma once

#include "core/model/Access.h"
#include "core/model/FolderAccess.h"

class QWidget;

namespace Access {

// Where the desktop it was designed for would open its privacy pane, Linux has none: this
// explains which permission is missing and how to give it, through DesktopServices.
void openSettings(FolderAccess::Permission permission, Topic topic, QWidget *parent = nullptr);

} // namespace Access
