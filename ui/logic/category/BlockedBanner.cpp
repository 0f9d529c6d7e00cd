/*
 * Words the banner from the blocked folders and picks the permission to explain, with the list's
 * order deciding both.
 */
#include "ui/logic/category/BlockedBanner.h"

QString BlockedBanner::message(const std::vector<FolderAccess> &blocked)
{
    QString names;
    for (const FolderAccess &folder : blocked) {
        // Testing the text built so far puts the separator between names: A and B give "A, B".
        if (!names.isEmpty())
            names += QStringLiteral(", ");
        names += QString::fromStdString(folder.name);
    }
    return QStringLiteral("Not scanned: **") + names +
           QStringLiteral("** \u2014 Sorvane doesn't have permission. Results here may be incomplete.");
}

std::optional<FolderAccess::Permission> BlockedBanner::allowPermission(const std::vector<FolderAccess> &blocked)
{
    if (blocked.empty())
        return std::nullopt;
    return blocked.front().permission;
}
