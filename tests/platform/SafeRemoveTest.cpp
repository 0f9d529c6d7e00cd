#include "platform/SafeRemove.h"
#include "support/FixtureHome.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
bool present(const fs::path &p)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(p, ignored));
}
} // namespace

TEST(SafeRemove, RemovesATreeWithoutTouchingWhatItsLinksPointTo)
{
    FixtureHome home;
    const fs::path outside = home.root() / "outside";
    writeFileAt(outside / "keep.txt", 100);
    writeFileAt(outside / "deeper/keep2.txt", 100);
    home.writeFile("Cache/a/b/file", 5000);
    home.symlink("Cache/a/to-outside", outside);
    home.symlink("Cache/to-file", outside / "keep.txt");
    home.symlink("Cache/dangling", home.root() / "nothing-here");

    EXPECT_FALSE(SafeRemove::remove(home / "Cache"));
    EXPECT_FALSE(present(home / "Cache"));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_TRUE(fs::exists(outside / "deeper/keep2.txt"));
}

TEST(SafeRemove, ALinkGivenAsTheLocationIsRemovedAsALink)
{
    FixtureHome home;
    home.writeFile("Real/data", 100);
    const fs::path link = home.symlink("Link", home / "Real");
    EXPECT_FALSE(SafeRemove::remove(link));
    EXPECT_FALSE(present(link));
    EXPECT_TRUE(fs::exists(home / "Real/data"));
    // A trailing "/" names the same link, never the folder it points to.
    home.symlink("Link2", home / "Real");
    EXPECT_FALSE(SafeRemove::remove((home / "Link2").native() + "/"));
    EXPECT_TRUE(fs::exists(home / "Real/data"));
}

TEST(SafeRemove, NamesWithNewlinesLeadingDashesAndInvalidUtf8)
{
    FixtureHome home;
    const std::string odd[] = {"line\nbreak", "-rf", "--", "bad\xff\xfe-utf8", " spaced "};
    for (const std::string &name : odd) {
        home.writeFile(fs::path("Odd") / name / name, 10);
        home.writeFile(fs::path("Single") / name, 10);
    }
    for (const std::string &name : odd) {
        EXPECT_FALSE(SafeRemove::remove(home / "Single" / name));
        EXPECT_FALSE(present(home / "Single" / name));
    }
    EXPECT_FALSE(SafeRemove::remove(home / "Odd"));
    EXPECT_FALSE(present(home / "Odd"));
}

TEST(SafeRemove, OwnReadOnlyFoldersAreRemovedAndMissingIsSuccess)
{
    FixtureHome home;
    home.writeFile("Mod/pkg@v1/go.mod", 10);
    fs::permissions(home / "Mod/pkg@v1", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(home / "Mod", fs::perms::owner_read);
    EXPECT_FALSE(SafeRemove::remove(home / "Mod"));
    EXPECT_FALSE(present(home / "Mod"));
    EXPECT_FALSE(SafeRemove::remove(home / "never-there"));
}

TEST(SafeRemove, RefusesTheRootAndDotNames)
{
    EXPECT_TRUE(SafeRemove::remove("/"));
    EXPECT_TRUE(SafeRemove::remove("/tmp/.."));
    EXPECT_TRUE(SafeRemove::remove("."));
}

TEST(SafeRemove, AFolderThatCannotBeEmptiedReportsTheSystemError)
{
    if (runningAsRoot())
        GTEST_SKIP() << "root may remove anything";
    FixtureHome home;
    const fs::path locked = home.mkdir("Locked");
    home.writeFile("Locked/inner/file", 10);
    // Not the user's own folder to open up: a parent we may not write.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(SafeRemove::remove(locked / "inner"), std::make_error_code(std::errc::permission_denied));
    EXPECT_TRUE(fs::exists(locked / "inner"));
}

TEST(SafeRemove, RemoveContentsKeepsTheFolder)
{
    FixtureHome home;
    home.writeFile("Bin/a", 10);
    home.writeFile("Bin/b/c", 10);
    home.symlink("Bin/l", home / "Bin/b");
    EXPECT_FALSE(SafeRemove::removeContents(home / "Bin"));
    EXPECT_TRUE(fs::is_directory(home / "Bin"));
    EXPECT_TRUE(fs::is_empty(home / "Bin"));
}

TEST(SafeRemove, NeverEntersAFolderMountedInsideTheTree)
{
    // A bind mount shares the file system of what it shows, so the device test alone would
    // walk into it and empty the folder it mirrors.
    FixtureHome home;
    home.writeFile("Documents/thesis.tex", 10);
    const fs::path mountPoint = home.mkdir("Cache/tool/mirror");
    home.writeFile("Cache/tool/blob", 10);
    if (::mount((home / "Documents").c_str(), mountPoint.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "bind mounts are not allowed here";
    const std::error_code error = SafeRemove::remove(home / "Cache");
    ::umount2(mountPoint.c_str(), MNT_DETACH);
    EXPECT_TRUE(error);
    EXPECT_TRUE(fs::exists(home / "Documents/thesis.tex"));
    EXPECT_TRUE(fs::exists(mountPoint));
}

TEST(SafeRemove, ALocationThatIsAMountPointIsRefusedBeforeAnythingInsideIsTouched)
{
    FixtureHome home;
    const fs::path shown = home.root() / "elsewhere";
    writeFileAt(shown / "a", 10);
    writeFileAt(shown / "sub/b", 10);
    const fs::path mountPoint = home.mkdir("Cache/mounted");
    if (::mount(shown.c_str(), mountPoint.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "bind mounts are not allowed here";
    const std::error_code error = SafeRemove::remove(mountPoint);
    ::umount2(mountPoint.c_str(), MNT_DETACH);
    EXPECT_EQ(error, std::make_error_code(std::errc::device_or_resource_busy));
    EXPECT_TRUE(fs::exists(shown / "a"));
    EXPECT_TRUE(fs::exists(shown / "sub/b"));
}

TEST(SafeRemove, OpeningUpGivesTheOwnerBackEveryFolderOfTheTree)
{
    FixtureHome home;
    home.writeFile("Entry/a/b/file", 10);
    home.writeFile("Entry/c/file", 10);
    fs::permissions(home / "Entry/a/b", fs::perms::none, fs::perm_options::replace);
    fs::permissions(home / "Entry/a", fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    fs::permissions(home / "Entry/c", fs::perms::owner_exec, fs::perm_options::replace);
    const int folder = ::open(home.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    SafeRemove::allowOwnerAccessBelow(folder, "Entry");
    ::close(folder);
    for (const char *f : {"Entry", "Entry/a", "Entry/a/b", "Entry/c"}) {
        struct stat st {};
        ASSERT_EQ(::lstat((home / f).c_str(), &st), 0) << f;
        EXPECT_EQ(st.st_mode & S_IRWXU, static_cast<mode_t>(S_IRWXU)) << f;
    }
}
