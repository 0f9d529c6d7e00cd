#include "CleanerFixture.h"

#include "platform/TrashLocation.h"
#include "support/TemporaryMount.h"

#include <cerrno>

namespace fs = std::filesystem;

using Pair = std::pair<std::string, std::string>;

TEST_F(CleanerTest, ALocationThatIsAMountPointIsRefusedBeforeAnythingInsideIsTouched)
{
    const fs::path shown = home.root() / "elsewhere";
    writeFileAt(shown / "a", 10);
    writeFileAt(shown / "sub/b", 10);
    const fs::path mountPoint = home.mkdir("Library/Caches/mounted");
    CleanResult result;
    {
        const TemporaryMount bound(shown, mountPoint);
        if (!bound.mounted())
            GTEST_SKIP() << "bind mounts are not allowed here";
        result =
            run({item("delete", CleanAction::remove({mountPoint})), item("trash", CleanAction::trash({mountPoint}))});
    }

    const std::string changed = changedSinceScan(mountPoint);
    EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title delete", changed}, {"Title trash", changed}}));
    EXPECT_TRUE(fs::exists(shown / "a"));
    EXPECT_TRUE(fs::exists(shown / "sub/b"));
    EXPECT_TRUE(result.trashed.empty());
}

// A Trash reached through a link is no Trash, wherever the link leads: outside the home, or to a
// folder of the user's inside it (~/.local/share/Trash linked to ~/Trash).
TEST_F(CleanerTest, MovingToATrashReachedThroughALinkFailsAndMovesNothing)
{
    for (const fs::path target : {home.root() / "other-trash", home / "Trash"}) {
        SCOPED_TRACE(target);
        fs::create_directories(target);
        home.mkdir(".local/share");
        home.symlink(".local/share/Trash", target);
        const fs::path file = home.writeFile("Downloads/a.iso", 10);

        const CleanResult result = run({item("iso", CleanAction::trash({file}))});
        EXPECT_EQ(result.failures,
                  (std::vector<Pair>{{"Title iso", "There is no Trash: " + (home / ".local/share/Trash").native() +
                                                       " is reached through a symbolic link, so nothing was moved."}}));
        EXPECT_TRUE(fs::exists(file));
        EXPECT_TRUE(fs::is_empty(target));
        fs::remove(home / ".local/share/Trash");
    }
}

// With XDG_DATA_HOME set to the home folder, ~/Trash is an ordinary folder of the user's, not the
// Trash: a move to the Trash fails with its own words, and neither freeing trashed items nor
// emptying the Trash deletes what lies in ~/Trash.
TEST_F(CleanerTest, WithTheDataHomeSetToTheHomeThereIsNoTrashAndHomeTrashIsKept)
{
    ScopedEnvironment data("XDG_DATA_HOME", home.path().native());
    const fs::path thesis = home.writeFile("Trash/files/thesis.pdf", 10);
    const fs::path description = home.writeFile("Trash/info/thesis.pdf.trashinfo", 10);
    const fs::path file = home.writeFile("Downloads/a.iso", 10);

    const CleanResult result = run({item("iso", CleanAction::trash({file}))});
    EXPECT_EQ(result.failures,
              (std::vector<Pair>{{"Title iso", "There is no Trash: XDG_DATA_HOME does not name a folder inside your "
                                               "home folder, so nothing was moved."}}));
    EXPECT_TRUE(result.trashed.empty());
    EXPECT_TRUE(fs::exists(file));

    EXPECT_FALSE(Cleaner::deleteFromTrash({thesis}, [](std::chrono::nanoseconds) {}).ok);
    EXPECT_FALSE(Cleaner::retryDeleteFromTrash({thesis}));
    EXPECT_TRUE(fs::exists(thesis));
    EXPECT_TRUE(fs::exists(description));
    EXPECT_EQ(std::distance(fs::directory_iterator(home / "Trash/files"), fs::directory_iterator()), 1);
    EXPECT_FALSE(fs::exists(home / ".local"));
}

// "excludedPaths" are never cleaned: not as a location of their own, and not as part of a
// folder offered around them.
TEST_F(CleanerTest, ALocationHoldingAnExcludedFolderFailsNamingItAndKeepsEverything)
{
    home.writeFile(".cache/keep/model.bin", 10);
    home.writeFile(".cache/other/blob", 10);
    home.writeFile("Projects/app/keep/notes.txt", 10);
    home.writeFile(".cache/ke/blob", 10);
    home.symlink("linked-cache", home / ".cache");
    Preferences::set(Preferences::Key::excludedPaths,
                     std::vector<std::string>{(home / ".cache/keep").native(), "~/Projects/app/keep"});

    const CleanResult result = run({
        item("cache", CleanAction::remove({home / ".cache/other", home / ".cache"})),
        item("projects", CleanAction::trash({home / "Projects"})),
        item("via-link", CleanAction::remove({home / "linked-cache"})),
        item("inside", CleanAction::remove({home / ".cache/keep/model.bin"})),
        item("prefix", CleanAction::remove({home / ".cache/ke"})),
    });
    const std::string cacheKeep = (home / ".cache/keep").native();
    const std::string projectKeep = (home / "Projects/app/keep").native();
    const std::string tail = " is excluded from cleaning, so the folder that holds it was left alone.";
    // A link is never taken (no scan offers one), whatever it leads to.
    EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title cache", cacheKeep + tail},
                                                  {"Title projects", projectKeep + tail},
                                                  {"Title via-link", changedSinceScan(home / "linked-cache")}}));
    EXPECT_EQ(result.cleaned, (std::vector<std::string>{"inside", "prefix"}));
    EXPECT_TRUE(fs::is_symlink(home / "linked-cache"));
    EXPECT_TRUE(fs::exists(home / ".cache/keep/model.bin"));
    EXPECT_TRUE(fs::exists(home / "Projects/app/keep/notes.txt"));
    EXPECT_FALSE(fs::exists(home / ".cache/ke"));
    // The first location of the failing item went before the second failed, as with any failure.
    EXPECT_FALSE(fs::exists(home / ".cache/other"));
    EXPECT_TRUE(result.trashed.empty());
}

TEST_F(CleanerTest, AnAdministratorLocationHoldingAnExcludedFolderFailsWithoutAPrompt)
{
    Preferences::set(Preferences::Key::excludedPaths, std::vector<std::string>{"/Applications/Foo.app/Contents/keep"});
    const CleanResult result = run({item("foo", CleanAction::adminDelete({"/Applications/Foo.app"}))});
    EXPECT_TRUE(admin->calls.empty());
    EXPECT_EQ(result.failures,
              (std::vector<Pair>{{"Title foo", "/Applications/Foo.app/Contents/keep is excluded from cleaning, so the "
                                               "folder that holds it was left alone."}}));
}
