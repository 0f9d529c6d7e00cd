/*
 * Moves files of the fixture home to its Trash with Trash::moveToTrash, frees chosen entries by
 * the paths those moves returned, and then looks at the disk. Cleaner::deleteFromTrash also takes
 * a callback that is handed a duration, and reports ok and a freed amount;
 * Cleaner::retryDeleteFromTrash gives just success or failure. An entry and its .trashinfo file
 * are expected to go or stay together. The last two tests change the Trash between the move and
 * the freeing, so a returned path then leads to something else.
 */
#include "CleanerFixture.h"

#include "platform/Trash.h"
#include "platform/TrashLocation.h"
#include "support/TemporaryMount.h"

namespace fs = std::filesystem;

TEST_F(CleanerTest, DeletingFromTheTrashTakesTheEntriesAndTheirInfoFiles)
{
    std::error_code error;
    const auto a = Trash::moveToTrash(home.writeFile("a.bin", 8192), error);
    const auto b = Trash::moveToTrash(home.writeFile("b/c.bin", 10).parent_path(), error);
    const auto other = Trash::moveToTrash(home.writeFile("other.txt", 10), error);
    // Stops here if a move gave no path, since the lines below dereference all three.
    ASSERT_TRUE(a && b && other);
    std::vector<std::chrono::nanoseconds> asked;
    // An entry that no longer exists counts as freed: "already-gone" must not turn ok false.
    const auto outcome = Cleaner::deleteFromTrash({*a, *b, *TrashLocation::filesFolder() / "already-gone"},
                                                  [&](std::chrono::nanoseconds d) { asked.push_back(d); });
    EXPECT_TRUE(outcome.ok);
    EXPECT_GE(outcome.freed, 0);
    // One call asks for a single one-second pause, not one per entry; the callback merely records
    // it, so the test itself does not wait.
    EXPECT_EQ(asked, std::vector<std::chrono::nanoseconds>{std::chrono::seconds(1)});
    EXPECT_FALSE(fs::exists(*a));
    EXPECT_FALSE(fs::exists(*b));
    EXPECT_FALSE(fs::exists(*TrashLocation::infoFolder() / "a.bin.trashinfo"));
    EXPECT_FALSE(fs::exists(*TrashLocation::infoFolder() / "b.trashinfo"));
    EXPECT_TRUE(fs::exists(*other));
    EXPECT_TRUE(fs::exists(*TrashLocation::infoFolder() / "other.txt.trashinfo"));
}

TEST_F(CleanerTest, DeletingFromTheTrashLeavesAnythingOutsideItAlone)
{
    const fs::path mine = home.writeFile("Documents/thesis.tex", 10);
    const auto outcome = Cleaner::deleteFromTrash({mine}, [](std::chrono::nanoseconds) {});
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(fs::exists(mine));
}

TEST_F(CleanerTest, TheSecondTryTakesOnlyTheGivenEntriesAndOpensUpTheirReadOnlyFolders)
{
    std::error_code error;
    home.writeFile("module/pkg/sub/file", 10);
    const auto mine = Trash::moveToTrash(home / "module", error);
    const auto other = Trash::moveToTrash(home.writeFile("restore-me.txt", 10), error);
    ASSERT_TRUE(mine && other);
    // Mode 000 keeps "sub" from being listed, and "pkg" without its write bit keeps "sub" from
    // being removed, so the retry has to restore rights at both levels.
    fs::permissions(*mine / "pkg/sub", fs::perms::none, fs::perm_options::replace);
    fs::permissions(*mine / "pkg", fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);

    EXPECT_TRUE(Cleaner::retryDeleteFromTrash({*mine, *TrashLocation::filesFolder() / "already-gone"}));
    EXPECT_FALSE(fs::exists(*mine));
    EXPECT_FALSE(fs::exists(*TrashLocation::infoFolder() / "module.trashinfo"));
    EXPECT_TRUE(fs::exists(*other));
    EXPECT_TRUE(fs::exists(*TrashLocation::infoFolder() / "restore-me.txt.trashinfo"));
}

TEST_F(CleanerTest, FreeingNeverDeletesWhereATrashSwappedForALinkLeads)
{
    std::error_code error;
    const auto trashed = Trash::moveToTrash(home.writeFile("x.bin", 10), error);
    ASSERT_TRUE(trashed);
    // The files folder replaced by a link to a folder that holds an entry of the same name.
    const fs::path outside = home.root() / "outside";
    writeFileAt(outside / "x.bin", 10);
    // Renaming keeps the real entry at old-files/x.bin, while the unchanged path in `trashed` now
    // resolves to outside/x.bin; both copies must survive.
    fs::rename(*TrashLocation::filesFolder(), home / "old-files");
    fs::create_directory_symlink(outside, *TrashLocation::filesFolder());

    EXPECT_FALSE(Cleaner::deleteFromTrash({*trashed}, [](std::chrono::nanoseconds) {}).ok);
    EXPECT_FALSE(Cleaner::retryDeleteFromTrash({*trashed}));
    EXPECT_TRUE(fs::exists(outside / "x.bin"));
    EXPECT_TRUE(fs::exists(home / "old-files/x.bin"));
}

// Freeing takes an entry of the Trash by the rule every clean goes by: one that has become a link
// or has something mounted inside since it was moved there stays, and so does what it leads to.
TEST_F(CleanerTest, FreeingLeavesAnEntryThatChangedSinceItWentToTheTrash)
{
    std::error_code error;
    const auto plain = Trash::moveToTrash(home.writeFile("plain.bin", 10), error);
    const auto linked = Trash::moveToTrash(home.writeFile("linked.bin", 10), error);
    const auto holder = Trash::moveToTrash(home.writeFile("holder/inner/file", 10).parent_path().parent_path(), error);
    ASSERT_TRUE(plain && linked && holder);
    const fs::path thesis = home.writeFile("Documents/thesis.tex", 10);
    fs::remove(*linked);
    fs::create_symlink(thesis, *linked);
    const TemporaryMount mount(*holder / "inner");
    if (mount.mounted())
        writeFileAt(*holder / "inner/in-the-mount", 10);

    // The link alone makes this false, so the expectation holds even where mounting is refused;
    // one refused entry does not keep "plain.bin" from being deleted.
    EXPECT_FALSE(Cleaner::deleteFromTrash({*plain, *linked, *holder}, [](std::chrono::nanoseconds) {}).ok);
    EXPECT_FALSE(Cleaner::retryDeleteFromTrash({*linked, *holder}));
    EXPECT_FALSE(fs::exists(*plain));
    EXPECT_TRUE(fs::is_symlink(*linked));
    EXPECT_TRUE(fs::exists(thesis));
    EXPECT_TRUE(fs::exists(*TrashLocation::infoFolder() / "linked.bin.trashinfo"));
    // Without the mount, "holder" is an unchanged entry that freeing may take, so its survival is
    // checked just when mounting worked.
    if (mount.mounted()) {
        EXPECT_TRUE(fs::exists(*holder / "inner/in-the-mount"));
        EXPECT_TRUE(fs::exists(*TrashLocation::infoFolder() / "holder.trashinfo"));
    }
}
