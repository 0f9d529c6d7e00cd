#include "core/scan/ProjectScan.h"
#include "core/model/Preferences.h"
#include "core/scan/ProjectItem.h"
#include "core/scan/ProjectRootPlace.h"
#include "core/scan/ProjectWalk.h"
#include "core/scan/Size.h"
#include "platform/HomeWay.h"
#include "platform/MountPoint.h"
#include "support/FixtureHome.h"
#include "support/TemporaryMount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class ProjectScanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
        Preferences::registerDefaults();
    }
    void TearDown() override { Preferences::setStore(std::make_shared<MemorySettingsStore>()); }

    // The artifact folders the walk of `root` finds, relative to the root, in walk order.
    // Nothing is measured, so the tests of the walk need no large files.
    static std::vector<std::string> hits(const fs::path &root)
    {
        std::vector<std::string> found;
        const auto items = Scanner::ProjectWalk::run(root, [](const Scanner::ProjectHit &hit) {
            CleanupItem item;
            item.id = hit.folder.native();
            item.title = hit.rule->folder;
            return item;
        });
        for (const CleanupItem &item : items)
            found.push_back(fs::path(item.id).lexically_relative(root).native());
        return found;
    }

    static std::set<std::string> sorted(const std::vector<std::string> &list) { return {list.begin(), list.end()}; }

    // A project folder with a marker file beside an artifact folder that holds `bytes` of data.
    void project(const fs::path &folder, const std::string &marker, const std::string &artifact,
                 std::int64_t bytes = 1) const
    {
        home.writeText(folder / marker, "{}");
        home.writeFile(folder / artifact / "data.bin", bytes);
    }

    static std::vector<std::string> ids(const std::vector<CleanupItem> &items)
    {
        std::vector<std::string> out;
        for (const CleanupItem &item : items)
            out.push_back(item.id);
        return out;
    }

    FixtureHome home;
    // Just over the size floor once allocated on disk.
    static constexpr std::int64_t large = 5'100'000;
};

} // namespace

TEST_F(ProjectScanTest, MarkersDecideWhatCounts)
{
    project("code/web-shop", "package.json", "node_modules");
    project("code/engine", "CMakeLists.txt", "build");
    project("code/site", "package.json", "build"); // a package.json alone does not make build output
    project("code/flutter-app", "pubspec.yaml", "build");
    home.mkdir("code/ios-app/MyApp.xcodeproj");
    home.writeFile("code/ios-app/DerivedData/x", 1);
    project("code/rusty", "Cargo.toml", "target");
    project("code/turbo-only", "turbo.json", ".turbo");
    home.writeFile("code/orphan/node_modules/left-pad/index.js", 10); // no package.json beside it
    home.writeText("code/orphan/node_modules/left-pad/package.json", "{}");
    home.writeFile("code/orphan/node_modules/left-pad/node_modules/x/y", 10);
    home.writeText("code/not-a-dir/package.json", "{}");
    home.writeText("code/not-a-dir/node_modules", "a file, not a folder");

    EXPECT_EQ(sorted(hits(home / "code")),
              (std::set<std::string>{"web-shop/node_modules", "engine/build", "flutter-app/build",
                                     "ios-app/DerivedData", "rusty/target", "turbo-only/.turbo"}));
}

TEST_F(ProjectScanTest, FoldersThatAreNeverEntered)
{
    // An artifact folder is never entered: the copy nested in it is not a second find.
    project("r/app1", "package.json", "node_modules");
    project("r/app1/node_modules/dep", "package.json", "node_modules");
    // Nor are version-control folders (even directly inside the root, where hidden folders are
    // walked), packages and links.
    project("r/.git/modules/lib", "package.json", "node_modules");
    project("r/Tool.app/Contents/Resources/web", "package.json", "node_modules");
    project("elsewhere/real", "package.json", "node_modules");
    home.writeText("r/linked/package.json", "{}");
    home.symlink("r/linked/node_modules", home / "elsewhere/real/node_modules");
    home.symlink("r/folder-link", home / "elsewhere");
    // Hidden folders: walked directly inside the root only, but a hidden artifact is found anywhere.
    project("r/.hidden-top/proj", "package.json", "node_modules");
    project("r/a/.hidden-deep/proj", "package.json", "node_modules");
    project("r/a/b/next-site", "package.json", ".next");

    EXPECT_EQ(sorted(hits(home / "r")),
              (std::set<std::string>{"app1/node_modules", ".hidden-top/proj/node_modules", "a/b/next-site/.next"}));
}

TEST_F(ProjectScanTest, DepthLimitFindsArtifactsEightLevelsDown)
{
    // The project folder 7 levels below the root: its artifact at level 8 is found.
    project("root/1/2/3/4/5/6/7", "Cargo.toml", "target");
    // One level deeper is not.
    project("root/a/2/3/4/5/6/7/8", "Cargo.toml", "target");
    // And a project directly inside the root.
    project("root/shallow", "Cargo.toml", "target");

    EXPECT_EQ(sorted(hits(home / "root")), (std::set<std::string>{"1/2/3/4/5/6/7/target", "shallow/target"}));
}

TEST_F(ProjectScanTest, HitsComeInDepthFirstListingOrderDespiteTheFanOut)
{
    for (int p = 0; p < 30; ++p) {
        for (int s = 0; s < 3; ++s)
            project("many/p" + std::to_string(p) + "/s" + std::to_string(s), "package.json", "node_modules");
        project("many/p" + std::to_string(p), "Cargo.toml", "target");
    }
    // The order a serial depth-first walk in listing order gives.
    std::vector<std::string> expected;
    std::function<void(const fs::path &)> visit = [&](const fs::path &folder) {
        for (const auto &entry : fs::directory_iterator(folder)) {
            if (!entry.is_directory() || entry.is_symlink())
                continue;
            const std::string name = entry.path().filename();
            if (name == "node_modules" || name == "target")
                expected.push_back(entry.path().lexically_relative(home / "many"));
            else
                visit(entry.path());
        }
    };
    visit(home / "many");

    ASSERT_EQ(expected.size(), 120u);
    for (int run = 0; run < 5; ++run)
        EXPECT_EQ(hits(home / "many"), expected);
}

TEST_F(ProjectScanTest, SizeFloorIsMeasuredOnDisk)
{
    // Grow each folder in steps finer than a block until its measured size crosses the floor,
    // keeping the last size at or below it and the first above it.
    const fs::path under = home / "p/under";
    const fs::path over = home / "p/over";
    home.writeText("p/under/package.json", "{}");
    home.writeText("p/over/package.json", "{}");
    std::int64_t bytes = 4'900'000;
    home.writeFile("p/under/node_modules/blob", bytes);
    while (Scanner::size(under / "node_modules") <= 5'000'000) {
        bytes += 512;
        home.writeFile("p/under/node_modules/blob", bytes);
    }
    home.writeFile("p/over/node_modules/blob", bytes);
    bytes -= 512;
    home.writeFile("p/under/node_modules/blob", bytes);
    const std::int64_t underSize = Scanner::size(under / "node_modules");
    const std::int64_t overSize = Scanner::size(over / "node_modules");
    ASSERT_LE(underSize, 5'000'000);
    ASSERT_GT(overSize, 5'000'000);

    const auto items = Scanner::scanProjects({home / "p"});
    ASSERT_EQ(ids(items), std::vector<std::string>{"project:" + (over / "node_modules").native()});
    EXPECT_EQ(items[0].size, overSize);
}

TEST_F(ProjectScanTest, ItemFieldsAndTheDisplayNameOfANestedTarget)
{
    project("code/shop/android/app", "build.gradle", "build", large);
    const auto items = Scanner::scanProjects({home / "code"});
    ASSERT_EQ(items.size(), 1u);
    const CleanupItem &item = items[0];
    const fs::path folder = home / "code/shop/android/app/build";
    EXPECT_EQ(item.id, "project:" + folder.native());
    EXPECT_EQ(item.category, Category::projects);
    EXPECT_EQ(item.title, "build \u2014 shop (android/app)");
    EXPECT_EQ(item.path, "~/code/shop/android/app/build");
    EXPECT_EQ(item.explanation, "Recreated by your next build.");
    EXPECT_EQ(item.safety, Safety::safe);
    EXPECT_EQ(item.size, Scanner::size(folder));
    EXPECT_EQ(item.action, CleanAction::remove({folder}));
    EXPECT_TRUE(item.lastUsed.has_value());
    EXPECT_FALSE(item.isStale);
    EXPECT_FALSE(item.blockingApp || item.iconPath);
    EXPECT_TRUE(item.details.empty());
}

TEST_F(ProjectScanTest, DisplayNameClimbsGenericNamesAndStopsAtHome)
{
    EXPECT_EQ(Scanner::projectDisplayName(home / "code/shop/android/app"), "shop (android/app)");
    EXPECT_EQ(Scanner::projectDisplayName(home / "code/shop/Web/App"), "shop (Web/App)");
    EXPECT_EQ(Scanner::projectDisplayName(home / "code/shop"), "shop");
    EXPECT_EQ(Scanner::projectDisplayName("/srv/ios"), "srv (ios)");

    // A home folder with a generic name ends the climb all the same.
    const fs::path genericHome = home.root() / "App";
    fs::create_directories(genericHome / "android");
    setenv("HOME", genericHome.c_str(), 1);
    EXPECT_EQ(Scanner::projectDisplayName(genericHome / "android"), "App (android)");
    EXPECT_EQ(Scanner::projectDisplayName(genericHome), "App");
    setenv("HOME", home.path().c_str(), 1);
}

TEST_F(ProjectScanTest, StalenessFollowsTheSettingAndTheNewestOtherEntry)
{
    const auto now = std::chrono::system_clock::now();
    const fs::path old = home / "code/old";
    project("code/old", "package.json", "node_modules", large);
    home.mkdir("code/old/src");
    home.writeText("code/old/src/new.js", "changed today, inside a folder: does not count");
    home.writeText("code/old/.DS_Store", "ignored");
    setTimes(old / "package.json", now - 40 * 24h, now - 40 * 24h);
    setTimes(old / "src", now - 31 * 24h, now - 31 * 24h);
    // The artifact folder's own date is never the project's.
    setTimes(old / "node_modules", now, now);

    const auto lastUsed = Scanner::projectLastUsed(old, "node_modules");
    ASSERT_TRUE(lastUsed.has_value());
    EXPECT_LT(std::chrono::abs(*lastUsed - (now - 31 * 24h)), 1s);

    auto items = Scanner::scanProjects({home / "code"});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].isStale);

    Preferences::set(Preferences::Key::staleProjectDays, std::int64_t{60});
    items = Scanner::scanProjects({home / "code"});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FALSE(items[0].isStale);
}

TEST_F(ProjectScanTest, StaleOnlyStrictlyPastTheThreshold)
{
    const auto lastUsed = std::chrono::system_clock::now();
    EXPECT_FALSE(Scanner::isStaleProject(lastUsed, 30, lastUsed + 2'592'000s));
    EXPECT_TRUE(Scanner::isStaleProject(lastUsed, 30, lastUsed + 2'592'001s));
    EXPECT_TRUE(Scanner::isStaleProject(lastUsed, 30, lastUsed + 31 * 24h));
    EXPECT_FALSE(Scanner::isStaleProject(lastUsed, 30, lastUsed + 29 * 24h));
    // An absurd setting neither overflows nor marks anything stale.
    EXPECT_FALSE(Scanner::isStaleProject(lastUsed, INT64_MAX, lastUsed + 100 * 365 * 24h));
}

TEST_F(ProjectScanTest, AFileDatedCenturiesAheadKeepsTheProjectFresh)
{
    // Year 2300: further from 1970 than the clock's nanoseconds can count.
    project("code/future", "package.json", "node_modules");
    const struct timespec stamps[2] = {{10'413'792'000, 0}, {10'413'792'000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (home / "code/future/package.json").c_str(), stamps, AT_SYMLINK_NOFOLLOW), 0);

    const auto &rules = Rules::artifacts();
    const Scanner::ProjectHit hit{home / "code/future/node_modules", &rules.front()};
    const auto now = std::chrono::system_clock::now();
    const CleanupItem item = Scanner::artifactItem(hit, 30, now);
    ASSERT_TRUE(item.lastUsed.has_value());
    EXPECT_GT(*item.lastUsed, now + 50 * 365 * 24h);
    EXPECT_FALSE(item.isStale);
}

TEST_F(ProjectScanTest, ProjectWithNothingButTheArtifactHasNoDateAndIsNeverStale)
{
    home.writeText("code/bare/.DS_Store", "x");
    home.writeFile("code/bare/DerivedData/blob", 1);
    const auto &rules = Rules::artifacts();
    const auto rule = std::find_if(rules.begin(), rules.end(), [](const auto &r) { return r.folder == "DerivedData"; });
    ASSERT_NE(rule, rules.end());
    const Scanner::ProjectHit hit{home / "code/bare/DerivedData", &*rule};
    const CleanupItem item = Scanner::artifactItem(hit, 0, std::chrono::system_clock::now() + 1000 * 24h);
    EXPECT_FALSE(item.lastUsed.has_value());
    EXPECT_FALSE(item.isStale);
    EXPECT_EQ(item.title, "DerivedData \u2014 bare");
}

TEST_F(ProjectScanTest, DuplicateAndNestedRootsAreWalkedOnce)
{
    project("code/shop", "package.json", "node_modules", large);
    project("code/shop/tools/gen", "Cargo.toml", "target", large);
    home.symlink("code-link", home / "code");
    const fs::path code = home / "code";

    const auto items = Scanner::scanProjects(
        {code, home.path().native() + "/code/", home / "code-link", code / "shop", home / "code/shop/../shop/tools"});
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(sorted(ids(items)), (std::set<std::string>{"project:" + (code / "shop/node_modules").native(),
                                                         "project:" + (code / "shop/tools/gen/target").native()}));

    // The first of equal roots stays, in its written form; a root inside another stays too, and
    // the outer walk is told where it will meet it.
    using Root = Scanner::ProjectRoot;
    EXPECT_EQ(Scanner::distinctProjectRoots({code / "shop", code}),
              (std::vector<Root>{{code / "shop", {}}, {code, {code / "shop"}}}));
    EXPECT_EQ(Scanner::distinctProjectRoots({home / "code-link", code}), (std::vector<Root>{{home / "code-link", {}}}));
    EXPECT_EQ(Scanner::distinctProjectRoots({home / "code-link", code / "shop"}),
              (std::vector<Root>{{home / "code-link", {home / "code-link/shop"}}, {code / "shop", {}}}));
    EXPECT_EQ(Scanner::distinctProjectRoots({"relative/code", code / "missing", home / "codex"}),
              (std::vector<Root>{{code / "missing", {}}, {home / "codex", {}}}));
}

// A root the user chose may be a link into the home folder. A clean follows no link, so what
// the root offers is named where it lies: what the scan checked is what the clean takes.
TEST_F(ProjectScanTest, ARootThatIsALinkOffersItsFindsWhereTheyLie)
{
    project("real/code/shop", "package.json", "node_modules", large);
    home.symlink("code-link", home / "real/code");
    const auto items = Scanner::scanProjects({home / "code-link"});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].action, CleanAction::remove({fs::canonical(home / "real/code/shop/node_modules")}));
    EXPECT_TRUE(HomeWay::isPlain(items[0].action.urls().front()));
}

// A clean takes only what it reaches from the home folder down, with no link or mount point on
// the way: a root a clean would refuse everything of offers nothing, and says why.
TEST_F(ProjectScanTest, ARootACleanWouldRefuseOffersNothing)
{
    using Place = Scanner::ProjectRootPlace;
    const fs::path outside = home.root() / "srv/code";
    writeFileAt(outside / "shop/package.json", 2);
    writeFileAt(outside / "shop/node_modules/data.bin", large);
    home.symlink("code-out", outside);
    project("code/app", "package.json", "node_modules", large);
    const fs::path app = home / "code/app/node_modules";

    struct Case {
        const char *what;
        fs::path root;
        Place place;
        std::vector<fs::path> offered;
    };
    const Case cases[] = {
        {"outside the home", outside, Place::outsideHome, {}},
        {"a link from the home to outside", home / "code-out", Place::outsideHome, {}},
        {"a folder below that link", home / "code-out/shop", Place::outsideHome, {}},
        {"missing, below that link", home / "code-out/none", Place::outsideHome, {}},
        {"in the home", home / "code", Place::home, {app}},
        {"missing, in the home", home / "none", Place::home, {}},
        {"the home itself", home.path(), Place::home, {app}},
        // Walked, but only its finds inside the home folder are offered.
        {"holding the home", home.root(), Place::holdsHome, {app}},
    };
    const std::string mountInfo = MountPoint::currentMountInfo();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Scanner::projectRootPlace(c.root, mountInfo), c.place);
        std::vector<fs::path> offered;
        for (const CleanupItem &item : Scanner::scanProjects({c.root})) {
            const std::vector<fs::path> urls = item.action.urls();
            offered.insert(offered.end(), urls.begin(), urls.end());
        }
        EXPECT_EQ(offered, c.offered);
    }
    // A refused root beside a good one takes nothing from it.
    EXPECT_EQ(ids(Scanner::scanProjects({outside, home / "code-out", home / "code"})),
              std::vector<std::string>{"project:" + app.native()});

    // A root that is a mount point, or lies below one, is on another file system.
    home.mkdir("mounted");
    const TemporaryMount mount(outside, home / "mounted");
    if (!mount.mounted())
        return;
    for (const fs::path &root : {home / "mounted", home / "mounted/shop"}) {
        SCOPED_TRACE(root);
        EXPECT_EQ(Scanner::projectRootPlace(root, MountPoint::currentMountInfo()), Place::otherFileSystem);
        EXPECT_TRUE(Scanner::scanProjects({root}).empty());
    }
}

TEST_F(ProjectScanTest, ARootInsideAnotherReachesWhatTheOuterWalkDoesNot)
{
    // The outer walk enters hidden folders only directly inside its root and finds artifacts at
    // most 8 levels down; roots named inside it reach further, and each find is listed once.
    project("code/shop", "package.json", "node_modules", large);
    project("code/clients/.archive/old", "Cargo.toml", "target", large);
    project("code/a/b/c/d/e/f/g/h", "package.json", "node_modules", large);
    const fs::path code = home / "code";

    const auto items = Scanner::scanProjects({code, code / "clients/.archive", code / "a"});
    EXPECT_EQ(items.size(), 3u);
    EXPECT_EQ(sorted(ids(items)),
              (std::set<std::string>{"project:" + (code / "shop/node_modules").native(),
                                     "project:" + (code / "clients/.archive/old/target").native(),
                                     "project:" + (code / "a/b/c/d/e/f/g/h/node_modules").native()}));
}

TEST_F(ProjectScanTest, DefaultRootsAreTheVisibleTopLevelFoldersUnlessTheSettingNamesSome)
{
    for (const char *name : {"Desktop", "Documents", "Downloads", "code", "Library", "go", "Music", ".config"})
        home.mkdir(name);
    home.writeText("notes.txt", "a plain file");
    home.symlink("linked", home / "code");

    auto roots = Scanner::defaultProjectRoots();
    std::set<fs::path> got(roots.begin(), roots.end());
    EXPECT_EQ(got, (std::set<fs::path>{home / "Desktop", home / "Documents", home / "Downloads", home / "code"}));

    // Stored roots are used as written, missing ones included; relative entries are ignored.
    Preferences::set(Preferences::Key::projectRoots,
                     std::vector<std::string>{"/nowhere/src", "code", (home / "code").native()});
    EXPECT_EQ(Scanner::defaultProjectRoots(), (std::vector<fs::path>{"/nowhere/src", home / "code"}));
    // A list of nothing but relative entries counts as empty.
    Preferences::set(Preferences::Key::projectRoots, std::vector<std::string>{"code", "~/src"});
    roots = Scanner::defaultProjectRoots();
    EXPECT_EQ(std::set<fs::path>(roots.begin(), roots.end()), got);
}

TEST_F(ProjectScanTest, MissingRootsGiveNothing)
{
    EXPECT_TRUE(Scanner::scanProjects({home / "missing"}).empty());
    EXPECT_TRUE(Scanner::scanProjects({}).empty());
    home.writeText("plain-file", "not a folder");
    EXPECT_TRUE(Scanner::scanProjects({home / "plain-file"}).empty());
}

TEST_F(ProjectScanTest, UnreadableFolderIsSkippedWithEverythingBelowIt)
{
    if (runningAsRoot())
        GTEST_SKIP() << "root reads every folder";
    project("locked/inner", "package.json", "node_modules", large);
    fs::permissions(home / "locked", fs::perms::none);
    EXPECT_TRUE(Scanner::scanProjects({home / "locked"}).empty());
}
