#include "platform/HomeWay.h"
#include "platform/MountPoint.h"
#include "support/FixtureHome.h"
#include "support/TemporaryMount.h"

#include <cerrno>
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

    // Each says how it breaks the rule: a mount point, a folder holding one, a way through one.
    const std::pair<const char *, std::error_code> errors[] = {
        {"cache/tmp", HomeWay::mountPoint()},    {"cache/bound", HomeWay::mountPoint()},
        {"cache/holder", HomeWay::holdsMount()}, {"cache", HomeWay::holdsMount()},
        {"cache/tmp/sub", HomeWay::notPlain()},
    };
    for (const auto &[relative, expected] : errors) {
        std::error_code error;
        EXPECT_FALSE(HomeWay::open(home.path(), home / relative, mountInfo, error));
        EXPECT_EQ(error, expected) << relative << ": " << error.message();
        EXPECT_TRUE(HomeWay::breaksRule(error)) << relative;
    }
}

// What a clean meets on the way to a location or while it takes it: a link or another file system
// on the way, a mount inside the tree it removes (EXDEV) or in the location's place (EBUSY),
// another entry or none where the opened one was, and entries that appeared in a folder while it
// was removed (ENOTEMPTY) mean the location is no longer what was offered; any other error is the
// system's own.
TEST(HomeWay, ErrorsOfTheWayAndOfTheRemovalThatBreakTheRule)
{
    const std::pair<std::error_code, std::error_code> cases[] = {
        {{ELOOP, std::generic_category()}, HomeWay::notPlain()},
        {{EXDEV, std::generic_category()}, HomeWay::notPlain()},
        {{EBUSY, std::generic_category()}, HomeWay::notPlain()},
        {{ENOTEMPTY, std::generic_category()}, HomeWay::notPlain()},
        {PlacedEntry::changed(), HomeWay::notPlain()},
        {{EACCES, std::generic_category()}, {EACCES, std::generic_category()}},
        {{ENOENT, std::generic_category()}, {ENOENT, std::generic_category()}},
        {{ENOTDIR, std::generic_category()}, {ENOTDIR, std::generic_category()}},
        {HomeWay::mountPoint(), HomeWay::mountPoint()},
        {{}, {}},
    };
    for (const auto &[met, expected] : cases)
        EXPECT_EQ(HomeWay::wayError(met), expected) << met.message();
    EXPECT_FALSE(HomeWay::breaksRule({}));
    EXPECT_FALSE(HomeWay::breaksRule({EBUSY, std::generic_category()}));
}

// The private temporary folder is a root of its own: its entries are taken by the same rule,
// reached from it (as $TMPDIR writes it, or resolved) and never from the home folder.
TEST(HomeWay, ARootOtherThanTheHomeTakesItsEntriesByTheSameRule)
{
    FixtureHome home;
    const fs::path temp = home.root() / "private-tmp";
    writeFileAt(temp / "old.part", 10);
    writeFileAt(temp / "build/obj.o", 10);
    fs::create_directories(temp / "tmpfs");
    fs::create_directories(temp / "holder/inner");
    fs::create_directory_symlink(temp / "build", temp / "link");
    const fs::path linkedTemp = home.root() / "tmp-link";
    fs::create_directory_symlink(temp, linkedTemp);
    const TemporaryMount tmpfs(temp / "tmpfs");
    const TemporaryMount inner(temp / "holder/inner");
    const bool mounts = tmpfs.mounted() && inner.mounted();
    const std::string mountInfo = MountPoint::currentMountInfo();

    struct Case {
        fs::path location;
        bool plain;
        bool needsMounts = false;
    };
    const Case cases[] = {
        {temp / "old.part", true},
        {temp / "build", true},
        {temp / "build/obj.o", true},
        {fs::canonical(temp) / "old.part", true},
        {temp / "link", false},
        {temp / "link/obj.o", false},
        {temp, false},
        {home / "old.part", false},
        {temp / "tmpfs", false, true},
        {temp / "holder", false, true},
    };
    for (const Case &c : cases) {
        if (c.needsMounts && !mounts)
            continue;
        EXPECT_EQ(HomeWay::isPlainBelow(temp, c.location, mountInfo), c.plain) << c.location;
    }
    // Written with a link above the root, a location is below the root's resolved form.
    EXPECT_TRUE(HomeWay::isPlainBelow(linkedTemp, temp / "old.part", mountInfo));
    EXPECT_TRUE(HomeWay::isPlainBelow(linkedTemp, linkedTemp / "old.part", mountInfo));

    // What is not there is told from what breaks the rule, and the entry opened is the one asked for.
    std::error_code error;
    EXPECT_FALSE(HomeWay::open(temp, temp / "none", mountInfo, error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(HomeWay::open(temp, temp / "link/obj.o", mountInfo, error));
    EXPECT_EQ(error, HomeWay::notPlain());
    EXPECT_FALSE(HomeWay::open(temp, temp / "link", mountInfo, error));
    EXPECT_EQ(error, HomeWay::notPlain());
    const auto entry = HomeWay::open(temp, temp / "build/obj.o", mountInfo, error);
    ASSERT_TRUE(entry) << error.message();
    EXPECT_EQ(entry->name(), "obj.o");
    EXPECT_EQ(MountPoint::pathOf(entry->folder()), fs::canonical(temp / "build").native());
}
