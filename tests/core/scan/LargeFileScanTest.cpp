/*
 * Fills a fixture home with files of chosen size, name, age and place, then checks what the
 * large-file scan offers: single large files, installers in Downloads, and groups of old downloads
 * and old screenshots. Tests set the size limit and file times before they scan, since the scan
 * reads both from its surroundings. Some tests call the rule functions directly to pin exact
 * limits without touching the disk. The later tests cover folders that are skipped, result order
 * and folders reached through links.
 */
#include "core/scan/LargeFileScan.h"
#include "core/model/Preferences.h"
#include "core/scan/DuplicateScan.h"
#include "core/scan/LargeFileRules.h"
#include "support/FixtureHome.h"
#include "support/ItemIds.h"
#include "support/SparseFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new instance for each test, so every test gets its own home folder and,
// through SetUp, its own in-memory settings.
class LargeFileScan : public ::testing::Test {
protected:
    void SetUp() override
    {
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
        Preferences::registerDefaults();
    }
    // Swaps in another empty store so that a limit set by one test cannot reach tests outside this
    // fixture.
    void TearDown() override { Preferences::setStore(std::make_shared<MemorySettingsStore>()); }

    static void setLargeFileMB(std::int64_t mb) { Preferences::set(Preferences::Key::largeFileMB, mb); }

    // The pointer refers into the vector passed in, so that vector must outlive it and stay
    // unchanged. Null means no item has the id.
    static const CleanupItem *find(const std::vector<CleanupItem> &items, const std::string &id)
    {
        const auto it =
            std::find_if(items.begin(), items.end(), [&](const CleanupItem &item) { return item.id == id; });
        return it == items.end() ? nullptr : &*it;
    }

    FixtureHome home;
};

// A file of `bytes` logical bytes that takes (almost) nothing on disk.
} // namespace

TEST_F(LargeFileScan, LargeFileThresholdCountsBytesOnDisk)
{
    // One MB here is 1,000,000 bytes. With 4,096-byte blocks, 990,000 bytes take 242 blocks, or
    // 991,232 bytes, and stay below it; 999,500 bytes take 245 blocks, or 1,003,520, and pass it.
    setLargeFileMB(1);
    // Logical sizes below and above the threshold that land on the other side of it on disk.
    const auto under = home.writeFile("Documents/under.bin", 990'000);
    const auto over = home.writeFile("Documents/over.bin", 999'500);
    // The opposite case: far above the limit in length, yet with almost nothing allocated, so it
    // must not be offered.
    writeSparse(home / "Documents/sparse.bin", 50'000'000);
    // These two checks guard the premise. On a file system with another block size the test stops
    // here instead of failing later for an unclear reason.
    ASSERT_LT(allocatedBytes(under), 1'000'000);
    ASSERT_GE(allocatedBytes(over), 1'000'000);

    const auto items = Scanner::scanLargeFiles();
    EXPECT_EQ(ids(items), std::vector<std::string>{"file:" + over.native()});
    const CleanupItem &item = items.front();
    EXPECT_EQ(item.category, Category::largeFiles);
    EXPECT_EQ(item.title, "over.bin");
    EXPECT_EQ(item.path, "~/Documents/over.bin");
    EXPECT_EQ(item.explanation, "Large file. Move it to an external drive or the cloud if you still need it.");
    EXPECT_EQ(item.safety, Safety::review);
    EXPECT_EQ(item.size, allocatedBytes(over));
    EXPECT_EQ(item.action, CleanAction::trash({over}));
    EXPECT_EQ(item.iconPath, over.native());
    EXPECT_TRUE(item.lastUsed.has_value());
    EXPECT_FALSE(item.isStale);
    EXPECT_TRUE(item.details.empty());
}

TEST_F(LargeFileScan, ThresholdArithmetic)
{
    EXPECT_EQ(Scanner::largeFileThreshold(500), 500'000'000);
    EXPECT_EQ(Scanner::largeFileThreshold(0), 0);
    // Multiplying this value by 1,000,000 would overflow a signed 64-bit integer, so the result
    // has to stop at the maximum.
    EXPECT_EQ(Scanner::largeFileThreshold(std::numeric_limits<std::int64_t>::max() / 10),
              std::numeric_limits<std::int64_t>::max());
    // With 500 MB, 500,000,000 bytes on disk is large and one byte fewer is not.
    const Scanner::ExaminedFile exact{"/h/Documents/a.bin", 500'000'000, std::nullopt};
    // One byte under the limit; the pair shows that the limit itself counts as large.
    const Scanner::ExaminedFile below{"/h/Documents/a.bin", 499'999'999, std::nullopt};
    const auto threshold = Scanner::largeFileThreshold(500);
    EXPECT_EQ(Scanner::classify(exact, Scanner::LargeFileRoot::other, threshold, false, false),
              Scanner::LargeFileFind::item);
    EXPECT_EQ(Scanner::classify(below, Scanner::LargeFileRoot::other, threshold, false, false),
              Scanner::LargeFileFind::none);
}

TEST_F(LargeFileScan, InstallersInDownloads)
{
    // Nested in a subfolder and with an uppercase extension, so both the walk into subfolders and
    // the case-insensitive match are exercised. The same file under Documents gives nothing at the
    // default limit.
    const auto tool = home.writeFile("Downloads/apps/Tool.DMG", 25'000'000);
    home.writeFile("Documents/Tool.DMG", 25'000'000);
    const auto items = Scanner::scanLargeFiles();
    EXPECT_EQ(ids(items), std::vector<std::string>{"file:" + tool.native()});
    EXPECT_EQ(items.front().safety, Safety::safe);
    EXPECT_EQ(items.front().explanation, "Installer or app package. Not needed once the app is installed.");

    // Reaching the large-file size under Documents makes it a large file, not an installer.
    setLargeFileMB(20);
    // At 20 MB both files qualify. Downloads still comes first, so index 1 is the file in
    // Documents.
    const auto again = Scanner::scanLargeFiles();
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].safety, Safety::review);
    EXPECT_EQ(again[1].explanation, "Large file. Move it to an external drive or the cloud if you still need it.");
}

TEST_F(LargeFileScan, InstallerRule)
{
    using Scanner::LargeFileRoot;
    // The size limit is exclusive: 20,000,000 bytes fail and 20,000,001 pass. The name ".dmg"
    // counts as a stem with no extension in std::filesystem, and the Desktop row shows that the
    // root matters too.
    const struct {
        const char *path;
        std::int64_t size;
        LargeFileRoot root;
        bool expected;
    } cases[] = {
        {"/h/Downloads/a.dmg", 20'000'000, LargeFileRoot::downloads, false},
        {"/h/Downloads/a.dmg", 20'000'001, LargeFileRoot::downloads, true},
        {"/h/Downloads/a.PKG", 30'000'000, LargeFileRoot::downloads, true},
        {"/h/Downloads/x/a.ipa", 30'000'000, LargeFileRoot::downloads, true},
        {"/h/Downloads/a.aab", 30'000'000, LargeFileRoot::downloads, true},
        {"/h/Downloads/a.zip", 30'000'000, LargeFileRoot::downloads, false},
        {"/h/Downloads/.dmg", 30'000'000, LargeFileRoot::downloads, false},
        {"/h/Desktop/a.iso", 30'000'000, LargeFileRoot::desktop, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Scanner::isInstaller({c.path, c.size, std::nullopt}, c.root), c.expected) << c.path << " " << c.size;
}

TEST_F(LargeFileScan, ZipWithItsExtractedCopy)
{
    setLargeFileMB(1);
    // The folder to look for is the zip's name without its extension, so Photos.zip pairs with
    // Photos/.
    const auto zip = home.writeFile("Documents/Photos.zip", 2'000'000);
    const auto lone = home.writeFile("Documents/Other.ZIP", 2'000'000);
    home.mkdir("Documents/Photos");
    home.writeFile("Documents/Other.txt", 10); // not "Other": no extracted copy
    const auto items = Scanner::scanLargeFiles();
    ASSERT_NE(find(items, "file:" + zip.native()), nullptr);
    EXPECT_EQ(find(items, "file:" + zip.native())->explanation,
              "An extracted copy exists next to it (Photos/). You only need one of them.");
    EXPECT_EQ(find(items, "file:" + lone.native())->explanation,
              "Large file. Move it to an external drive or the cloud if you still need it.");

    // The extracted copy changes only the explanation; it does not make a 2 MB zip large under a
    // limit of 1,000 MB.
    setLargeFileMB(1000); // below the threshold the zip is no item at all
    EXPECT_TRUE(Scanner::scanLargeFiles().empty());
}

TEST_F(LargeFileScan, OldDownloadsGroup)
{
    // Summed from allocated bytes, because the group reports space on disk rather than file
    // lengths.
    std::int64_t total = 0;
    std::vector<fs::path> files;
    for (int i = 1; i <= 6; ++i) {
        files.push_back(home.writeFile("Downloads/file" + std::to_string(i) + ".bin", 3'000'000));
        ageBy(files.back(), 100);
        total += allocatedBytes(files.back());
    }
    const auto empty = home.writeFile("Downloads/empty.txt", 0);
    // Aged like the others, so that only its emptiness can keep it out of the group.
    ageBy(empty, 100);
    home.writeFile("Downloads/recent.bin", 3'000'000);

    const auto items = Scanner::scanLargeFiles();
    ASSERT_EQ(items.size(), 1u);
    const CleanupItem &group = items.front();
    EXPECT_EQ(group.id, "old-downloads");
    EXPECT_EQ(group.title, "Downloads not opened in 3+ months");
    EXPECT_EQ(group.path, "~/Downloads");
    EXPECT_EQ(group.explanation, "6 files you downloaded and never went back to.");
    EXPECT_EQ(group.safety, Safety::review);
    EXPECT_EQ(group.size, total);
    EXPECT_EQ(group.action.urls().size(), 6u); // the empty file never joins
    EXPECT_EQ(group.iconPath, (home / "Downloads").native());
    // Four lines for files and one for the rest: 6 - 4 gives "+ 2 more".
    ASSERT_EQ(group.details.size(), 5u);
    EXPECT_EQ(group.details[4], "+ 2 more");
    EXPECT_FALSE(group.lastUsed);
    EXPECT_FALSE(group.isStale);
}

TEST_F(LargeFileScan, SmallOldDownloadsGiveNothing)
{
    // Three old files of 3 MB come to about 9 MB, too little for a group. The next test gets a
    // group from one 12 MB file, so the total decides, not the number of files.
    for (int i = 1; i <= 3; ++i)
        ageBy(home.writeFile("Downloads/file" + std::to_string(i) + ".bin", 3'000'000), 100);
    EXPECT_TRUE(Scanner::scanLargeFiles().empty());
}

TEST_F(LargeFileScan, OldByTheLaterOfAccessAndModification)
{
    const auto now = std::chrono::system_clock::now();
    const auto old = now - std::chrono::hours(24 * 100);
    const auto readLately = home.writeFile("Downloads/read.bin", 12'000'000);
    // The access time comes first and the modification time second. Here the file was read now but
    // last changed 100 days ago.
    setTimes(readLately, now, old);
    const auto changedLately = home.writeFile("Downloads/changed.bin", 12'000'000);
    setTimes(changedLately, old, now);
    EXPECT_TRUE(Scanner::scanLargeFiles().empty());

    // With both times old this file joins, while the recently changed one still stays out.
    setTimes(readLately, old, old);
    const auto items = Scanner::scanLargeFiles();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().action, CleanAction::trash({readLately}));
}

TEST_F(LargeFileScan, AgeBoundary)
{
    const Date now = std::chrono::system_clock::now();
    // 90 days are 7,776,000 seconds. A file exactly that old is not yet old; one second more makes
    // it so, and an unknown date never does.
    const auto limit = std::chrono::seconds(90 * 86'400);
    EXPECT_FALSE(Scanner::isOld(now - limit, 90, now));
    EXPECT_TRUE(Scanner::isOld(now - limit - std::chrono::seconds(1), 90, now));
    EXPECT_FALSE(Scanner::isOld(std::nullopt, 90, now));
    // The later of the two dates wins, a single known date stands alone, and two unknown dates
    // give none.
    EXPECT_EQ(Scanner::lastUsedOf(std::nullopt, now), now);
    EXPECT_EQ(Scanner::lastUsedOf(now - limit, std::nullopt), now - limit);
    EXPECT_EQ(Scanner::lastUsedOf(now - limit, now), now);
    EXPECT_EQ(Scanner::lastUsedOf(std::nullopt, std::nullopt), std::nullopt);
}

TEST_F(LargeFileScan, OldScreenshotsGroup)
{
    const fs::path shots[] = {
        home.writeFile("Desktop/Screenshot 2024-01-01 at 10.00.00.png", 3'000'000),
        home.writeFile("Desktop/Shots/Screen Recording 2024-01-01.mov", 3'000'000),
        home.writeFile("Desktop/Screenshot empty.png", 0),
    };
    // The lowercase name must not match. It is aged below, so its age cannot be what leaves it
    // out.
    const auto notAShot = home.writeFile("Desktop/screenshot 1.png", 3'000'000);
    const auto recent = home.writeFile("Desktop/Screenshot new.png", 3'000'000);
    for (const auto &shot : shots)
        ageBy(shot, 100);
    ageBy(notAShot, 100);

    const auto items = Scanner::scanLargeFiles();
    ASSERT_EQ(items.size(), 1u);
    const CleanupItem &group = items.front();
    EXPECT_EQ(group.id, "old-screenshots");
    EXPECT_EQ(group.title, "Old screenshots & recordings");
    EXPECT_EQ(group.path, "~/Desktop");
    EXPECT_EQ(group.explanation, "3 screenshots on your Desktop older than 3 months.");
    EXPECT_EQ(group.size, allocatedBytes(shots[0]) + allocatedBytes(shots[1]));
    // The empty screenshot is counted and removed with the others, unlike an empty file in the
    // downloads group.
    EXPECT_EQ(group.action.urls().size(), 3u);
    EXPECT_FALSE(group.iconPath);
    EXPECT_TRUE(group.details.empty());
    (void)recent;
}

TEST_F(LargeFileScan, FoldersNeverEntered)
{
    setLargeFileMB(1);
    home.writeFile("Documents/repo/.git/objects/pack/big.pack", 2'000'000);
    home.writeFile("Documents/web/node_modules/big.bin", 2'000'000);
    home.writeFile("Movies/Editor.app/Contents/big.bin", 2'000'000);
    // A leading dot alone does not stop the walk, for folders or files; the three folders above
    // are skipped for what they are.
    const auto hidden = home.writeFile("Documents/.hidden/.big.bin", 2'000'000);
    EXPECT_EQ(ids(Scanner::scanLargeFiles()), std::vector<std::string>{"file:" + hidden.native()});
}

TEST_F(LargeFileScan, ItemsInRootOrderThenTheGroups)
{
    // At 5 MB the old downloads of 3 MB and screenshots of 4 MB are too small to be items of their
    // own, so they can only appear in their groups.
    setLargeFileMB(5);
    // Created in a different order from the one expected, so creation order cannot produce the
    // right result by chance.
    const auto music = home.writeFile("Music/a.wav", 6'000'000);
    const auto downloads = home.writeFile("Downloads/b.iso", 25'000'000);
    const auto documents = home.writeFile("Documents/c.mov", 6'000'000);
    for (int i = 0; i < 5; ++i)
        ageBy(home.writeFile("Downloads/old" + std::to_string(i), 3'000'000), 100);
    ageBy(home.writeFile("Desktop/Screenshot 1.png", 4'000'000), 100);
    ageBy(home.writeFile("Desktop/Screenshot 2.png", 4'000'000), 100);
    // An old installer is an item of its own, never a group member.
    ageBy(downloads, 100);

    const auto items = Scanner::scanLargeFiles();
    EXPECT_EQ(ids(items), (std::vector<std::string>{"file:" + downloads.native(), "file:" + documents.native(),
                                                    "file:" + music.native(), "old-downloads", "old-screenshots"}));
    EXPECT_TRUE(items[0].isStale);
    // Five members although six old files lie in Downloads: the aged installer is left out and not
    // offered twice.
    EXPECT_EQ(items[3].action.urls().size(), 5u);
}

TEST_F(LargeFileScan, ASecondScanAfterTheDuplicateScanFindsTheSameOldDownloads)
{
    // Identical old downloads: the duplicate scan reads them whole.
    for (int i = 0; i < 4; ++i)
        ageBy(home.writeFile("Downloads/copy" + std::to_string(i) + ".bin", 4'000'000, 'c'), 120);
    // Reading a file can renew its access time, and age goes by the later of access and
    // modification. If the duplicate scan left new access times behind, these files would look
    // recently used and the second scan would lose the group.
    const auto first = Scanner::scanLargeFiles();
    ASSERT_EQ(ids(first), std::vector<std::string>{"old-downloads"});
    ASSERT_EQ(Scanner::scanDuplicates().size(), 1u);
    // Compares whole items, so a change in size, details or action would show as well as a missing
    // group.
    EXPECT_EQ(Scanner::scanLargeFiles(), first);
}

TEST_F(LargeFileScan, ADownloadsFolderLinkedElsewhereKeepsItsRules)
{
    const auto installer = home.writeFile("disk/Incoming/Tool.dmg", 25'000'000);
    // The link's target is still inside the home, unlike in the next test, so its files remain on
    // offer.
    home.symlink("Downloads", home / "disk/Incoming");
    const auto items = Scanner::scanLargeFiles();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().safety, Safety::safe);
    // The action holds the real path with links resolved, not the one that goes through Downloads.
    EXPECT_EQ(items.front().action, CleanAction::trash({fs::canonical(installer)}));
}

TEST_F(LargeFileScan, APersonalFolderLinkedOutOfTheHomeOffersNothing)
{
    // A clean reaches what it moves from the home folder without following a link, so it could
    // take none of these.
    setLargeFileMB(1);
    // The root lies above the home folder, so everything written under "elsewhere" is outside the
    // home.
    const fs::path desk = home.root() / "elsewhere/Desk";
    writeFileAt(desk / "movie.mkv", 2'000'000);
    writeFileAt(desk / "Screenshot 1.png", 6'000'000);
    ageBy(desk / "Screenshot 1.png", 120);
    home.symlink("Desktop", desk);
    // Big enough to count as an installer, and the files above pass the 1 MB limit, so only their
    // place outside the home can exclude them.
    writeFileAt(home.root() / "elsewhere/Get/Tool.dmg", 25'000'000);
    home.symlink("Downloads", home.root() / "elsewhere/Get");
    EXPECT_EQ(ids(Scanner::scanLargeFiles()), std::vector<std::string>{});
}

TEST_F(LargeFileScan, AFileReachedThroughTwoRootsIsOfferedOnce)
{
    // The Desktop kept inside Documents: both walks reach the same files.
    setLargeFileMB(1);
    const auto big = home.writeFile("Documents/Desk/big.mov", 2'000'000);
    const auto shot = home.writeFile("Documents/Desk/Screenshot 1.png", 6'000'000);
    home.symlink("Desktop", home / "Documents/Desk");
    const auto items = Scanner::scanLargeFiles();
    // Each file appears once, under its real path in Documents and not under the Desktop link.
    EXPECT_EQ(ids(items), (std::vector<std::string>{"file:" + shot.native(), "file:" + big.native()}));
}
