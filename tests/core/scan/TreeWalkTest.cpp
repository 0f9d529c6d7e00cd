/*
 * Runs folder walks over small trees built in a temporary home and checks which entries come back
 * and with which facts. Most tests collect results through `regularFiles`; those that need links
 * or per-entry work pass a visitor to `forEachEntry`. That visitor may run on several threads at
 * once, so the tests gather into `tbb::combinable` and merge only after the walk has returned.
 * Each test builds its own `FixtureHome`, so none depends on another.
 */
#include "core/scan/TreeWalk.h"
#include "core/scan/Size.h"
#include "support/FixtureHome.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <tbb/combinable.h>

namespace fs = std::filesystem;

namespace {
// Paths are made relative by text alone, so links are not resolved. The set makes comparisons
// independent of the walk's order, but would also hide a file reported twice.
std::set<std::string> relativePaths(const FixtureHome &home, const std::vector<TreeWalk::File> &files)
{
    std::set<std::string> out;
    for (const auto &f : files)
        out.insert(f.path.lexically_relative(home.path()).native());
    return out;
}

void makeFixture(const FixtureHome &home)
{
    home.writeFile("root/a.txt", 1'000);
    home.writeFile("root/.hidden.txt", 1'000);
    home.writeFile("root/.dot/in-hidden-folder", 1'000);
    home.writeFile("root/Tool.app/Contents/exe", 1'000);
    home.writeFile("root/proj/node_modules/dep.js", 1'000);
    home.writeFile("root/proj/.git/objects/o", 1'000);
    home.writeFile("root/proj/src/main.c", 1'000);
    home.writeFile("root/Lib.photoslibrary/db", 1'000);
    // Points at a regular file, so a walk that followed links would count `a.txt` twice.
    home.symlink("root/link", home / "root/a.txt");
}
} // namespace

TEST(TreeWalk, OptionsChooseWhatIsVisited)
{
    FixtureHome home;
    makeFixture(home);

    // Default options keep hidden files, packages and `node_modules`: seven of the eight files.
    // Only the photo library's content is left out, and the link is not a regular file.
    EXPECT_EQ(relativePaths(home, TreeWalk::regularFiles(home / "root", {})),
              (std::set<std::string>{"root/a.txt", "root/.hidden.txt", "root/.dot/in-hidden-folder",
                                     "root/Tool.app/Contents/exe", "root/proj/node_modules/dep.js",
                                     "root/proj/.git/objects/o", "root/proj/src/main.c"}));

    TreeWalk::Options narrow;
    // Drops `.hidden.txt` and also everything below the hidden folders `.dot` and `.git`.
    narrow.hidden = false;
    narrow.packageContents = false;
    narrow.skippedFolderNames = {"node_modules"};
    EXPECT_EQ(relativePaths(home, TreeWalk::regularFiles(home / "root", narrow)),
              (std::set<std::string>{"root/a.txt", "root/proj/src/main.c"}));

    TreeWalk::Options everything;
    everything.privateData = true;
    // The seven default files plus `Lib.photoslibrary/db`; a count of 9 would mean the link was
    // taken as a file.
    EXPECT_EQ(TreeWalk::regularFiles(home / "root", everything).size(), 8u);
}

TEST(TreeWalk, ReportsLinksAsLinksAndFileFacts)
{
    FixtureHome home;
    const auto file = home.writeFile("root/data", 12'345);
    fs::create_hard_link(file, home / "root/data-again");
    home.symlink("root/link", home / "root/data");
    // Both hard-linked names share one inode, so this ages `data-again` too.
    ageBy(file, 40);

    tbb::combinable<std::vector<std::string>> links;
    TreeWalk::forEachEntry(home / "root", {}, [&](const TreeWalk::Entry &e) {
        if (e.isSymlink())
            links.local().push_back(e.path().native());
    });
    std::vector<std::string> all;
    links.combine_each([&](const auto &v) { all.insert(all.end(), v.begin(), v.end()); });
    // With a single link, the unspecified order in which the threads' lists are merged cannot
    // matter.
    EXPECT_EQ(all, std::vector<std::string>{(home / "root/link").native()});

    TreeWalk::Options withDates;
    withDates.dates = true;
    const auto files = TreeWalk::regularFiles(home / "root", withDates);
    // Two names of one inode are two results; telling them apart from separate files is left to
    // `device` and `inode`. Stops here on a wrong count, as the indexing below needs both.
    ASSERT_EQ(files.size(), 2u);
    // Relies on `data` being listed before `data-again`.
    EXPECT_EQ(files[0].path, file);
    EXPECT_EQ(files[0].size, 12'345);
    EXPECT_EQ(files[0].allocated, allocatedBytes(file));
    EXPECT_EQ(files[0].device, files[1].device);
    EXPECT_EQ(files[0].inode, files[1].inode);
    const auto age = std::chrono::system_clock::now() - files[0].modified;
    EXPECT_GT(age, std::chrono::hours(24 * 39));
    EXPECT_LT(age, std::chrono::hours(24 * 41));
}

TEST(TreeWalk, DatesCenturiesAheadStayAhead)
{
    // Year 2300: further from 1970 than the clock's nanoseconds can count.
    FixtureHome home;
    const auto file = home.writeFile("root/future", 10);
    // Access time first, then modification time. 10'413'792'000 s is about 1.04e19 ns, above the
    // signed 64-bit limit of about 9.22e18; a wrapped value would land before 1970 and make the
    // file look old.
    const struct timespec stamps[2] = {{10'413'792'000, 0}, {10'413'792'000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), stamps, AT_SYMLINK_NOFOLLOW), 0);

    TreeWalk::Options withDates;
    withDates.dates = true;
    const auto files = TreeWalk::regularFiles(home / "root", withDates);
    ASSERT_EQ(files.size(), 1u);
    const auto later = std::chrono::system_clock::now() + std::chrono::hours(24 * 365 * 50);
    EXPECT_GT(files[0].modified, later);
    EXPECT_GT(files[0].accessed, later);
}

TEST(TreeWalk, RootsThatAreNotFoldersVisitNothing)
{
    FixtureHome home;
    const auto file = home.writeFile("f", 10);
    // Leads to a folder that holds `f`, so following the link would give a non-empty result.
    const auto link = home.symlink("l", home.path());
    for (const fs::path &root : {file, link, home / "missing", fs::path()})
        EXPECT_TRUE(TreeWalk::regularFiles(root, {}).empty()) << root;
}

TEST(TreeWalk, AWalkMayStartAnotherFromItsVisitor)
{
    // A scan that measures something for each file it visits: the nested walk runs on the same
    // threads and must not disturb the listing in progress.
    FixtureHome home;
    for (int i = 0; i < 30; ++i)
        home.writeFile("outer/d" + std::to_string(i) + "/f", 1'000);
    for (int i = 0; i < 30; ++i)
        home.writeFile("inner/d" + std::to_string(i) + "/g", 2'000);
    // Measured before the outer walk starts, as the reference for every nested measurement.
    const std::int64_t inner = Scanner::size(home / "inner");
    tbb::combinable<int> visited;
    tbb::combinable<int> wrong;
    TreeWalk::forEachEntry(home / "outer", {}, [&](const TreeWalk::Entry &) {
        ++visited.local();
        if (Scanner::size(home / "inner") != inner)
            ++wrong.local();
    });
    // One visit for each `f`: the 30 `d` folders are not passed to the visitor.
    EXPECT_EQ(visited.combine(std::plus<>()), 30);
    // If no thread ever touched `wrong`, combining gives a value-initialized 0.
    EXPECT_EQ(wrong.combine(std::plus<>()), 0);
}
