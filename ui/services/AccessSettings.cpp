#include "ui/services/AccessSettings.h"

#include "ui/services/DesktopServices.h"

void Access::openSettings(FolderAccess::Permission permission, QWidget *parent)
{
    DesktopServices::current().openAccessSettings(permission, parent);
}
