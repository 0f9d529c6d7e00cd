/*
 * Exercises the duplicate scan from finding candidate files to the clean-up item that keeps one
 * copy and trashes the rest. The scan narrows files in stages: equal length, then equal digest of
 * a prefix, then equal digest of the whole file. CountingHasher is passed to the scan where a test
 * must see which reads were made or make one fail. Other tests fix which copy is kept, which paths
 * are left out and how freed space is counted. Where the age of a copy decides the result, pauses
 * separate the writes.
 */
#include "core/scan/DuplicateScan.h"
#include "core/scan/FileDates.h"
#include "core/scan/FileDigest.h"
#include "support/FixtureHome.h"
#include "support/SparseFile.h"
#include "support/TemporaryMount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Hashes for real and remembers every read: which file, and whether whole or a prefix.
class CountingHasher {
public:
    struct Read {
        std::string path;
        std::optional<std::int64_t> limit;
    };

    Scanner::FileHasher hasher()
    {
        // The function holds a pointer to this object, so the counter must outlive the scan that
        // uses it. A read is noted before the check for unreadable files, so failed reads count as
        // well.
        return [this](const fs::path &file, std::optional<std::int64_t> limit) {
            {
                // Lets several threads use the hasher at once. The inner block releases the lock
                // before the file is read, so the counter does not force the reads to wait for
                // each other.
                std::lock_guard lock(mutex_);
                reads_.push_back({file.native(), limit});
            }
            if (unreadable_.count(file.native()))
                return std::optional<std::string>();
            return Scanner::hash(file, limit);
        };
    }
    // Call this before the scan starts: the hasher looks into the set without taking the lock.
    void makeUnreadable(const fs::path &file) { unreadable_.insert(file.native()); }
    // Copies the list without the lock, so call it once the scan has returned; the same goes for
    // the two counts below.
    std::vector<Read> reads() const { return reads_; }
    int wholeReads(const fs::path &file) const
    {
        return static_cast<int>(std::count_if(
            reads_.begin(), reads_.end(), [&](const Read &read) { return read.path == file.native() && !read.limit; }));
    }
    // Counts prefix and whole reads together, so a file that goes through both stages gives 2.
    int readsOf(const fs::path &file) const
    {
        return static_cast<int>(
            std::count_if(reads_.begin(), reads_.end(), [&](const Read &read) { return read.path == file.native(); }));
    }

private:
    std::mutex mutex_;
    std::vector<Read> reads_;
    std::set<std::string> unreadable_;
};

// Writes one byte into an existing file, leaving the rest as it is.
void overwriteByte(const fs::path &file, off_t offset, char byte)
{
    // Opened without O_TRUNC, so the length stays the same and the file stays in its size group. A
    // failed ASSERT leaves only this helper, not the calling test.
    const int fd = ::open(file.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, &byte, 1, offset), 1);
    ::close(fd);
}

} // namespace

TEST(DuplicateScan, SizeFloorIsOneMillionBytes)
{
    // The floor is inclusive and applies to the length, not the disk space: with 4,096-byte
    // blocks, 999,999 bytes take 1,003,520 on disk and still do not count.
    const std::pair<std::int64_t, std::size_t> cases[] = {{999'999, 0}, {1'000'000, 1}, {1'000'001, 1}};
    for (const auto &[bytes, expected] : cases) {
        // A new home for each size keeps the files of the previous round out of the scan.
        FixtureHome home;
        home.writeFile("Downloads/a.bin", bytes);
        home.writeFile("Documents/b.bin", bytes);
        EXPECT_EQ(Scanner::scanDuplicates().size(), expected) << bytes;
    }
}

TEST(DuplicateScan, ReadsOnlyWhatEachStageNeeds)
{
    FixtureHome home;
    const auto unique = home.writeFile("Downloads/unique.bin", 3'000'000, 'u');
    // Same size, different first byte: only the prefixes are read.
    const auto headA = home.writeFile("Downloads/head-a.bin", 2'000'000, 'a');
    const auto headB = home.writeFile("Desktop/head-b.bin", 2'000'000, 'b');
    // Same size and prefix, different last byte: read whole, and still no set.
    const auto tailA = home.writeFile("Documents/tail-a.bin", 2'500'000, 't');
    const auto tailB = home.writeFile("Movies/tail-b.bin", 2'500'000, 't');
    overwriteByte(tailB, 2'499'999, 'z');
    // A byte just past the prefix differs: the prefix cannot tell them apart.
    const auto edgeA = home.writeFile("Music/edge-a.bin", 1'500'000, 'e');
    const auto edgeB = home.writeFile("Pictures/edge-b.bin", 1'500'000, 'e');
    // Offsets start at 0, so with a prefix of 65,536 bytes covering 0 to 65,535 this is the first
    // byte beyond it.
    overwriteByte(edgeB, Scanner::duplicatePrefixBytes, 'z');

    CountingHasher counter;
    EXPECT_TRUE(Scanner::scanDuplicates(counter.hasher()).empty());

    EXPECT_EQ(counter.readsOf(unique), 0);
    for (const auto &file : {headA, headB}) {
        // One read that is not a whole read means the prefix alone told the two apart.
        EXPECT_EQ(counter.readsOf(file), 1) << file;
        EXPECT_EQ(counter.wholeReads(file), 0) << file;
    }
    for (const auto &file : {tailA, tailB, edgeA, edgeB})
        EXPECT_EQ(counter.wholeReads(file), 1) << file;
    for (const auto &read : counter.reads()) {
        if (read.limit) {
            EXPECT_EQ(*read.limit, 65'536);
        }
    }
}

TEST(DuplicateScan, ThreeCopiesKeepTheOldest)
{
    FixtureHome home;
    // The oldest copy has the longest path and is found last, so only its date can choose it.
    const auto oldest = home.writeFile("Music/Albums/Live/Long folder name/a.mov", 10'000'000, 'm');
    // Gives the copies different creation dates; a tie would be settled by path length, and the
    // oldest has the longest path.
    pauseBetweenCreations();
    const auto middle = home.writeFile("Downloads/a.mov", 10'000'000, 'm');
    pauseBetweenCreations();
    const auto youngest = home.writeFile("Desktop/a.mov", 10'000'000, 'm');
    if (!Scanner::created(oldest))
        GTEST_SKIP() << "this file system records no creation dates";

    const auto items = Scanner::scanDuplicates();
    ASSERT_EQ(items.size(), 1u);
    const CleanupItem &item = items.front();
    EXPECT_EQ(item.id, "dup:" + oldest.native());
    EXPECT_EQ(item.category, Category::duplicates);
    EXPECT_EQ(item.title, "a.mov \u00D73");
    EXPECT_EQ(item.path, "~/Music/Albums/Live/Long folder name/a.mov");
    EXPECT_EQ(item.explanation, "3 identical copies. Keeps the oldest one, moves 2 to the Trash.");
    EXPECT_EQ(item.safety, Safety::review);
    // What the two copies moved to the Trash take on the disk.
    EXPECT_EQ(item.size, allocatedBytes(middle) + allocatedBytes(youngest));
    // The removed copies are listed by age, older first, and the details below follow the same
    // order after the kept one.
    EXPECT_EQ(item.action, CleanAction::trash({middle, youngest}));
    EXPECT_EQ(item.iconPath, oldest.native());
    EXPECT_FALSE(item.lastUsed);
    EXPECT_FALSE(item.isStale);
    EXPECT_EQ(item.details, (std::vector<std::string>{"Keep: ~/Music/Albums/Live/Long folder name/a.mov",
                                                      "Remove: ~/Downloads/a.mov", "Remove: ~/Desktop/a.mov"}));
}

TEST(DuplicateScan, KeepOrder)
{
    const Date day = Date{} + std::chrono::hours(24 * 20000);
    const Date later = day + std::chrono::seconds(1);
    struct Case {
        const char *name;
        std::vector<Scanner::KeptCopy> copies;
        std::vector<std::string> expected;
    };
    // Each copy is a path, a date and its place in the order found. The rules apply in turn: dated
    // before undated, older first, shorter path first, then found first. Length is counted in
    // characters: "/h/ééé" has 6 characters but 9 bytes, so it comes before "/h/abcd" with 7,
    // where a count of bytes would turn them round.
    const Case cases[] = {
        {"oldest first", {{"/h/aa", later, 0}, {"/h/bbbb", day, 1}}, {"/h/bbbb", "/h/aa"}},
        {"same date: shorter path", {{"/h/long-name", day, 0}, {"/h/short", day, 1}}, {"/h/short", "/h/long-name"}},
        {"characters, not bytes",
         {{"/h/\u00e9\u00e9\u00e9", day, 0}, {"/h/abcd", day, 1}},
         {"/h/\u00e9\u00e9\u00e9", "/h/abcd"}},
        {"full tie: found first", {{"/h/b", day, 1}, {"/h/a", day, 0}, {"/h/c", day, 2}}, {"/h/a", "/h/b", "/h/c"}},
        {"undated never kept over dated",
         {{"/h/x", std::nullopt, 0}, {"/h/much-longer-path", later, 1}},
         {"/h/much-longer-path", "/h/x"}},
        {"undated among themselves: shorter path",
         {{"/h/xyz", std::nullopt, 0}, {"/h/x", std::nullopt, 1}},
         {"/h/x", "/h/xyz"}},
    };
    for (const Case &c : cases) {
        auto copies = c.copies;
        Scanner::sortByKeepOrder(copies);
        std::vector<std::string> order;
        for (const auto &copy : copies)
            order.push_back(copy.path);
        EXPECT_EQ(order, c.expected) << c.name;
    }
}

TEST(DuplicateScan, TwoPathsToOneFileAreNeverASet)
{
    FixtureHome home;
    // A hard link in another root.
    const auto original = home.writeFile("Downloads/linked.bin", 2'000'000, 'h');
    home.mkdir("Documents");
    // Both names lead to the same data on disk, so removing one of them would free nothing.
    fs::create_hard_link(original, home / "Documents/linked.bin");
    // A root that is a link into another root: every file below it is reached twice.
    home.writeFile("Pictures/Camera/photo.raw", 3'000'000, 'p');
    home.symlink("Movies", home / "Pictures/Camera");
    EXPECT_TRUE(Scanner::scanDuplicates().empty());

    // A real copy next to the hard-linked pair: a set of two files, not three paths.
    home.writeFile("Music/copy.bin", 2'000'000, 'h');
    const auto items = Scanner::scanDuplicates();
    ASSERT_EQ(items.size(), 1u);
    // Three paths but two files: one is kept and one removed. Counting the hard link as a copy
    // would give two here.
    EXPECT_EQ(items.front().action.urls().size(), 1u);
    EXPECT_EQ(items.front().size, allocatedBytes(original));
}

TEST(DuplicateScan, HiddenPackagedAndArtifactFilesAreNeverLookedAt)
{
    FixtureHome home;
    const auto visible = home.writeFile("Documents/data.bin", 2'000'000, 'd');
    // Each has the length and content of the visible file, so if just one were considered the scan
    // would report a set.
    const fs::path ignored[] = {
        home.writeFile("Documents/.data.bin", 2'000'000, 'd'),
        home.writeFile("Documents/.cache/data.bin", 2'000'000, 'd'),
        home.writeFile("Documents/Tool.app/Contents/Resources/data.bin", 2'000'000, 'd'),
        home.writeFile("Pictures/Photos Library.photoslibrary/originals/data.bin", 2'000'000, 'd'),
        home.writeFile("Documents/web/node_modules/pkg/data.bin", 2'000'000, 'd'),
        home.writeFile("Documents/app/build/data.bin", 2'000'000, 'd'),
        home.writeFile("Documents/target", 2'000'000, 'd'), // a file with an artifact name is not considered either
    };
    CountingHasher counter;
    EXPECT_TRUE(Scanner::scanDuplicates(counter.hasher()).empty());
    EXPECT_TRUE(counter.reads().empty()); // the visible file is alone in its size

    // Asks for the candidates directly, as an empty scan result alone does not show that the
    // visible file was found.
    const auto candidates = Scanner::duplicateCandidates(Scanner::duplicateRoots());
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates.front().path, visible.native());
    (void)ignored;
}

TEST(DuplicateScan, LinksAreNotFiles)
{
    FixtureHome home;
    const auto target = home.writeFile("Documents/real.bin", 2'000'000, 'l');
    home.symlink("Desktop/link.bin", target);
    home.symlink("Downloads/folder-link", home / "Documents");
    EXPECT_TRUE(Scanner::scanDuplicates().empty());
}

TEST(DuplicateScan, AFileThatCannotBeReadJoinsNoSet)
{
    FixtureHome home;
    const auto a = home.writeFile("Downloads/a.bin", 1'200'000, 'r');
    const auto b = home.writeFile("Desktop/b.bin", 1'200'000, 'r');
    {
        CountingHasher counter;
        counter.makeUnreadable(b);
        EXPECT_TRUE(Scanner::scanDuplicates(counter.hasher()).empty());
        EXPECT_EQ(counter.wholeReads(a), 0); // nothing left to compare a with
    }
    // A second readable copy gives the first one a partner, so a set forms without the unreadable
    // file: one kept, one removed, hence the 2 in the title.
    const auto c = home.writeFile("Documents/c.bin", 1'200'000, 'r');
    CountingHasher counter;
    counter.makeUnreadable(b);
    const auto items = Scanner::scanDuplicates(counter.hasher());
    ASSERT_EQ(items.size(), 1u);
    const auto urls = items.front().action.urls();
    EXPECT_EQ(std::count(urls.begin(), urls.end(), b), 0);
    EXPECT_EQ(items.front().title, "a.bin \u00D72");
    (void)c;
}

TEST(DuplicateScan, SeveralSetsInOneScan)
{
    FixtureHome home;
    // The disk space of one copy serves as the unit. All five files have the same length, so only
    // content splits them: the pair removes one copy and frees one unit, the three copies remove
    // two and free two.
    const std::int64_t block = allocatedBytes(home.writeFile("Downloads/one.bin", 1'000'000, '1'));
    home.writeFile("Documents/one.bin", 1'000'000, '1');
    home.writeFile("Downloads/two.bin", 1'000'000, '2');
    home.writeFile("Documents/two.bin", 1'000'000, '2');
    home.writeFile("Documents/two-again.bin", 1'000'000, '2');
    const auto items = Scanner::scanDuplicates();
    ASSERT_EQ(items.size(), 2u);
    std::multiset<std::int64_t> sizes;
    for (const auto &item : items)
        sizes.insert(item.size);
    EXPECT_EQ(sizes, (std::multiset<std::int64_t>{block, 2 * block}));
}

TEST(DuplicateScan, EmptyHomeFindsNothing)
{
    FixtureHome home;
    EXPECT_TRUE(Scanner::scanDuplicates().empty());
}

namespace {
// Every copy of every set, the kept ones included, sorted.
std::vector<fs::path> allCopies(const std::vector<CleanupItem> &items)
{
    std::vector<fs::path> copies;
    for (const CleanupItem &item : items) {
        // The action's files leave out the kept copy, so it is taken from the icon path, which
        // holds its full path.
        copies.emplace_back(item.iconPath.value_or(""));
        for (const fs::path &removed : item.action.urls())
            copies.push_back(removed);
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}
} // namespace

TEST(DuplicateScan, OnlyFilesTheCleanCouldMoveAreCopies)
{
    FixtureHome home;
    // The oldest copy, on a Desktop linked out of the home: kept, it would have every copy in the
    // home moved to the Trash; removed, its move would fail half way through the set.
    writeFileAt(home.root() / "elsewhere/Desk/a.bin", 1'500'000, 'x');
    home.symlink("Desktop", home.root() / "elsewhere/Desk");
    pauseBetweenCreations();
    // Documents linked to a folder in the home is searched where it leads.
    const fs::path documents = home.writeFile("Stuff/Docs/a.bin", 1'500'000, 'x');
    home.symlink("Documents", home / "Stuff/Docs");
    const fs::path pictures = home.writeFile("Pictures/a.bin", 1'500'000, 'x');

    // Documents is a link, so its copy is expected under the resolved path in Stuff/Docs. Sorting
    // matches the order allCopies returns.
    std::vector<fs::path> expected{pictures, fs::canonical(documents)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(allCopies(Scanner::scanDuplicates()), expected);
}

TEST(DuplicateScan, NoCopyOnAnotherFileSystemMountedInTheHome)
{
    FixtureHome home;
    home.mkdir("Documents/ram");
    // The mount point must exist first, hence the folder above. Declared after home, the mount is
    // destroyed before it.
    const TemporaryMount ram(home / "Documents/ram");
    if (!ram.mounted())
        GTEST_SKIP() << "mounting is refused here";
    // The oldest copy lies on the tmpfs: kept, every copy on the home's disk would go.
    home.writeFile("Documents/ram/a.bin", 1'500'000, 'x');
    pauseBetweenCreations();
    const fs::path documents = home.writeFile("Documents/a.bin", 1'500'000, 'x');
    const fs::path downloads = home.writeFile("Downloads/a.bin", 1'500'000, 'x');

    std::vector<fs::path> expected{documents, downloads};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(allCopies(Scanner::scanDuplicates()), expected);
}

TEST(DuplicateScan, ACopyFreesTheBlocksItTakesNotItsLength)
{
    FixtureHome home;
    // Two disk images of 50,000,000 bytes each, of which only the first 1,000,000 are written.
    std::vector<fs::path> images;
    for (const char *name : {"Downloads/disk.img", "Documents/disk.img"}) {
        const fs::path image = home / name;
        // Sets the full length without storing data; the write below then fills only the first
        // 1,000,000 bytes. Equal length and content make the two images a set.
        writeSparse(image, 50'000'000);
        const std::string data(1'000'000, 'd');
        const int fd = ::open(image.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, data.data(), data.size(), 0), static_cast<ssize_t>(data.size()));
        ::close(fd);
        images.push_back(image);
    }
    // Without holes the blocks would match the length, and the last check could not hold.
    if (allocatedBytes(images[0]) >= 50'000'000)
        GTEST_SKIP() << "this file system keeps no holes";

    const auto items = Scanner::scanDuplicates();
    ASSERT_EQ(items.size(), 1u);
    const fs::path removed = items.front().action.urls().at(0);
    EXPECT_EQ(items.front().size, allocatedBytes(removed));
    // Leaves room for rounding up to blocks above the 1,000,000 bytes written, while a size taken
    // from the length, 50,000,000, would fail by far.
    EXPECT_LT(items.front().size, 2'000'000);
}
