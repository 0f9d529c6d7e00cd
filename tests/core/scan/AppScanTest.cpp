#include "core/scan/AppScan.h"
#include "core/model/Preferences.h"
#include "core/scan/AppScanSteps.h"
#include "core/scan/Size.h"
#include "platform/BundleInfo.h"
#include "platform/ByteFormat.h"
#include "support/AppBundles.h"
#include "support/FixtureHome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t block = 4096;
constexpr std::int64_t blocks(std::int64_t n)
{
    return n * block;
}

// Bundles bigger than 5,000,000 bytes, Info.plist included.
constexpr std::int64_t bigPayload = blocks(1'300);

// Application folders for a test: a stand-in for "/Applications" and the home's own.
struct AppFolders {
    explicit AppFolders(const FixtureHome &home)
        : system(home.root() / "Applications")
        , user(home / "Applications")
    {
        fs::create_directories(system);
        fs::create_directories(user);
    }
    std::vector<fs::path> list() const { return {system, user}; }
    fs::path system;
    fs::path user;
};

// The base action the scan gives a bundle the user created: tests run as root in CI, and a
// bundle owned by "root" needs the administrator.
CleanAction baseAction(const fs::path &bundle)
{
    return runningAsRoot() ? CleanAction::adminDelete({bundle}) : CleanAction::trash({bundle});
}

std::vector<fs::path> allowedLeftoverFolders(const FixtureHome &home)
{
    std::vector<fs::path> folders;
    for (const char *folder : {"Application Support", "Caches", "Containers", "Preferences", "Saved Application State",
                               "HTTPStorages", "WebKit", "Logs", "Cookies", "Group Containers"})
        folders.push_back(home / "Library" / folder);
    return folders;
}

class AppScanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Preferences::registerDefaults();
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
    }
};

} // namespace

TEST_F(AppScanTest, BundleWithXmlInfoAndLeftoversGivesOneComboItem)
{
    FixtureHome home;
    AppFolders folders(home);
    const fs::path bundle = makeAppBundle(folders.system / "Foo Studio.app",
                                          {{"CFBundleIdentifier", "com.maker.Foo"},
                                           {"CFBundleDisplayName", "\u200E Foo Studio \n"},
                                           {"CFBundleName", "Ignored"},
                                           {"CFBundleShortVersionString", "2.1"}},
                                          bigPayload);
    home.writeFile("Library/Application Support/com.maker.Foo/state", blocks(300));
    home.writeFile("Library/Caches/Foo Studio/cache", blocks(10));
    home.writeFile("Library/Preferences/com.maker.Foo.plist", blocks(1));
    home.writeFile("Library/Group Containers/TEAM1.com.maker.Foo/shared", blocks(1));
    home.writeFile("Library/Group Containers/TEAM1.com.maker.Foobar/other", blocks(1));
    writeFileAt(bundle / "Contents/_MASReceipt", 10);

    const std::vector<CleanupItem> items = Scanner::scanApps(folders.list());
    ASSERT_EQ(items.size(), 1u);
    const CleanupItem &item = items[0];
    const std::vector<fs::path> leftovers = {
        home / "Library/Application Support/com.maker.Foo", home / "Library/Caches/Foo Studio",
        home / "Library/Preferences/com.maker.Foo.plist", home / "Library/Group Containers/TEAM1.com.maker.Foo"};
    EXPECT_EQ(item.id, "app:" + bundle.native());
    EXPECT_EQ(item.category, Category::apps);
    EXPECT_EQ(item.title, "Foo Studio");
    EXPECT_EQ(item.path, bundle.native());
    EXPECT_EQ(item.safety, Safety::review);
    EXPECT_EQ(item.action, CleanAction::combo({baseAction(bundle), CleanAction::remove(leftovers)}));
    const std::int64_t bundleSize = Scanner::size(bundle);
    EXPECT_EQ(item.size, bundleSize + blocks(300 + 10 + 1 + 1));
    EXPECT_EQ(item.blockingApp, "com.maker.Foo");
    EXPECT_EQ(item.iconPath, bundle.native());
    EXPECT_FALSE(item.lastUsed);
    EXPECT_TRUE(item.isStale);
    EXPECT_EQ(item.explanation,
              "No record of it ever being opened. Uninstalling removes the app and its settings, caches and data.");
    std::vector<std::string> details = {"App " + formatBytes(bundleSize), "Data & leftovers 1.3 MB in 4 places",
                                        "Version 2.1", "From the App Store"};
    if (runningAsRoot())
        details.push_back("Needs your admin password");
    EXPECT_EQ(item.details, details);
}

TEST_F(AppScanTest, BinaryInfoWithoutLeftoversGivesAPlainAction)
{
    FixtureHome home;
    AppFolders folders(home);
    const fs::path bundle = makeAppBundle(folders.user / "Suite/Tool.app",
                                          {{"CFBundleIdentifier", "org.me.Tool"}, {"CFBundleName", "Toolbox"}},
                                          bigPayload, PlistFormat::binary);
    const std::vector<CleanupItem> items = Scanner::scanApps(folders.list());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].title, "Toolbox");
    EXPECT_EQ(items[0].path, "~/Applications/Suite/Tool.app");
    EXPECT_EQ(items[0].action, baseAction(bundle));
    EXPECT_EQ(items[0].details.front(), "App " + formatBytes(Scanner::size(bundle)));
    EXPECT_EQ(items[0].details.size(), runningAsRoot() ? 2u : 1u);
}

TEST_F(AppScanTest, SizeIdentifierAndDepthDecideWhatIsAnItem)
{
    FixtureHome home;
    AppFolders folders(home);
    // Just under the limit once Info.plist is counted (4,997,120 bytes): no item, whatever its
    // leftovers; one block more (5,001,216) is an item.
    const fs::path small =
        makeAppBundle(folders.system / "Small.app", {{"CFBundleIdentifier", "com.maker.Small"}}, blocks(1'219));
    home.writeFile("Library/Application Support/com.maker.Small/big", blocks(3'000));
    ASSERT_LE(Scanner::size(small), 5'000'000);
    makeAppBundle(folders.system / "Edge.app", {{"CFBundleIdentifier", "com.maker.Edge"}}, blocks(1'220));
    makeAppBundle(folders.system / "Safari.app", {{"CFBundleIdentifier", "com.apple.Safari"}}, bigPayload);
    makeAppBundle(folders.system / "Self.app", {{"CFBundleIdentifier", std::string(BundleInfo::identifier)}},
                  bigPayload);
    makeAppBundle(folders.system / "Anonymous.app", {{"CFBundleName", "Anonymous"}}, bigPayload);
    makeAppBundle(folders.system / "Broken.app", {}, bigPayload);
    writeFileAt(folders.system / "Flat.app", bigPayload); // a file, not a bundle
    makeAppBundle(folders.system / "A/B/TooDeep.app", {{"CFBundleIdentifier", "com.maker.Deep"}}, bigPayload);

    std::vector<std::string> titles;
    for (const CleanupItem &item : Scanner::scanApps(folders.list()))
        titles.push_back(item.title);
    EXPECT_EQ(titles, std::vector<std::string>{"Edge"});
}

TEST_F(AppScanTest, CraftedNamesNeverLeadOutsideTheirPatternFolder)
{
    FixtureHome home;
    home.writeFile("Documents/thesis.txt", blocks(1));
    home.writeFile("Projects/app/main.c", blocks(1));
    home.writeFile("Library/Containers/com.other.App/Data/x", blocks(1));
    home.writeFile("Library/Group Containers/TEAM.com.other.App/x", blocks(1));
    home.writeFile("Library/Group Containers/ends-with-dot./x", blocks(1));
    home.writeFile("Library/Preferences/..plist", blocks(1));

    const std::pair<std::string, std::string> crafted[] = {
        {"..", "../../Projects"},
        {"", "."},
        {".", ".."},
        {"../../Documents", ""},
        {"a/../../..", "x/../../../Documents"},
        {std::string("com.x\0/..", 9), "Documents/.."},
    };
    const std::vector<fs::path> allowed = allowedLeftoverFolders(home);
    for (const auto &[identifier, name] : crafted) {
        for (const fs::path &leftover : Scanner::leftoverURLs(identifier, name)) {
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), leftover.parent_path()), allowed.end())
                << leftover << " for " << identifier << " / " << name;
            EXPECT_EQ(leftover.lexically_normal(), leftover) << leftover;
        }
        EXPECT_TRUE(Scanner::leftoverURLs(identifier, name).empty()) << identifier << " / " << name;
    }

    // Through a whole scan: the crafted bundle is offered alone, without anything of the home.
    AppFolders folders(home);
    const fs::path bundle =
        makeAppBundle(folders.user / "Evil.app",
                      {{"CFBundleIdentifier", ".."}, {"CFBundleDisplayName", "../../Documents"}}, bigPayload);
    const std::vector<CleanupItem> items = Scanner::scanApps(folders.list());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].action.urls(), std::vector<fs::path>{bundle});
}

TEST_F(AppScanTest, LeftoverPatternsVendorFoldersAndRepeats)
{
    FixtureHome home;
    for (const char *place :
         {"Application Support/Google", "Caches/Google", "Logs/Google", "Application Support/com.google.Chrome",
          "Saved Application State/com.google.Chrome.savedState", "HTTPStorages/com.google.Chrome",
          "HTTPStorages/com.google.Chrome.binarycookies", "WebKit/com.google.Chrome", "Logs/com.google.Chrome",
          "Cookies/com.google.Chrome.binarycookies", "Containers/com.google.Chrome"})
        home.writeFile(fs::path("Library") / place / "x", 1);
    const fs::path library = home / "Library";
    EXPECT_EQ(Scanner::leftoverURLs("com.google.Chrome", "Google"),
              (std::vector<fs::path>{
                  library / "Application Support/com.google.Chrome", library / "Containers/com.google.Chrome",
                  library / "Saved Application State/com.google.Chrome.savedState",
                  library / "HTTPStorages/com.google.Chrome", library / "HTTPStorages/com.google.Chrome.binarycookies",
                  library / "WebKit/com.google.Chrome", library / "Logs/com.google.Chrome",
                  library / "Cookies/com.google.Chrome.binarycookies"}));
    // A name equal to the identifier names one place once.
    home.writeFile("Library/Caches/same/x", 1);
    EXPECT_EQ(Scanner::leftoverURLs("same", "same"), std::vector<fs::path>{library / "Caches/same"});
}

TEST_F(AppScanTest, LeftoversOfRemovedApplications)
{
    FixtureHome home;
    AppFolders folders(home);
    makeAppBundle(folders.system / "Kept.app", {{"CFBundleIdentifier", "com.maker.Kept"}}, 10);
    // A removed application: three places, listed in the order of the four folders.
    home.writeFile("Library/Saved Application State/com.gone.App.savedState/w", blocks(1'000));
    home.writeFile("Library/Application Support/com.gone.App/data", blocks(2'000));
    home.writeFile("Library/Containers/com.gone.App/Data/x", blocks(2'000));
    // Not orphans: two parts, Apple's, an installed application's helper, this program's own.
    home.writeFile("Library/Containers/gone.App/x", blocks(6'000));
    home.writeFile("Library/Containers/com.apple.Notes/x", blocks(6'000));
    home.writeFile("Library/Containers/com.maker.Kept.Helper/x", blocks(6'000));
    home.writeFile(fs::path("Library/Application Support") / (std::string(BundleInfo::identifier) + ".cache") / "x",
                   blocks(6'000));
    // Just under the threshold of 20,000,000 bytes.
    home.writeFile("Library/HTTPStorages/org.small.Thing/x", blocks(4'882));

    const std::vector<CleanupItem> items = Scanner::scanApps(folders.list());
    ASSERT_EQ(items.size(), 1u);
    const CleanupItem &orphan = items[0];
    EXPECT_EQ(orphan.id, "orphan:com.gone.App");
    EXPECT_EQ(orphan.title, "Leftovers of com.gone.App");
    EXPECT_EQ(orphan.safety, Safety::caution);
    EXPECT_EQ(orphan.path, "~/Library/Containers/com.gone.App, ~/Library/Application Support/com.gone.App, "
                           "~/Library/Saved Application State/com.gone.App.savedState");
    EXPECT_EQ(orphan.size, blocks(5'000));
    EXPECT_EQ(orphan.details, std::vector<std::string>{"3 folders"});
    EXPECT_EQ(orphan.action, CleanAction::remove({home / "Library/Containers/com.gone.App",
                                                  home / "Library/Application Support/com.gone.App",
                                                  home / "Library/Saved Application State/com.gone.App.savedState"}));
    EXPECT_FALSE(orphan.isStale);
    EXPECT_FALSE(orphan.blockingApp);
}

TEST_F(AppScanTest, StalenessFollowsUnusedAppDays)
{
    const Date now = std::chrono::system_clock::now();
    const auto daysAgo = [&](int days) { return std::optional<Date>(now - std::chrono::hours(24) * days); };
    EXPECT_TRUE(Scanner::isStaleApp(std::nullopt, now, 90));
    EXPECT_FALSE(Scanner::isStaleApp(daysAgo(90), now, 90));
    EXPECT_TRUE(
        Scanner::isStaleApp(std::optional<Date>(now - std::chrono::hours(24 * 90) - std::chrono::seconds(1)), now, 90));
    EXPECT_FALSE(Scanner::isStaleApp(daysAgo(10), now, 30));
    EXPECT_TRUE(Scanner::isStaleApp(daysAgo(31), now, 30));
    EXPECT_FALSE(Scanner::isStaleApp(daysAgo(1), now, std::numeric_limits<std::int64_t>::max()));

    EXPECT_EQ(Scanner::lastUseSentence(std::nullopt, now), "No record of it ever being opened.");
    EXPECT_EQ(Scanner::lastUseSentence(daysAgo(1), now), "Last opened yesterday.");
    EXPECT_EQ(Scanner::lastUseSentence(daysAgo(3), now), "Last opened 3 days ago.");

    // Without a record of use every application is stale, whatever the setting says.
    FixtureHome home;
    AppFolders folders(home);
    makeAppBundle(folders.system / "Big.app", {{"CFBundleIdentifier", "com.maker.Big"}}, bigPayload);
    Preferences::set(Preferences::Key::unusedAppDays, std::int64_t(100'000));
    const std::vector<CleanupItem> items = Scanner::scanApps(folders.list());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].isStale);
}

TEST_F(AppScanTest, NamesAreTrimmedOfBlanksAndDirectionMarks)
{
    EXPECT_EQ(Scanner::trimmedAppName("\u200F\t Foo Studio \u200E\n"), "Foo Studio");
    EXPECT_EQ(Scanner::trimmedAppName("\u00A0Caf\u00E9\u3000"), "Caf\u00E9");
    EXPECT_EQ(Scanner::trimmedAppName(" \n "), "");
    EXPECT_EQ(Scanner::trimmedAppName("A \u200E B"), "A \u200E B");
    EXPECT_EQ(Scanner::trimmedAppName("\xff bad \xfe"), "\xff bad \xfe");
}

TEST_F(AppScanTest, AdministratorDecision)
{
    FixtureHome home;
    AppFolders folders(home);
    const fs::path bundle =
        makeAppBundle(folders.user / "Owned.app", {{"CFBundleIdentifier", "com.maker.Owned"}}, bigPayload);
    if (runningAsRoot()) {
        // Owned by root: needs the administrator; owned by someone else in a writable folder: not.
        EXPECT_TRUE(Scanner::Apps::needsAdministrator(bundle));
        ASSERT_EQ(lchown(bundle.c_str(), 65534, 65534), 0);
        EXPECT_FALSE(Scanner::Apps::needsAdministrator(bundle));
        const auto item = Scanner::Apps::appItem(bundle, std::chrono::system_clock::now());
        ASSERT_TRUE(item);
        EXPECT_EQ(item->action, CleanAction::trash({bundle}));
    } else {
        EXPECT_FALSE(Scanner::Apps::needsAdministrator(bundle));
        chmod(folders.user.c_str(), 0555);
        const auto item = Scanner::Apps::appItem(bundle, std::chrono::system_clock::now());
        chmod(folders.user.c_str(), 0755);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->action, CleanAction::adminDelete({bundle}));
        EXPECT_EQ(item->details.back(), "Needs your admin password");
    }
}
