// What a scan offered is what a clean takes: at the moment of the clean every location passes the
// rule the scan offered it by (HomeWay). A link or a mount that appeared since, on the way or in
// the location's place, makes the item fail as changed since the scan, and nothing is touched:
// not the user's files a link leads to, not the place's own files, not the Trash.
#include "CleanerFixture.h"

#include "app/clean/LocationFailure.h"
#include "platform/HomeWay.h"
#include "platform/MountPoint.h"
#include "platform/Trash.h"
#include "support/TemporaryMount.h"
#include "support/TreeSnapshot.h"

#include <memory>

namespace fs = std::filesystem;

using Pair = std::pair<std::string, std::string>;

class CleanerChangedSinceScan : public CleanerWayTest {};
INSTANTIATE_TEST_SUITE_P(Both, CleanerChangedSinceScan, ::testing::Bool(), OpenWay::name);

TEST_P(CleanerChangedSinceScan, ALinkOrAMountThatAppearedAfterTheScanFailsTheItemAndTouchesNothing)
{
    struct Case {
        const char *what;
        // Makes the change in the home `h` (outside it: `outside`); gives the mount it made, if any.
        std::function<std::unique_ptr<TemporaryMount>(const FixtureHome &h, const fs::path &outside)> change;
        // What the Space Map's move, which no scan offered, says after the location: a mount is
        // named as such, and so is a link in the location's place; a link on the way reads as a
        // change since the folder was listed.
        const char *spaceMapSays = " changed since the scan and was left alone.";
    };
    const char *isMountPoint = " is a mount point and was left alone.";
    const char *holdsMountPoint = " holds a mount point and was left alone.";
    const char *isLink = " is a symbolic link and was left alone.";
    const Case cases[] = {
        {"the folder replaced by a link inside the home",
         [&](const FixtureHome &h, const fs::path &) {
             swapForLink(h / ".cache/pip", h / "Documents/pip");
             return nullptr;
         },
         isLink},
        {"the folder replaced by a link outside the home",
         [&](const FixtureHome &h, const fs::path &outside) {
             swapForLink(h / ".cache/pip", outside / "pip");
             return nullptr;
         },
         isLink},
        {"a folder on the way replaced by a link",
         [&](const FixtureHome &h, const fs::path &) {
             // mv ~/.cache ~/.cache-old; ln -s Documents ~/.cache
             fs::rename(h / ".cache", h / ".cache-old");
             fs::create_directory_symlink("Documents", h / ".cache");
             return nullptr;
         }},
        {"a folder on the way replaced by a link outside the home",
         [&](const FixtureHome &h, const fs::path &outside) {
             swapForLink(h / ".cache", outside);
             return nullptr;
         }},
        {"a tmpfs mounted over the folder",
         [&](const FixtureHome &h, const fs::path &) {
             auto mount = std::make_unique<TemporaryMount>(h / ".cache/pip");
             if (mount->mounted())
                 writeFileAt(h / ".cache/pip/in-the-mount", 10);
             return mount;
         },
         isMountPoint},
        {"a folder of the user's bound over the folder",
         [&](const FixtureHome &h, const fs::path &) {
             return std::make_unique<TemporaryMount>(h / "Documents/pip", h / ".cache/pip");
         },
         isMountPoint},
        {"a tmpfs mounted inside the folder",
         [&](const FixtureHome &h, const fs::path &) {
             auto mount = std::make_unique<TemporaryMount>(h / ".cache/pip/wheels");
             if (mount->mounted())
                 writeFileAt(h / ".cache/pip/wheels/in-the-mount", 10);
             return mount;
         },
         holdsMountPoint},
    };
    struct Way {
        const char *what;
        bool toTrash;
        bool spaceMap; // the Space Map's Move to Trash, which takes a path as listed
    };
    const Way ways[] = {{"delete", false, false}, {"move to the Trash", true, false}, {"Space Map", true, true}};

    for (const Case &c : cases) {
        for (const Way &way : ways) {
            SCOPED_TRACE(std::string(c.what) + ", " + way.what);
            FixtureHome h;
            const fs::path outside = h.root() / "outside";
            h.writeFile(".cache/pip/wheels/a.whl", 10);
            h.writeFile(".cache/pip/http/b.bin", 10);
            h.writeFile("Documents/pip/thesis.tex", 10);
            h.writeFile("Documents/pip/wheels/draft.txt", 10);
            writeFileAt(outside / "pip/precious", 10);
            writeFileAt(outside / "pip/wheels/kept", 10);
            const fs::path location = h / ".cache/pip";
            // The scan offers it.
            ASSERT_TRUE(HomeWay::isPlain(location));

            const std::unique_ptr<TemporaryMount> mount = c.change(h, outside);
            if (mount && !mount->mounted())
                continue; // mounting is refused here: the links still make their cases

            const TreeSnapshot before = snapshotTree(h.root());

            if (way.spaceMap) {
                std::error_code error;
                EXPECT_FALSE(Trash::moveToTrash(location, error));
                EXPECT_EQ(Cleaner::unscannedLocationFailure(error, location).description(),
                          location.native() + c.spaceMapSays);
            } else {
                const CleanAction action =
                    way.toTrash ? CleanAction::trash({location}) : CleanAction::remove({location});
                const CleanResult result = run({item("pip", action)});
                EXPECT_TRUE(result.cleaned.empty());
                EXPECT_TRUE(result.trashed.empty());
                EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title pip", changedSinceScan(location)}}));
            }
            EXPECT_EQ(treeDifferences(before, snapshotTree(h.root())), std::vector<std::string>{});
        }
    }
}

// The private temporary folder is taken by the same rule, from $TMPDIR down; its entries are
// unrelated leftovers, so one that changed does not keep the others.
TEST_P(CleanerChangedSinceScan, TemporaryEntriesThatChangedSinceTheScanStayAndTheOthersStillGo)
{
    const fs::path temp = home.privateFolderBeside("private-tmp");
    writeFileAt(temp / "a.part", 10);
    writeFileAt(temp / "b-folder/part", 10);
    writeFileAt(temp / "c.part", 10);
    writeFileAt(temp / "d-folder/part", 10);
    const fs::path thesis = home.writeFile("Documents/thesis.tex", 10);
    ScopedEnvironment useTemp("TMPDIR", temp.native());
    const std::string mountInfo = MountPoint::currentMountInfo();
    for (const char *name : {"a.part", "b-folder", "c.part", "d-folder"})
        ASSERT_TRUE(HomeWay::isPlainBelow(temp, temp / name, mountInfo)) << name;

    // After the scan: the first entry becomes a link to a file of the user's, a tmpfs is mounted
    // over the last (where mounting is allowed).
    fs::remove(temp / "a.part");
    fs::create_symlink(thesis, temp / "a.part");
    const TemporaryMount mount(temp / "d-folder");
    const CleanResult result = run(
        {item("temp", CleanAction::remove({temp / "a.part", temp / "b-folder", temp / "c.part", temp / "d-folder"}))});

    EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title temp", changedSinceScan(temp / "a.part")}}));
    EXPECT_TRUE(result.cleaned.empty());
    EXPECT_TRUE(fs::is_symlink(temp / "a.part"));
    EXPECT_TRUE(fs::exists(thesis));
    EXPECT_FALSE(fs::exists(temp / "b-folder"));
    EXPECT_FALSE(fs::exists(temp / "c.part"));
    EXPECT_EQ(fs::exists(temp / "d-folder"), mount.mounted());
}
