// An action reads the mount table, the protected folders and the settings once for all its
// locations (a Trash item has tens of thousands). What changes after that is still caught at the
// moment each location is taken: a mount made since, over a location or deep inside it, makes
// it fail as changed since the scan with nothing of it touched, and a protected folder moved
// into a location's place is refused.
#include "CleanerFixture.h"

#include "support/TemporaryMount.h"
#include "support/TreeSnapshot.h"

#include <memory>

namespace fs = std::filesystem;

using Pair = std::pair<std::string, std::string>;

TEST_F(CleanerTest, AMountMadeAfterTheActionBeganStillStopsTheLocationItTouches)
{
    enum class Mounted { overFolder, insideFolder, overFile };
    struct Case {
        const char *what;
        Mounted mounted;
        // Made at the location's own removal (after its way was opened and checked), else at the
        // removal of the location before it.
        bool atItsOwnRemoval;
    };
    const Case cases[] = {
        {"a tmpfs over the folder, before its turn", Mounted::overFolder, false},
        {"a tmpfs deep inside the folder, before its turn", Mounted::insideFolder, false},
        {"a file of the user's bound over the file, before its turn", Mounted::overFile, false},
        {"a tmpfs over the folder, at its removal", Mounted::overFolder, true},
        {"a tmpfs deep inside the folder, at its removal", Mounted::insideFolder, true},
        {"a file of the user's bound over the file, at its removal", Mounted::overFile, true},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path base = home / (".cache/case" + std::to_string(++n));
        const fs::path first = base / "first.bin";
        writeFileAt(first, 10);
        writeFileAt(base / "pip/a.whl", 10);
        writeFileAt(base / "pip/http/cache/b.bin", 10);
        writeFileAt(base / "log.txt", 10);
        const fs::path notes = home.writeText("Documents/notes" + std::to_string(n) + ".txt", "the user's notes");
        const fs::path second = c.mounted == Mounted::overFile ? base / "log.txt" : base / "pip";

        std::unique_ptr<TemporaryMount> mount;
        environment.checkpoint = [&](Cleaner::Checkpoint at, const fs::path &p) {
            if (at != Cleaner::Checkpoint::beforeRemoval || p != (c.atItsOwnRemoval ? second : first) || mount)
                return;
            switch (c.mounted) {
            case Mounted::overFolder:
                mount = std::make_unique<TemporaryMount>(second);
                break;
            case Mounted::insideFolder:
                mount = std::make_unique<TemporaryMount>(second / "http/cache");
                break;
            case Mounted::overFile:
                mount = std::make_unique<TemporaryMount>(notes, second);
                break;
            }
            if (mount->mounted() && c.mounted != Mounted::overFile)
                writeFileAt(c.mounted == Mounted::overFolder ? second / "in-the-mount"
                                                             : second / "http/cache/in-the-mount",
                            10);
        };
        const TreeSnapshot documentsBefore = snapshotTree(home / "Documents");
        const CleanResult result = run({item("c", CleanAction::remove({first, second}))});
        ASSERT_TRUE(mount);
        if (!mount->mounted())
            GTEST_SKIP() << "mounting is refused here";
        EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title c", changedSinceScan(second)}}));
        EXPECT_FALSE(fs::exists(first));
        // Nothing of the location, nor of what is mounted there, nor of the user's file, was touched.
        if (c.mounted == Mounted::overFolder)
            EXPECT_TRUE(fs::exists(second / "in-the-mount"));
        if (c.mounted == Mounted::insideFolder)
            EXPECT_TRUE(fs::exists(second / "http/cache/in-the-mount"));
        EXPECT_EQ(treeDifferences(documentsBefore, snapshotTree(home / "Documents")), std::vector<std::string>{});
        mount.reset();
        if (c.mounted == Mounted::overFile) {
            EXPECT_TRUE(fs::exists(second));
        } else {
            EXPECT_TRUE(fs::exists(second / "a.whl"));
            EXPECT_TRUE(fs::exists(second / "http/cache/b.bin"));
        }
    }
}

TEST_F(CleanerTest, AProtectedFolderMovedIntoALocationsPlaceDuringTheCleanIsRefused)
{
    for (const bool toTrash : {false, true}) {
        SCOPED_TRACE(toTrash ? "move to the Trash" : "delete");
        const fs::path base = home / (toTrash ? ".cache/trashed" : ".cache/deleted");
        const fs::path first = base / "first.bin";
        const fs::path second = base / "old";
        writeFileAt(first, 10);
        writeFileAt(second / "stale.bin", 10);
        home.writeText("Documents/thesis.tex", "chapter one");
        // While the first location is taken, another program moves ~/Documents where the second
        // one was.
        environment.checkpoint = [&](Cleaner::Checkpoint at, const fs::path &p) {
            if (p != first || at == Cleaner::Checkpoint::afterTrashMove)
                return;
            fs::remove_all(second);
            fs::rename(home / "Documents", second);
        };
        const CleanAction action = toTrash ? CleanAction::trash({first, second}) : CleanAction::remove({first, second});
        const CleanResult result = run({item("c", action)});

        EXPECT_EQ(result.failures,
                  (std::vector<Pair>{{"Title c", resolved(second) + " is protected and was left alone."}}));
        EXPECT_FALSE(fs::exists(first));
        EXPECT_TRUE(fs::exists(second / "thesis.tex"));
        fs::rename(second, home / "Documents");
    }
}
