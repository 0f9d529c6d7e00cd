#include "platform/HomeWay.h"
#include "platform/MountPoint.h"
#include "support/FixtureHome.h"
#include "support/TemporaryMount.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(HomeWay, TakesOnlyWhatLiesBelowTheHomeWithNoLinkOnTheWay)
{
    FixtureHome home;
    home.writeFile("a/b/file", 10);
    home.mkdir("a/empty");
    home.symlink("a/link", home / "a/b");
    home.symlink("a/dangling", home / "none");
    home.symlink("linked", home / "a");
    home.symlink("out", home.root());
    const fs::path resolvedHome = fs::canonical(home.path());

    const std::pair<fs::path, bool> cases[] = {
        {home / "a/b/file", true},
        {home / "a/b", true},
        {home / "a/b/", true},
        {home / "a/empty", true},
        {resolvedHome / "a/b", true}, // the resolved home's own form
        {home / "a/link", false},     // a link itself
        {home / "a/dangling", false},
        {home / "a/link/file", false}, // a link on the way
        {home / "linked/b", false},
        {home / "out/home/a", false},
        {home / "a/none", false},
        {home.path(), false},
        {home.root() / "home", false},
        {home.root(), false},
        {"/etc", false},
        {"relative/a", false},
    };
    for (const auto &[location, expected] : cases)
        EXPECT_EQ(HomeWay::isPlain(location), expected) << location;
}

TEST(HomeWay, TakesNothingOnAnotherFileSystem)
{
    FixtureHome home;
    home.mkdir("cache/tmp");
    home.mkdir("cache/bound");
    home.mkdir("cache/holder/inner");
    const fs::path elsewhere = home.root() / "elsewhere";
    fs::create_directories(elsewhere);
    const TemporaryMount tmp(home / "cache/tmp");
    if (!tmp.mounted())
        GTEST_SKIP() << "mounting is refused here";
    const TemporaryMount bound(elsewhere, home / "cache/bound");
    const TemporaryMount inner(home / "cache/holder/inner");
    ASSERT_TRUE(bound.mounted() && inner.mounted());
    home.mkdir("cache/tmp/sub");

    EXPECT_FALSE(HomeWay::isPlain(home / "cache/tmp"));
    EXPECT_FALSE(HomeWay::isPlain(home / "cache/tmp/sub"));
    EXPECT_FALSE(HomeWay::isPlain(home / "cache/bound"));
    EXPECT_FALSE(HomeWay::isPlain(home / "cache/holder"));
    EXPECT_FALSE(HomeWay::isPlain(home / "cache"));
    // Looked at entry by entry, the folder that holds the mounts is still reached.
    const std::string mountInfo = MountPoint::currentMountInfo();
    EXPECT_TRUE(HomeWay::reaches(home / "cache", mountInfo));
    EXPECT_TRUE(HomeWay::reaches(home / "cache/holder", mountInfo));
    EXPECT_FALSE(HomeWay::reaches(home / "cache/tmp", mountInfo));
}
