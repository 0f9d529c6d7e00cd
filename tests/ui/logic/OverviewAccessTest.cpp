/*
 * Checks the wording and the choice of buttons for the banner that reports folders the app cannot
 * read. Each test builds its folder records through one helper and passes them, or just a count or
 * a permission, to the text functions. The tests share no state, and only the tooltip test sets up
 * a home folder, since shortening a path depends on where home is.
 */
#include "platform/Home.h"
#include "support/FixtureHome.h"
#include "ui/logic/overview/AccessBannerText.h"

#include <gtest/gtest.h>

using namespace Overview;
using Permission = FolderAccess::Permission;

namespace {
FolderAccess folder(const std::filesystem::path &url, Permission permission)
{
    // The name is the last part of the path, so "/x" is named "x".
    return {url.filename().string(), url, permission, false, {}};
}
} // namespace

TEST(OverviewAccess, TitleCountsTheFolders)
{
    EXPECT_EQ(accessBannerTitle(1), "Sorvane can't see 1 folder — results are incomplete");
    EXPECT_EQ(accessBannerTitle(2), "Sorvane can't see 2 folders — results are incomplete");
    // Eleven ends in 1 yet takes the plural, so only the exact count 1 may choose "folder".
    EXPECT_EQ(accessBannerTitle(11), "Sorvane can't see 11 folders — results are incomplete");
}

TEST(OverviewAccess, ButtonsFollowTheMissingPermissionsInAFixedOrder)
{
    using B = AccessButton;
    struct Case {
        std::vector<Permission> permissions;
        std::vector<AccessButton> buttons;
    };
    const Case cases[] = {
        {{Permission::filesAndFolders}, {B::allowFilesAndFolders, B::checkAgain}},
        {{Permission::fullDiskAccess, Permission::fullDiskAccess}, {B::giveFullDiskAccess, B::checkAgain}},
        // Both kinds: Files & Folders first even when the first folder needs Full Disk Access.
        {{Permission::fullDiskAccess, Permission::filesAndFolders},
         {B::allowFilesAndFolders, B::giveFullDiskAccess, B::checkAgain}},
        {{}, {B::checkAgain}},
    };
    for (const Case &c : cases) {
        // The folders of a case differ only in permission, since all have the path "/x". Two that
        // need Full Disk Access still give one button, and with no folders the check button alone
        // remains.
        std::vector<FolderAccess> blocked;
        for (Permission permission : c.permissions)
            blocked.push_back(folder("/x", permission));
        EXPECT_EQ(accessButtons(blocked), c.buttons) << c.permissions.size();
    }
}

TEST(OverviewAccess, ChipTextsAndHomeAbbreviatedTooltips)
{
    FixtureHome home;
    EXPECT_EQ(chipKindText(Permission::fullDiskAccess), "Full Disk Access");
    EXPECT_EQ(chipKindText(Permission::filesAndFolders), "Files & Folders");
    EXPECT_EQ(chipHelpText(folder(home / "Desktop", Permission::filesAndFolders)), "~/Desktop");
    EXPECT_EQ(chipHelpText(folder("/var/mail", Permission::fullDiskAccess)), "/var/mail");
    // A sibling that merely starts with the home folder's name is not inside it.
    const std::string sibling = home.path().string() + "2/Desktop";
    EXPECT_EQ(chipHelpText(folder(sibling, Permission::filesAndFolders)), QString::fromStdString(sibling));
}
