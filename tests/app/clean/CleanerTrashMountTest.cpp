// A mount never stays in the Trash: a file system mounted inside a location while it moves there
// sends it back to its place (see CleanerRaceTableTest). These are the two other outcomes of that
// check: an item that cannot go back, and a mount made elsewhere meanwhile.
#include "CleanerFixture.h"

#include "platform/TrashLocation.h"
#include "support/TemporaryMount.h"

#include <memory>

namespace fs = std::filesystem;

using Pair = std::pair<std::string, std::string>;

// When its place was taken meanwhile, the item stays in the Trash with its description (so the
// desktop can still put it back), fails, and the message says where it lies. It is not listed
// among what went to the Trash, so freeing the Trash leaves it alone.
TEST_F(CleanerTest, AnItemWithAMountInsideThatCannotGoBackFailsAndSaysWhereItLies)
{
    const fs::path location = home.writeFile("Caches/tool/victim/sub/b.bin", 10).parent_path().parent_path();
    const fs::path trashed = *TrashLocation::filesFolder() / "victim";
    std::unique_ptr<TemporaryMount> mount;
    environment.checkpoint = [&](Cleaner::Checkpoint at, const fs::path &) {
        if (at != Cleaner::Checkpoint::afterTrashMove)
            return;
        mount = std::make_unique<TemporaryMount>(trashed / "sub");
        if (mount->mounted())
            writeFileAt(trashed / "sub/in-the-mount", 10);
        writeFileAt(location / "newcomer", 10);
    };
    const CleanResult result = run({item("victim", CleanAction::trash({location}))});
    ASSERT_TRUE(mount);
    if (!mount->mounted())
        GTEST_SKIP() << "mounting is refused here";

    EXPECT_EQ(result.failures,
              (std::vector<Pair>{{"Title victim", location.native() +
                                                      " changed since the scan: something was mounted inside it while "
                                                      "it was moved to the Trash, and it could not be moved back. It "
                                                      "is now " +
                                                      trashed.native() + "."}}));
    EXPECT_TRUE(result.cleaned.empty());
    EXPECT_TRUE(result.trashed.empty());
    EXPECT_EQ(result.trashedSize, 0);
    EXPECT_TRUE(fs::exists(trashed / "sub/in-the-mount"));
    EXPECT_TRUE(fs::exists(*TrashLocation::infoFolder() / "victim.trashinfo"));
    EXPECT_EQ(fs::file_size(location / "newcomer"), 10u);
    EXPECT_EQ(std::distance(fs::directory_iterator(location), fs::directory_iterator()), 1);
}

// The kernel tells only that some mount came or went; one made elsewhere while the item moved
// leaves it in the Trash, cleaned.
TEST_F(CleanerTest, AMountMadeElsewhereWhileAnItemMovesLeavesItInTheTrash)
{
    const fs::path location = home.writeFile("Caches/tool/victim/sub/b.bin", 10).parent_path().parent_path();
    const fs::path elsewhere = home.mkdir("Documents/mounted");
    std::unique_ptr<TemporaryMount> mount;
    environment.checkpoint = [&](Cleaner::Checkpoint at, const fs::path &) {
        if (at == Cleaner::Checkpoint::beforeTrashMove)
            mount = std::make_unique<TemporaryMount>(elsewhere);
    };
    const CleanResult result = run({item("victim", CleanAction::trash({location}))});
    ASSERT_TRUE(mount);
    if (!mount->mounted())
        GTEST_SKIP() << "mounting is refused here";

    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(result.cleaned, std::vector<std::string>{"victim"});
    EXPECT_EQ(result.trashed, std::vector<fs::path>{*TrashLocation::filesFolder() / "victim"});
    EXPECT_TRUE(fs::exists(*TrashLocation::filesFolder() / "victim/sub/b.bin"));
    EXPECT_FALSE(fs::exists(location));
}
