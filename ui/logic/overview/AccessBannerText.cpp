/*
 * Chooses the words and buttons of the access banner from the folders that can't be read. The
 * buttons come from the whole list, reduced to the kinds of permission missing, while the chip
 * texts each describe a single folder or permission.
 */
#include "ui/logic/overview/AccessBannerText.h"

#include "platform/Home.h"

#include <algorithm>

namespace Overview {

QString accessBannerTitle(std::size_t blockedCount)
{
    // Only a count of exactly 1 takes the singular; 0 would read "0 folders".
    if (blockedCount == 1)
        return QStringLiteral("Sorvane can't see 1 folder — results are incomplete");
    return QStringLiteral("Sorvane can't see %1 folders — results are incomplete").arg(blockedCount);
}

std::vector<AccessButton> accessButtons(const std::vector<FolderAccess> &blocked)
{
    // Each kind is looked for across the whole list, so ten folders lacking the same permission
    // give one button, and the order of the tests below sets the order of the buttons.
    auto needs = [&](FolderAccess::Permission permission) {
        return std::any_of(blocked.begin(), blocked.end(),
                           [&](const FolderAccess &folder) { return folder.permission == permission; });
    };
    std::vector<AccessButton> buttons;
    if (needs(FolderAccess::Permission::filesAndFolders))
        buttons.push_back(AccessButton::allowFilesAndFolders);
    if (needs(FolderAccess::Permission::fullDiskAccess))
        buttons.push_back(AccessButton::giveFullDiskAccess);
    // With no blocked folders this is the only button returned.
    buttons.push_back(AccessButton::checkAgain);
    return buttons;
}

QString chipKindText(FolderAccess::Permission permission)
{
    return permission == FolderAccess::Permission::fullDiskAccess ? QStringLiteral("Full Disk Access")
                                                                  : QStringLiteral("Files & Folders");
}

QString chipHelpText(const FolderAccess &folder)
{
    return QString::fromStdString(Home::abbreviate(folder.url));
}

} // namespace Overview
