#include "ui/logic/settings/AccessTexts.h"

QString folderAccessSubtitle(std::size_t blockedCount)
{
    if (blockedCount == 0)
        return QStringLiteral("Sorvane can read every protected folder.");
    return QStringLiteral("%1 blocked. Full Disk Access unlocks all of them at once.").arg(blockedCount);
}

QString accessStatusLine(bool readable, FolderAccess::Permission permission)
{
    if (readable)
        return QStringLiteral("Scanned");
    if (permission == FolderAccess::Permission::fullDiskAccess)
        return QStringLiteral("Blocked \u00b7 needs Full Disk Access");
    return QStringLiteral("Blocked \u00b7 needs Files & Folders permission");
}
