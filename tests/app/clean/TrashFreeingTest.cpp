#include "CleanerFixture.h"

#include "platform/Trash.h"
#include "platform/TrashLocation.h"

namespace fs = std::filesystem;

TEST_F(CleanerTest, DeletingFromTheTrashTakesTheEntriesAndTheirInfoFiles)
{
    std::error_code error;
    const auto a = Trash::moveToTrash(home.writeFile("a.bin", 8192), error);
    const auto b = Trash::moveToTrash(home.writeFile("b/c.bin", 10).parent_path(), error);
    const auto other = Trash::moveToTrash(home.writeFile("other.txt", 10), error);
    ASSERT_TRUE(a && b && other);
    std::vector<std::chrono::nanoseconds> asked;
    const auto outcome = Cleaner::deleteFromTrash({*a, *b, TrashLocation::filesFolder() / "already-gone"},
                                                  [&](std::chrono::nanoseconds d) { asked.push_back(d); });
    EXPECT_TRUE(outcome.ok);
    EXPECT_GE(outcome.freed, 0);
    EXPECT_EQ(asked, std::vector<std::chrono::nanoseconds>{std::chrono::seconds(1)});
    EXPECT_FALSE(fs::exists(*a));
    EXPECT_FALSE(fs::exists(*b));
    EXPECT_FALSE(fs::exists(TrashLocation::infoFolder() / "a.bin.trashinfo"));
    EXPECT_FALSE(fs::exists(TrashLocation::infoFolder() / "b.trashinfo"));
    EXPECT_TRUE(fs::exists(*other));
    EXPECT_TRUE(fs::exists(TrashLocation::infoFolder() / "other.txt.trashinfo"));
}

TEST_F(CleanerTest, DeletingFromTheTrashLeavesAnythingOutsideItAlone)
{
    const fs::path mine = home.writeFile("Documents/thesis.tex", 10);
    const auto outcome = Cleaner::deleteFromTrash({mine}, [](std::chrono::nanoseconds) {});
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(fs::exists(mine));
}

TEST_F(CleanerTest, EmptyingTheTrashClearsFilesAndInfo)
{
    std::error_code error;
    Trash::moveToTrash(home.writeFile("x", 10), error);
    Trash::moveToTrash(home.mkdir("folder"), error);
    EXPECT_TRUE(Cleaner::emptyTrashWithFinder());
    EXPECT_TRUE(fs::is_empty(TrashLocation::filesFolder()));
    EXPECT_TRUE(fs::is_empty(TrashLocation::infoFolder()));
}
