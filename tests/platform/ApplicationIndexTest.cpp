/*
 * Builds small application bundles below a fixture home and checks which of them the index lists
 * and which it finds by identifier. The listing and the lookup run over the same tree, so a bundle
 * added for one can change what the other must expect. The second test turns paths into names and
 * needs no files.
 */
#include "platform/ApplicationIndex.h"
#include "platform/DisplayName.h"
#include "support/AppBundles.h"
#include "support/FixtureHome.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(ApplicationIndex, FindsBundlesDirectlyInsideAndOneFolderDown)
{
    FixtureHome home;
    const fs::path system = home.root() / "Applications";
    const fs::path user = home / "Applications";
    makeAppBundle(system / "Top.app", {{"CFBundleIdentifier", "com.maker.Top"}}, 10);
    makeAppBundle(system / "Suite/Inner.app", {{"CFBundleIdentifier", "com.maker.Inner"}}, 10);
    // Two folders down is one too deep: neither the list nor the lookup may show it.
    makeAppBundle(system / "Suite/Deeper/Deep.app", {{"CFBundleIdentifier", "com.maker.Deep"}}, 10);
    makeAppBundle(user / "Mine.app", {{"CFBundleIdentifier", "org.me.Mine"}}, 10, PlistFormat::binary);
    // Listed as a bundle, but with no identifier to look up.
    makeAppBundle(user / "NoIdentifier.app", {{"CFBundleName", "Nameless"}}, 10);
    // A link is not a folder to descend into.
    makeAppBundle(home.root() / "elsewhere/Linked.app", {{"CFBundleIdentifier", "com.maker.Linked"}}, 10);
    fs::create_symlink(home.root() / "elsewhere", system / "Link");

    const std::vector<fs::path> bundles = ApplicationIndex::bundlesIn({system, user, home.root() / "missing"});
    // The comparison includes the order: the folders as passed in, and Suite/Inner.app before
    // Top.app within the first.
    const std::vector<fs::path> expected = {system / "Suite/Inner.app", system / "Top.app", user / "Mine.app",
                                            user / "NoIdentifier.app"};
    EXPECT_EQ(bundles, expected);

    const ApplicationIndex index({system, user});
    EXPECT_EQ(index.find("com.maker.Top"), system / "Top.app");
    EXPECT_EQ(index.find("COM.MAKER.top"), system / "Top.app");
    EXPECT_EQ(index.find("com.maker.Inner"), system / "Suite/Inner.app");
    EXPECT_EQ(index.find("org.me.Mine"), user / "Mine.app");
    EXPECT_FALSE(index.find("com.maker.Deep"));
    EXPECT_FALSE(index.find("com.maker.Linked"));
    EXPECT_FALSE(index.find(""));
    // Four bundles are listed, but NoIdentifier.app does not count here.
    EXPECT_EQ(index.count(), 3u);
}

TEST(DisplayName, LeavesOutOnlyTheBundleExtension)
{
    EXPECT_EQ(displayName("/Applications/Foo Studio.app"), "Foo Studio");
    EXPECT_EQ(displayName("/Applications/Foo Studio.app/"), "Foo Studio");
    EXPECT_EQ(displayName("/home/u/report.pdf"), "report.pdf");
    EXPECT_EQ(displayName("/home/u/.app"), ".app");
    // Only the last extension goes, once.
    EXPECT_EQ(displayName("/home/u/My.app.app"), "My.app");
}
