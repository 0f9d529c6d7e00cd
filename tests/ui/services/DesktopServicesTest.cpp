#include "ui/services/AccessSettings.h"
#include "ui/services/RecordingDesktopServices.h"

#include <gtest/gtest.h>

TEST(RecordingDesktopServices, RecordsRequestsAndAnswersTheFolderChooserFromItsQueue)
{
    RecordingDesktopServices *desktop = RecordingDesktopServices::install();
    EXPECT_EQ(&DesktopServices::current(), desktop);
    desktop->folderAnswers = {std::filesystem::path("/home/u/code"), std::nullopt};

    EXPECT_EQ(DesktopServices::current().chooseFolder("/home/u"), std::filesystem::path("/home/u/code"));
    EXPECT_EQ(DesktopServices::current().chooseFolder("/home/u/code"), std::nullopt);
    EXPECT_EQ(DesktopServices::current().chooseFolder("/"), std::nullopt); // an empty queue cancels
    EXPECT_EQ(desktop->chooseFolderStarts.size(), 3u);

    // The permission button of any page goes through the installed services.
    Access::openSettings(FolderAccess::Permission::fullDiskAccess, Access::Topic::permission);
    ASSERT_EQ(desktop->accessRequests.size(), 1u);
    EXPECT_EQ(desktop->accessRequests[0], FolderAccess::Permission::fullDiskAccess);

    DesktopServices::current().revealInFileManager("/home/u/a\xff.txt");
    ASSERT_EQ(desktop->revealed.size(), 1u);
    EXPECT_EQ(desktop->revealed[0].native(), "/home/u/a\xff.txt");
    EXPECT_FALSE(DesktopServices::current().fileIcon("/home/u/a.txt").isNull());
}
