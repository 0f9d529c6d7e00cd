#include "CleanerFixture.h"

#include "platform/TrashLocation.h"
#include "support/TemporaryMount.h"

#include <cerrno>
#include <memory>
#include <sys/stat.h>

namespace fs = std::filesystem;

using Pair = std::pair<std::string, std::string>;

namespace {

std::size_t entriesIn(const fs::path &folder)
{
    std::error_code ignored;
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder, ignored), fs::directory_iterator()));
}

} // namespace

class CleanerRace : public CleanerWayTest {};
INSTANTIATE_TEST_SUITE_P(Both, CleanerRace, ::testing::Bool(), OpenWay::name);

// The item is reached and acted on through descriptors only. A folder on the way swapped for a
// link at the last moment (after the way was opened and checked, after the move to the Trash
// started) makes the item fail as changed since the scan and leaves the place the link leads to
// exactly as it was.
TEST_P(CleanerRace, AFolderOnTheWaySwappedForALinkMakesTheItemFailAndTouchesNothingOutside)
{
    struct Case {
        const char *name;
        bool toTrash;
        const char *swapped; // the folder swapped, relative to the case's own folder
    };
    const Case cases[] = {
        {"delete, parent swapped", false, "Caches/tool"},
        {"delete, folder above swapped", false, "Caches"},
        {"trash, parent swapped", true, "Caches/tool"},
        {"trash, folder above swapped", true, "Caches"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path base = home / ("case" + std::to_string(++n));
        const fs::path location = base / "Caches/tool/victim";
        writeFileAt(location / "data", 10);
        // The place a link would lead to, with an entry of the same name and another.
        const fs::path outside = home.root() / ("outside" + std::to_string(n));
        writeFileAt(outside / "tool/victim/precious", 10);
        writeFileAt(outside / "victim/precious", 10);
        writeFileAt(outside / "other.txt", 10);
        const fs::path swapped = base / c.swapped;
        const fs::path target = std::string(c.swapped) == "Caches" ? outside : outside / "tool";

        int calls = 0;
        environment.checkpoint = [&](Cleaner::Checkpoint at, const fs::path &p) {
            ++calls;
            EXPECT_EQ(at, c.toTrash ? Cleaner::Checkpoint::beforeTrashMove : Cleaner::Checkpoint::beforeRemoval);
            EXPECT_EQ(p, location);
            swapForLink(swapped, target);
        };
        const CleanAction action = c.toTrash ? CleanAction::trash({location}) : CleanAction::remove({location});
        const CleanResult result = run({item("victim", action)});

        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(result.cleaned.empty());
        EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title victim", changedSinceScan(location)}}));
        EXPECT_TRUE(result.trashed.empty());
        EXPECT_TRUE(fs::exists(outside / "tool/victim/precious"));
        EXPECT_TRUE(fs::exists(outside / "victim/precious"));
        EXPECT_TRUE(fs::exists(outside / "other.txt"));
        EXPECT_EQ(entriesIn(outside), 3u);
        // The item itself stays where it was moved with its folder, and the Trash holds nothing.
        EXPECT_TRUE(fs::exists(fs::path(swapped.native() + ".moved")));
        EXPECT_EQ(entriesIn(*TrashLocation::filesFolder()), 0u);
        EXPECT_EQ(entriesIn(*TrashLocation::infoFolder()), 0u);
    }
}

TEST_P(CleanerRace, ThePrivateTemporaryFolderSwappedForALinkMakesItsEntryFail)
{
    const fs::path temp = home.privateFolderBeside("private-tmp");
    writeFileAt(temp / "old.part", 10);
    const fs::path outside = home.root() / "elsewhere";
    writeFileAt(outside / "old.part", 10);
    ScopedEnvironment useTemp("TMPDIR", temp.native());

    environment.checkpoint = [&](Cleaner::Checkpoint, const fs::path &) { swapForLink(temp, outside); };
    const CleanResult result = run({item("t", CleanAction::remove({temp / "old.part"}))});
    EXPECT_TRUE(result.cleaned.empty());
    EXPECT_EQ(result.failures.size(), 1u);
    EXPECT_TRUE(fs::exists(outside / "old.part"));
    EXPECT_TRUE(fs::exists(temp.native() + ".moved/old.part"));
}

TEST_P(CleanerRace, TheWayToAnItemNeverCrossesAMountPoint)
{
    // A folder of another place mounted inside the home folder: the path reads as the home's,
    // but the way to the item would leave the home's file system.
    const fs::path shown = home.root() / "elsewhere";
    writeFileAt(shown / "cache/blob", 10);
    const fs::path mountPoint = home.mkdir("Library/Caches/mounted");
    CleanResult result;
    {
        const TemporaryMount bound(shown, mountPoint);
        if (!bound.mounted())
            GTEST_SKIP() << "bind mounts are not allowed here";
        result = run({item("inside", CleanAction::remove({mountPoint / "cache"})),
                      item("trash", CleanAction::trash({mountPoint / "cache/blob"}))});
    }
    EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title inside", changedSinceScan(mountPoint / "cache")},
                                                  {"Title trash", changedSinceScan(mountPoint / "cache/blob")}}));
    EXPECT_TRUE(fs::exists(shown / "cache/blob"));
}

// A file system mounted over the location or inside it at the last moment, after the way to it
// was checked: what the mount shows is kept, and the item fails as changed since the scan, not
// with the system's words for the mount it met ("Device or resource busy", "Invalid cross-device
// link").
TEST_P(CleanerRace, AMountPutInPlaceAtTheLastMomentMakesTheItemFailAsChanged)
{
    struct Case {
        const char *name;
        bool toTrash;
        const char *mounted; // where the tmpfs goes, relative to the location ("" = over it)
    };
    const Case cases[] = {
        {"delete, mounted over the location", false, ""},
        {"delete, mounted inside the location", false, "inner"},
        {"trash, mounted over the location", true, ""},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path location = home / ("case" + std::to_string(++n)) / "Caches/tool";
        writeFileAt(location / "inner/data", 10);
        const fs::path where = *c.mounted ? location / c.mounted : location;

        std::unique_ptr<TemporaryMount> mount;
        environment.checkpoint = [&](Cleaner::Checkpoint, const fs::path &) {
            mount = std::make_unique<TemporaryMount>(where);
            if (mount->mounted())
                writeFileAt(where / "in-the-mount", 10);
        };
        const CleanAction action = c.toTrash ? CleanAction::trash({location}) : CleanAction::remove({location});
        const CleanResult result = run({item("tool", action)});
        ASSERT_TRUE(mount);
        if (!mount->mounted())
            GTEST_SKIP() << "mounting is refused here";

        EXPECT_TRUE(result.cleaned.empty());
        EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title tool", changedSinceScan(location)}}));
        EXPECT_TRUE(result.trashed.empty());
        EXPECT_TRUE(fs::exists(where / "in-the-mount"));
        EXPECT_EQ(entriesIn(*TrashLocation::filesFolder()), 0u);
    }
}
