#include "ui/services/AccessSettings.h"

#include "ui/services/DesktopServices.h"

void Access::openSettings(FolderAccess::Permission permission, Topic topic, QWidget *parent)
{
    DesktopServices::current().openAccessSettings(permission, topic, parent);
}
