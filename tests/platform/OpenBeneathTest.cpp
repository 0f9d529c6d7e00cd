/*
 * Checks that folders are opened strictly below a root, with links, mount points and climbing out
 * each refused by its own error, and that an opened entry can later tell whether it is still the
 * one at its path. The parameterized tests run once per way of opening. They usually open a root
 * descriptor or a PlacedEntry first, then change the tree with ordinary file calls and ask again.
 * The MountPoint tests feed hand-written mount tables to the text lookups, so they need no right
 * to mount.
 */
#include "platform/OpenBeneath.h"
#include "platform/MountPoint.h"
#include "platform/PlacedEntry.h"
#include "support/DeepTree.h"
#include "support/FixtureHome.h"
#include "support/OpenWay.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mount.h>

namespace fs = std::filesystem;

// The way down, with openat2 and step by step as where it is refused: both give the same answers.
class OpenBeneathWay : public ::testing::TestWithParam<bool> {
protected:
    // Built anew with the fixture, before the test body runs, so the chosen way already holds for
    // the first open in it.
    OpenWay way{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Both, OpenBeneathWay, ::testing::Bool(), OpenWay::name);

TEST_P(OpenBeneathWay, OpensOnlyRealFoldersBelowTheRootOnItsFileSystem)
{
    FixtureHome home;
    home.mkdir("a/b/c");
    home.writeFile("a/file", 10);
    home.symlink("a/link", home / "a/b");
    home.symlink("up", home.root());
    std::error_code error;
    const FileDescriptor root = OpenBeneath::root(fs::canonical(home.path()), error);
    ASSERT_TRUE(root.valid()) << error.message();

    // The number is the errno expected, 0 meaning that the folder opens. An empty path and "."
    // both give the root itself. A ".." is allowed while it stays below the root, as in
    // "a/b/../b", but "a/../../home" is refused with EXDEV even though it would come back to the
    // same folder.
    const std::pair<const char *, int> cases[] = {
        {"a/b/c", 0},        {"", 0},       {".", 0},      {"a/b/../b", 0},         {"a/link", ELOOP},
        {"a/link/c", ELOOP}, {"up", ELOOP}, {"..", EXDEV}, {"a/../../home", EXDEV}, {"a/file", ENOTDIR},
        {"a/none", ENOENT},
    };
    for (const auto &[relative, expected] : cases) {
        const FileDescriptor fd = OpenBeneath::folder(root.get(), relative, error);
        EXPECT_EQ(fd.valid(), expected == 0) << relative;
        EXPECT_EQ(error.value(), expected) << relative << ": " << error.message();
    }
    // A link in place of the root itself is refused too.
    EXPECT_FALSE(OpenBeneath::root(home / "up", error).valid());
    EXPECT_EQ(error.value(), ELOOP);
}

// A path longer than the kernel reads in one call is opened a part at a time, by the same rules
// all the way down: a link deep in it is refused as one near the top is.
TEST_P(OpenBeneathWay, OpensAFolderDeeperThanPathMaxByTheSameRules)
{
    FixtureHome home;
    const DeepTree tree(home.path(), "deep");
    const fs::path relative = tree.folder().lexically_relative(home.path());
    // Guards the test itself: with a shorter path, a single call could open it and the part by
    // part descent would go untested.
    ASSERT_GT(relative.native().size(), std::size_t{PATH_MAX});
    std::error_code error;
    const FileDescriptor root = OpenBeneath::root(fs::canonical(home.path()), error);
    const FileDescriptor deepest = OpenBeneath::folder(root.get(), relative, error);
    ASSERT_TRUE(deepest.valid()) << error.message();
    tree.writeFile("mark", 1);
    struct stat mark {};
    // The mark is written through the tree and looked up through the descriptor, which shows that
    // the descent ended in the right folder and not merely in some folder.
    EXPECT_EQ(::fstatat(deepest.get(), "mark", &mark, 0), 0);

    // The deepest folder swapped for a link to a folder beside it.
    const FileDescriptor parent = OpenBeneath::folder(root.get(), relative.parent_path(), error);
    ASSERT_TRUE(parent.valid()) << error.message();
    const std::string name = relative.filename().native();
    // The swap works with bare names relative to the parent's descriptor, because the whole path
    // is too long to hand to the kernel in one call.
    ASSERT_EQ(::mkdirat(parent.get(), "beside", 0755), 0);
    ASSERT_EQ(::renameat(parent.get(), name.c_str(), parent.get(), "moved"), 0);
    ASSERT_EQ(::symlinkat("beside", parent.get(), name.c_str()), 0);
    EXPECT_FALSE(OpenBeneath::folder(root.get(), relative, error).valid());
    EXPECT_EQ(error.value(), ELOOP);
    // Here the link is a step on the way instead of the last name, and it must give the same
    // error.
    EXPECT_FALSE(OpenBeneath::folder(root.get(), relative / "more", error).valid());
    EXPECT_EQ(error.value(), ELOOP);
}

TEST_P(OpenBeneathWay, NeverCrossesAMountPoint)
{
    FixtureHome home;
    const fs::path shown = home.root() / "elsewhere";
    fs::create_directories(shown / "inner");
    const fs::path mountPoint = home.mkdir("mounted");
    // A bind mount can show a folder of the same file system, so the device number may not change
    // at the crossing. The refusal has to come from noticing the mount itself.
    if (::mount(shown.c_str(), mountPoint.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "bind mounts are not allowed here";
    std::error_code error;
    const FileDescriptor root = OpenBeneath::root(fs::canonical(home.path()), error);
    const FileDescriptor inside = OpenBeneath::folder(root.get(), "mounted/inner", error);
    // The answers are gathered while the mount is there and checked after it is detached.
    // MNT_DETACH lets the unmount succeed even if a descriptor inside it is still open.
    const int home_ = ::open(home.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool listed = MountPoint::isMountPoint(home_, "mounted");
    ::close(home_);
    ::umount2(mountPoint.c_str(), MNT_DETACH);
    EXPECT_FALSE(inside.valid());
    EXPECT_EQ(error.value(), EXDEV);
    EXPECT_TRUE(listed);
}

TEST(MountPoint, FindsEscapedMountPointsInTheMountTable)
{
    // In each line the fourth field is the folder shown from the mounted file system and the fifth
    // is the mount point. Special characters are written as octal escapes: \040 is a space and
    // \134 a backslash. The last line has no such fields and must be passed over without spoiling
    // the others.
    const std::string table = "22 1 0:21 / /proc rw,nosuid - proc proc rw\n"
                              "36 35 98:0 /mnt1 /home/a/my\\040disk rw,noatime master:1 - ext3 /dev/root rw\n"
                              "37 35 98:0 / /home/a/back\\134slash rw - ext4 /dev/sda rw\n"
                              "malformed\n";
    EXPECT_TRUE(MountPoint::listedIn(table, "/proc"));
    EXPECT_TRUE(MountPoint::listedIn(table, "/home/a/my disk"));
    EXPECT_TRUE(MountPoint::listedIn(table, "/home/a/back\\slash"));
    // Lookups take the real path, so the escaped spelling finds nothing.
    EXPECT_FALSE(MountPoint::listedIn(table, "/home/a/my\\040disk"));
    EXPECT_FALSE(MountPoint::listedIn(table, "/home/a"));
    // This is the fourth field of the second line, not a place where something is mounted.
    EXPECT_FALSE(MountPoint::listedIn(table, "/mnt1"));
}

TEST_P(OpenBeneathWay, APlacedEntryKnowsWhenTheWayToItsFolderChanged)
{
    FixtureHome home;
    home.writeFile("a/b/file", 10);
    const fs::path root = fs::canonical(home.path());
    std::error_code error;
    // An entry needs a folder at or below the root to be placed in, so the root itself is refused
    // just as a path outside it is.
    EXPECT_FALSE(PlacedEntry::open(root, root, error));
    EXPECT_EQ(error.value(), EXDEV);
    EXPECT_FALSE(PlacedEntry::open(root, root.parent_path() / "elsewhere/x", error));
    EXPECT_EQ(error.value(), EXDEV);

    auto entry = PlacedEntry::open(root, root / "a/b/file", error);
    ASSERT_TRUE(entry) << error.message();
    EXPECT_EQ(entry->name(), "file");
    // stillInPlace gives an error code, so false means no error: the entry is still there.
    EXPECT_FALSE(entry->stillInPlace());

    // Moved aside with another folder of the same name in its place, or with nothing there.
    fs::rename(home / "a/b", home / "a/b.moved");
    fs::create_directory(home / "a/b");
    // The name matches again, but the folder behind it is a new one, so comparing paths alone
    // would miss the change.
    EXPECT_EQ(entry->stillInPlace(), PlacedEntry::changed());
    fs::remove(home / "a/b");
    // A missing folder on the way is reported as a change too, not as ENOENT.
    EXPECT_EQ(entry->stillInPlace(), PlacedEntry::changed());
    // A link in its place.
    fs::remove(home / "a/b");
    fs::create_directory_symlink(home / "a/b.moved", home / "a/b");
    EXPECT_EQ(entry->stillInPlace().value(), ELOOP);
    fs::remove(home / "a/b");
    fs::rename(home / "a/b.moved", home / "a/b");
    // Once the original folder is back, the same entry is good again: the answer describes the
    // tree as it is now and does not remember earlier failures.
    EXPECT_FALSE(entry->stillInPlace());
    // The root moved away and a link to it put in its place.
    fs::rename(home.path(), home.root() / "home.moved");
    fs::create_directory_symlink(home.root() / "home.moved", home.path());
    // The way is checked from the root's own path, so a link there is noticed even though it leads
    // to the original home.
    EXPECT_EQ(entry->stillInPlace().value(), ELOOP);
    // Another folder in the root's place.
    fs::remove(home.path());
    fs::create_directory(home.path());
    EXPECT_EQ(entry->stillInPlace(), PlacedEntry::changed());
    fs::remove(home.path());
    fs::rename(home.root() / "home.moved", home.path());
}

// The entry itself is compared with the look taken when it was opened: what is at its name just
// before the action must be that very entry, of the same kind.
TEST_P(OpenBeneathWay, APlacedEntryKnowsWhenTheEntryItselfChanged)
{
    FixtureHome home;
    const fs::path root = fs::canonical(home.path());
    std::error_code error;
    EXPECT_FALSE(PlacedEntry::open(root, root / "a/absent", error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);

    struct Case {
        const char *what;
        // Receives the path of a folder that has already been opened as an entry, and alters what
        // is found at that path.
        std::function<void(const fs::path &entry)> change;
    };
    const Case cases[] = {
        {"a link to the moved folder in its place",
         [](const fs::path &p) {
             fs::rename(p, p.native() + ".moved");
             fs::create_directory_symlink(p.native() + ".moved", p);
         }},
        {"another folder in its place",
         [](const fs::path &p) {
             fs::rename(p, p.native() + ".moved");
             fs::create_directory(p);
         }},
        {"a file in its place",
         [](const fs::path &p) {
             fs::rename(p, p.native() + ".moved");
             writeFileAt(p, 10);
         }},
        {"moved away", [](const fs::path &p) { fs::rename(p, p.native() + ".moved"); }},
        {"removed", [](const fs::path &p) { fs::remove_all(p); }},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A numbered folder for each case, such as case1/entry, keeps the ".moved" leftovers of
        // one case from colliding with the next.
        const fs::path location = root / ("case" + std::to_string(++n)) / "entry";
        writeFileAt(location / "data", 10);
        auto entry = PlacedEntry::open(root, location, error);
        ASSERT_TRUE(entry) << error.message();
        // The look taken at opening records a folder, which is what the case that puts a file in
        // its place differs from.
        EXPECT_TRUE(S_ISDIR(entry->seen().stx_mode));
        EXPECT_FALSE(entry->stillInPlace());
        // Its contents changing leaves it the same entry.
        writeFileAt(location / "more", 10);
        EXPECT_FALSE(entry->stillInPlace());
        c.change(location);
        // A link in place of the entry itself counts as a change, whereas a link in place of a
        // folder on the way gives ELOOP.
        EXPECT_EQ(entry->stillInPlace(), PlacedEntry::changed());
    }
}

TEST(MountPoint, FindsMountPointsBelowAFolder)
{
    const std::string table = "22 1 0:21 / /proc rw,nosuid - proc proc rw\n"
                              "36 35 98:0 / /home/a/my\\040disk/inner rw - ext3 /dev/root rw\n"
                              "37 35 98:0 / /home/ab rw - ext4 /dev/sda rw\n";
    // Below means strictly inside and at a folder boundary. The mount at /home/a/my disk/inner
    // makes /home/a and /home/a/my disk true but not its own path, and /home/ab says nothing about
    // /home/abc. An empty folder name matches nothing, while "/" holds every mount in this table.
    const std::pair<const char *, bool> cases[] = {
        {"/home/a", true},
        {"/home/a/", true},
        {"/home/a/my disk", true},
        {"/home/a/my disk/inner", false},
        {"/home/a/my\\040disk", false},
        {"/home/abc", false},
        {"/home", true},
        {"/", true},
        {"/proc", false},
        {"", false},
    };
    for (const auto &[folder, expected] : cases)
        EXPECT_EQ(MountPoint::listedBelow(table, folder), expected) << folder;
}
