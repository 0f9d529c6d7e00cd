/*
 * Checks the scan that turns caches, software updates, device backups, old temporary files, the
 * Trash and Docker's disk image into cleanup items. scanSystemJunk runs the steps in a fixed
 * order, and the step functions in Scanner::SystemJunk each append to a list the caller passes in,
 * so the tests either run the whole scan or one step alone. The home folder, TMPDIR and
 * XDG_DATA_HOME decide where the steps look, so they are set before a scan. Sizes are chosen one
 * block either side of a threshold, and many tests guard against offering something the user did
 * not throw away.
 */
#include "core/scan/SystemJunkScan.h"
#include "core/scan/Size.h"
#include "core/scan/SystemJunkSteps.h"
#include "support/AppBundles.h"
#include "support/FixtureHome.h"
#include "support/ItemIds.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryMount.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Files here are whole 4 KiB blocks, so their allocated size is known exactly.
constexpr std::int64_t block = 4096;
// Gives the same figure as the length to write and as the size to expect: blocks(245) is 1,003,520
// bytes.
constexpr std::int64_t blocks(std::int64_t n)
{
    return n * block;
}

ApplicationIndex noApplications()
{
    // No folders to search, so no cache can be matched to an application.
    return ApplicationIndex(std::vector<fs::path>{});
}

fs::path executable(const fs::path &location)
{
    writeFileAt(location, 10);
    // The execute bit is what makes it count as a tool. The content does not matter, as the tests
    // do not run it.
    chmod(location.c_str(), 0755);
    return location;
}

} // namespace

// One fixture that has something for every step, checked for order, thresholds and fields.
TEST(SystemJunkScan, FindsEveryKindInItsFixedOrder)
{
    FixtureHome home;
    const fs::path applications = home.root() / "Applications";
    // Its identifier is com.maker.Big, while the cache below is named com.maker.Big.helper, so the
    // match has to go through the shorter form.
    const fs::path big = makeAppBundle(applications / "Big Studio.app", {{"CFBundleIdentifier", "com.maker.Big"}}, 10);

    // Caches: two over 50,000,000 bytes (one owned by an installed application), one just
    // under (pooled), a small one (pooled), an empty one (dropped), a hidden big one (skipped).
    home.writeFile("Library/Caches/com.maker.Big.helper/data", blocks(12'208));
    // 12,208 blocks are 50,003,968 bytes, just over the limit. One block fewer, 49,999,872, goes
    // to the pool.
    home.writeFile("Library/Caches/nodots/data", blocks(12'208));
    home.writeFile("Library/Caches/just-under/data", blocks(12'207));
    home.writeFile("Library/Caches/small/data", blocks(3));
    home.mkdir("Library/Caches/empty");
    home.writeFile("Library/Caches/.hidden/data", blocks(13'000));
    // Measured by the developer cache scan, so not here; a folder that only holds such a
    // place further down is an ordinary cache.
    home.writeFile("Library/Caches/Homebrew/downloads/bottle", blocks(13'000));
    // Looks like a developer cache only by its inner folder. Its parent zed is judged by its own
    // name and so is pooled.
    home.writeFile("Library/Caches/zed/com.apple.dt.Xcode/data", blocks(3));
    // Stops the test if the file system does not allocate whole 4 KiB blocks, since the exact
    // sizes below would then mean nothing.
    ASSERT_EQ(Scanner::size(home / "Library/Caches/just-under"), 49'999'872);

    // System folders: iPhone updates just over 1,000,000 bytes, iPad updates just under. Crash
    // reports lie in ~/Library/Logs, which the developer caches' "Logs" takes whole: not again here.
    home.writeFile("Library/iTunes/iPhone Software Updates/ios.ipsw", blocks(245));
    // 244 blocks are 999,424 bytes and 245 are 1,003,520. The limit holds for each folder alone:
    // the iPad folder is left out although the two together are well over it.
    home.writeFile("Library/iTunes/iPad Software Updates/ipados.ipsw", blocks(244));
    home.writeFile("Library/Logs/DiagnosticReports/crash.ips", blocks(245));

    // Device backups: one described, one empty folder.
    const fs::path backups = home / "Library/Application Support/MobileSync/Backup";
    home.writeText("Library/Application Support/MobileSync/Backup/00008030-A/Info.plist",
                   R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>Device Name</key><string>Ann's iPhone</string>
<key>Last Backup Date</key><date>2024-03-05T10:20:30Z</date>
</dict></plist>)");
    home.writeFile("Library/Application Support/MobileSync/Backup/00008030-A/Manifest.db", blocks(2));
    home.mkdir("Library/Application Support/MobileSync/Backup/00008030-B");

    // Old temporary files in a private temporary folder.
    const fs::path tmp = home.privateFolderBeside("tmp-private");
    writeFileAt(tmp / "old-big", blocks(1'221));
    // Empty but old: it adds no bytes, yet is counted and removed with the rest.
    writeFileAt(tmp / "old-empty", 0);
    // By far the largest file here, and left out for its age alone.
    writeFileAt(tmp / "fresh-big", blocks(3'000));
    ageBy(tmp / "old-big", 4);
    ageBy(tmp / "old-empty", 4);
    // Set before the scan, which finds the temporary folder through this variable.
    ScopedEnvironment tmpdir("TMPDIR", tmp.native());

    // The Trash, with a hidden entry that has no description.
    ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    home.writeFile(".local/share/Trash/files/report.pdf", blocks(245));
    home.writeText(".local/share/Trash/info/report.pdf.trashinfo",
                   "[Trash Info]\nPath=/home/u/report.pdf\nDeletionDate=2024-03-05T10:20:30\n");
    // Has no .trashinfo file, so it gives one location to remove where report.pdf gives two.
    home.writeFile(".local/share/Trash/files/.hidden", blocks(1));

    // Docker's image and one executable (the first candidate is missing).
    home.writeFile("Library/Containers/com.docker.docker/Data/vms/0/data/Docker.raw", blocks(10));
    const fs::path docker = executable(home.root() / "bin/docker");

    // The executables are tried in order; the first does not exist, so the second is used.
    Scanner::SystemJunkPlaces places{ApplicationIndex({applications}), {home.root() / "nothing/docker", docker}};
    const std::vector<CleanupItem> items = Scanner::scanSystemJunk(places);

    // Absent on purpose: the empty and hidden caches, Homebrew, the iPad updates and the crash
    // reports.
    const std::vector<std::string> expected = {"appcache:com.maker.Big.helper",
                                               "appcache:nodots",
                                               "appcache:other",
                                               "sys:ios-updates",
                                               "backup:00008030-A",
                                               "backup:00008030-B",
                                               "sys:temp",
                                               "sys:trash",
                                               "cmd:docker-prune"};
    ASSERT_EQ(ids(items), expected);
    for (const CleanupItem &item : items)
        EXPECT_EQ(item.category, Category::systemJunk) << item.id;

    const CleanupItem &owned = items[0];
    // The title and icon come from the application that was found, but the blocking identifier
    // below stays the full name of the cache folder.
    EXPECT_EQ(owned.title, "Big Studio cache");
    EXPECT_EQ(owned.path, "~/Library/Caches/com.maker.Big.helper");
    EXPECT_EQ(owned.blockingApp, "com.maker.Big.helper");
    EXPECT_EQ(owned.iconPath, big.native());
    EXPECT_EQ(owned.size, blocks(12'208));
    // The action holds the absolute location, while the path shown to the user is shortened with a
    // tilde.
    EXPECT_EQ(owned.action, CleanAction::remove({home / "Library/Caches/com.maker.Big.helper"}));

    const CleanupItem &unowned = items[1];
    EXPECT_EQ(unowned.title, "nodots cache");
    // No installed application matches, so there is nothing to wait for and no icon to show.
    EXPECT_FALSE(unowned.blockingApp);
    EXPECT_FALSE(unowned.iconPath);

    const CleanupItem &pool = items[2];
    EXPECT_EQ(pool.title, "Other app caches");
    EXPECT_EQ(pool.path, "~/Library/Caches");
    // The three are just-under, small and zed. The empty cache is not counted.
    EXPECT_EQ(pool.explanation, "3 smaller app caches. Rebuilt as needed.");
    // 12,213 blocks, or 50,024,448 bytes: the pool as a whole may exceed the limit that each of
    // its members stays under.
    EXPECT_EQ(pool.size, blocks(12'207) + blocks(3) + blocks(3));
    // Names the folders one by one, so that a clean does not remove all of Caches, which is the
    // path shown.
    EXPECT_EQ(pool.action, CleanAction::remove({home / "Library/Caches/just-under", home / "Library/Caches/small",
                                                home / "Library/Caches/zed"}));

    EXPECT_EQ(items[3].title, "iPhone & iPad software updates");
    EXPECT_EQ(items[3].path, "~/Library/iTunes/iPhone Software Updates");
    // Only the iPhone folder counts, as the iPad one is under the limit.
    EXPECT_EQ(items[3].size, blocks(245));

    const CleanupItem &described = items[4];
    EXPECT_EQ(described.title, "Ann's iPhone backup");
    EXPECT_EQ(described.safety, Safety::review);
    // A backup goes to the Trash and can be brought back, unlike the caches, which are removed
    // outright.
    EXPECT_EQ(described.action, CleanAction::trash({backups / "00008030-A"}));
    // Asserted, because the next check reads through the optional.
    ASSERT_TRUE(described.lastUsed);
    // The seconds since 1970 for 2024-03-05 10:20:30 UTC, taken from the Z date in the description
    // and not from any file time.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(described.lastUsed->time_since_epoch()).count(),
              1'709'634'030);
    const CleanupItem &empty = items[5];
    // With no description the title is a general one, and the folder is offered even at size 0:
    // backups have no lower limit.
    EXPECT_EQ(empty.title, "Device backup");
    EXPECT_EQ(empty.size, 0);
    EXPECT_FALSE(empty.lastUsed);

    const CleanupItem &temp = items[6];
    // This folder lies outside the home folder, so it is shown in full, without a tilde.
    EXPECT_EQ(temp.path, tmp.native());
    EXPECT_EQ(temp.explanation, "2 temp files older than 3 days that apps forgot to clean up.");
    // The 1,221 blocks of old-big; old-empty adds nothing to the size but does add to the count of
    // 2.
    EXPECT_EQ(temp.size, blocks(1'221));
    EXPECT_EQ(temp.action, CleanAction::remove({tmp / "old-big", tmp / "old-empty"}));

    const CleanupItem &trash = items[7];
    const fs::path trashFolder = home / ".local/share/Trash";
    EXPECT_EQ(trash.title, "Trash");
    EXPECT_EQ(trash.path, "~/.local/share/Trash");
    EXPECT_EQ(trash.safety, Safety::review);
    EXPECT_EQ(trash.explanation, "2 items you already deleted. They still use disk space until the Trash is emptied.");
    // Each trashed file is followed by its description, if it has one. That makes three locations
    // but two items, and the explanation counts items.
    EXPECT_EQ(trash.action, CleanAction::remove({trashFolder / "files/.hidden", trashFolder / "files/report.pdf",
                                                 trashFolder / "info/report.pdf.trashinfo"}));
    // The description files count too, as they are removed along with the rest.
    EXPECT_EQ(trash.size, blocks(1) + blocks(245) + allocatedBytes(trashFolder / "info/report.pdf.trashinfo"));

    const CleanupItem &prune = items[8];
    EXPECT_EQ(prune.path, "docker system prune -af");
    EXPECT_EQ(prune.safety, Safety::caution);
    // The arguments are kept apart and not joined into one command line, and the tool is the
    // location that was found, not the bare name docker.
    EXPECT_EQ(prune.action, CleanAction::command(docker.native(), {"system", "prune", "-af"}));
    // The whole image, although a prune frees only a part of it; the details tell the user so.
    EXPECT_EQ(prune.size, blocks(10));
    EXPECT_EQ(prune.details,
              std::vector<std::string>{"Size shown is the whole Docker disk image; the prune frees the unused part."});
}

TEST(SystemJunkScan, EmptyHomeGivesNothing)
{
    FixtureHome home;
    // Both variables are unset so that the settings of the machine running the test cannot bring
    // in a real temporary folder or Trash.
    ScopedEnvironment tmpdir("TMPDIR", std::nullopt);
    ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    EXPECT_TRUE(Scanner::scanSystemJunk(Scanner::SystemJunkPlaces{noApplications(), {}}).empty());
}

TEST(SystemJunkScan, SmallCachePoolUnderItsThresholdIsNotOffered)
{
    FixtureHome home;
    home.writeFile("Library/Caches/a/data", blocks(600));
    home.writeFile("Library/Caches/b/data", blocks(620)); // 4,997,120 bytes in all
    std::vector<CleanupItem> items;
    Scanner::SystemJunk::addApplicationCaches(noApplications(), items);
    EXPECT_TRUE(items.empty());
    // The 1,221st block brings the pool to 5,001,216 bytes, past the limit that 4,997,120 missed.
    home.writeFile("Library/Caches/c/data", blocks(1));
    // The list can be used again because the first call added nothing; the steps append and do not
    // clear.
    Scanner::SystemJunk::addApplicationCaches(noApplications(), items);
    ASSERT_EQ(ids(items), std::vector<std::string>{"appcache:other"});
    EXPECT_EQ(items[0].explanation, "3 smaller app caches. Rebuilt as needed.");
}

TEST(SystemJunkScan, TemporaryFilesNeedAPrivateFolderTheUserOwns)
{
    FixtureHome home;
    const fs::path tmp = home.privateFolderBeside("tmp-private");
    writeFileAt(tmp / "old", blocks(1'300));
    // Old and large enough to be offered, so each empty result below comes from the folder and not
    // from its contents.
    ageBy(tmp / "old", 10);
    {
        // With the variable unset nothing is looked at: there is no fallback to a default folder.
        ScopedEnvironment tmpdir("TMPDIR", std::nullopt);
        EXPECT_TRUE(ids(Scanner::scanSystemJunk(Scanner::SystemJunkPlaces{noApplications(), {}})).empty());
    }
    {
        // The shared folder is never offered, whatever it holds.
        ScopedEnvironment tmpdir("TMPDIR", "/tmp");
        EXPECT_TRUE(ids(Scanner::scanSystemJunk(Scanner::SystemJunkPlaces{noApplications(), {}})).empty());
    }
    {
        // Still the user's own folder, but others can now read and enter it, so it no longer
        // counts as private.
        chmod(tmp.c_str(), 0755);
        ScopedEnvironment tmpdir("TMPDIR", tmp.native());
        EXPECT_TRUE(ids(Scanner::scanSystemJunk(Scanner::SystemJunkPlaces{noApplications(), {}})).empty());
        // Made private again for the last check, which shows that the same file is offered once
        // the folder qualifies.
        chmod(tmp.c_str(), 0700);
    }
    ScopedEnvironment tmpdir("TMPDIR", tmp.native());
    EXPECT_EQ(ids(Scanner::scanSystemJunk(Scanner::SystemJunkPlaces{noApplications(), {}})),
              std::vector<std::string>{"sys:temp"});
}

TEST(SystemJunkScan, TemporaryEntryAgeAndOwnership)
{
    FixtureHome home;
    const fs::path tmp = home.privateFolderBeside("tmp-private");
    // Taken once and passed in, so that the age can be tested to the second whatever time the test
    // itself takes.
    const Date now = std::chrono::system_clock::now();
    writeFileAt(tmp / "exactly-three-days", blocks(1'300));
    // 259,200 seconds are 3 times 86,400, exactly three days before now.
    setTimes(tmp / "exactly-three-days", now - std::chrono::seconds(259'200), now - std::chrono::seconds(259'200));
    std::vector<CleanupItem> items;
    Scanner::SystemJunk::addOldTemporaryFiles(Scanner::TakenFolder(tmp), now, items);
    // Exactly three days is not yet old enough; one second more, below, is.
    EXPECT_TRUE(items.empty());
    Scanner::SystemJunk::addOldTemporaryFiles(Scanner::TakenFolder(tmp), now + std::chrono::seconds(1), items);
    ASSERT_EQ(items.size(), 1u);

    // A socket of a process that may still run is never offered.
    const fs::path socketPath = tmp / "old.sock";
    // bind creates the socket's entry in the folder, and it stays until it is removed, even after
    // the descriptor is closed.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a short fixed array. Strictly less leaves room for the closing null byte that
    // strcpy writes; where the temporary folder's name is too long, this part is left out.
    if (socketPath.native().size() < sizeof address.sun_path) {
        std::strcpy(address.sun_path, socketPath.c_str());
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        // Aged only after bind has created it, so that it is refused for being a socket and not
        // for being new.
        ageBy(socketPath, 10);
        // Cleared because the step appends, and the item from the call before would otherwise
        // still be there.
        items.clear();
        Scanner::SystemJunk::addOldTemporaryFiles(Scanner::TakenFolder(tmp), now + std::chrono::seconds(1), items);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].action, CleanAction::remove({tmp / "exactly-three-days"}));
    }
    close(fd);

    // Only root can give a file to another account, so this part cannot be set up otherwise.
    if (runningAsRoot()) {
        // An entry of another account is not the user's to remove.
        ASSERT_EQ(lchown((tmp / "exactly-three-days").c_str(), 65534, 65534), 0);
        items.clear();
        // A day later the file is four days old, so age would allow it and only its owner stands
        // in the way.
        Scanner::SystemJunk::addOldTemporaryFiles(Scanner::TakenFolder(tmp), now + std::chrono::hours(24), items);
        EXPECT_TRUE(items.empty());
    }
}

TEST(SystemJunkScan, TrashThresholdAndDataHome)
{
    FixtureHome home;
    const fs::path data = home / "data";
    ScopedEnvironment dataHome("XDG_DATA_HOME", data.native());
    std::vector<CleanupItem> items;
    Scanner::SystemJunk::addTrash(items); // no Trash at all
    EXPECT_TRUE(items.empty());
    fs::create_directories(data / "Trash/files");
    Scanner::SystemJunk::addTrash(items); // an empty Trash
    EXPECT_TRUE(items.empty());
    writeFileAt(data / "Trash/files/small", blocks(244)); // 999,424 bytes
    Scanner::SystemJunk::addTrash(items);
    EXPECT_TRUE(items.empty());
    // One block more makes 245, or 1,003,520 bytes, which is over the limit.
    writeFileAt(data / "Trash/files/more", blocks(1));
    Scanner::SystemJunk::addTrash(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].path, "~/data/Trash");
    // Neither file has a description, so only the files themselves are listed, in the order of
    // their names.
    EXPECT_EQ(items[0].action, CleanAction::remove({data / "Trash/files/more", data / "Trash/files/small"}));
}

// A data folder variable that UserFolders refuses leaves no Trash: what lies where it points is
// not offered. The home itself first: there ~/Trash would be taken for the Trash.
TEST(SystemJunkScan, NoTrashIsOfferedWhereTheDataHomeIsRefused)
{
    FixtureHome home;
    const fs::path outside = home.root() / "outside";
    home.mkdir("real-data");
    home.symlink("linked-data", home / "real-data");
    // Each case pairs a value for the variable with the place where a Trash would be found if the
    // value were accepted. The "/." and "../outside" forms check that the spelling of a location
    // does not get it past the rule.
    const std::pair<std::string, fs::path> cases[] = {
        {home.path().native(), home / "Trash"},
        {home.path().native() + "/.", home / "Trash"},
        {outside.native(), outside / "Trash"},
        {(home / "../outside").native(), outside / "Trash"},
        {(home / "linked-data").native(), home / "real-data/Trash"},
    };
    for (const auto &[value, trash] : cases) {
        SCOPED_TRACE(value);
        ScopedEnvironment data("XDG_DATA_HOME", value);
        // 300 blocks are 1,228,800 bytes, over the limit for the Trash, so only the refusal can
        // explain an empty result.
        writeFileAt(trash / "files/thesis.pdf", blocks(300));
        writeFileAt(trash / "info/thesis.pdf.trashinfo", 10);
        std::vector<CleanupItem> items;
        Scanner::SystemJunk::addTrash(items);
        // Compared as a list of ids, so that a failure prints what was offered.
        EXPECT_EQ(ids(items), std::vector<std::string>{});
        // Nor does the default Trash stand in for it.
        writeFileAt(home / ".local/share/Trash/files/old.iso", blocks(300));
        Scanner::SystemJunk::addTrash(items);
        EXPECT_EQ(ids(items), std::vector<std::string>{});
        // Removed so that the first check of the next case looks at the refused place alone.
        fs::remove_all(home / ".local");
    }
    // A Trash where the variable is admitted is offered.
    ScopedEnvironment data("XDG_DATA_HOME", (home / "real-data").native());
    // The last case left a Trash of 300 blocks in real-data. The same folder is accepted when
    // named directly and refused when named through the link.
    std::vector<CleanupItem> items;
    Scanner::SystemJunk::addTrash(items);
    EXPECT_EQ(ids(items), std::vector<std::string>{"sys:trash"});
}

TEST(SystemJunkScan, TrashFoldersThatAreLinksAreNotOffered)
{
    FixtureHome home;
    const fs::path data = home / "data";
    ScopedEnvironment dataHome("XDG_DATA_HOME", data.native());
    // A "files" folder that is a link would offer another folder's contents as the Trash.
    home.writeFile("Documents/thesis.pdf", blocks(300));
    // A real info folder, so the link in place of files is the only thing out of order.
    fs::create_directories(data / "Trash/info");
    fs::create_directory_symlink(home / "Documents", data / "Trash/files");
    std::vector<CleanupItem> items;
    Scanner::SystemJunk::addTrash(items);
    EXPECT_TRUE(items.empty());

    // An "info" folder that is a link leaves no Trash either: the Trash is used only where it is
    // reached without one.
    fs::remove(data / "Trash/files");
    // Removing a link leaves its target alone, so the document it led to stays. The info folder
    // can be removed like this because it is empty.
    fs::remove(data / "Trash/info");
    // This time files is a real folder with enough in it to be offered, and only info is a link.
    writeFileAt(data / "Trash/files/thesis.pdf", blocks(300));
    fs::create_directories(home / "notes");
    writeFileAt(home / "notes/thesis.pdf.trashinfo", 10);
    fs::create_directory_symlink(home / "notes", data / "Trash/info");
    Scanner::SystemJunk::addTrash(items);
    EXPECT_TRUE(items.empty());
}

// A Trash reached through a link that stays inside the home folder is no Trash either: the
// moves refuse it, so offering its contents would delete a folder of the user's as "the Trash".
TEST(SystemJunkScan, NoTrashIsOfferedWhereItIsReachedThroughALink)
{
    const std::pair<const char *, const char *> cases[] = {
        {".local/share/Trash", "Trash"},    // ~/.local/share/Trash linked to ~/Trash
        {".local/share", "dotfiles/share"}, // ~/.local/share linked into a dotfiles folder
    };
    for (const auto &[linked, target] : cases) {
        SCOPED_TRACE(linked);
        // A new home for each case, as the steps below move folders about.
        FixtureHome home;
        ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
        home.writeFile(".local/share/Trash/files/thesis.pdf", blocks(300));
        home.writeFile(".local/share/Trash/info/thesis.pdf.trashinfo", 10);
        // The rename needs the target's parent to exist. For "dotfiles/share" that is dotfiles;
        // for "Trash" the parent is empty, which means the home folder itself.
        home.mkdir(fs::path(target).parent_path());
        // The real folder is moved away and a link put in its place, so the Trash can still be
        // opened under its usual name, but only through the link.
        fs::rename(home / linked, home / target);
        fs::create_directory_symlink(home / target, home / linked);
        std::vector<CleanupItem> items;
        Scanner::SystemJunk::addTrash(items);
        EXPECT_TRUE(items.empty());
    }
}

// The Trash's entries are offered only where a clean takes them whole: not a trashed link, nor
// an entry with something mounted inside.
TEST(SystemJunkScan, TrashEntriesAreOfferedOnlyWhereACleanTakesThemWhole)
{
    FixtureHome home;
    ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    const fs::path trash = home / ".local/share/Trash";
    writeFileAt(trash / "files/report.pdf", blocks(300));
    writeFileAt(trash / "info/report.pdf.trashinfo", 10);
    writeFileAt(home / "Documents/thesis.pdf", blocks(300));
    // The trashed entry is a link to a document that is still in use. Neither the link nor its
    // description may be offered.
    fs::create_symlink(home / "Documents/thesis.pdf", trash / "files/thesis-link");
    writeFileAt(trash / "info/thesis-link.trashinfo", 10);
    // Large enough to be noticed if it were offered in spite of the mount inside it.
    writeFileAt(trash / "files/old-build/obj.o", blocks(300));
    writeFileAt(trash / "info/old-build.trashinfo", 10);
    // The mount point lies one level down, so looking at old-build alone would not show it.
    const fs::path inner = home.mkdir(".local/share/Trash/files/old-build/mounted");
    const TemporaryMount mounted(inner);

    std::vector<CleanupItem> items;
    Scanner::SystemJunk::addTrash(items);
    ASSERT_EQ(items.size(), 1u);
    std::vector<fs::path> expected{trash / "files/report.pdf", trash / "info/report.pdf.trashinfo"};
    // Where mounting is not allowed, old-build is a plain folder and has to be offered after all.
    // It goes in front because the entries are ordered by name, each followed by its description.
    if (!mounted.mounted())
        expected.insert(expected.begin(), {trash / "files/old-build", trash / "info/old-build.trashinfo"});
    EXPECT_EQ(items[0].action, CleanAction::remove(expected));
    // Each entry here has a description, so two locations make one item: 2 locations give 1, and 4
    // give 2.
    EXPECT_EQ(items[0].explanation, std::to_string(expected.size() / 2) +
                                        " items you already deleted. They still use disk space until the Trash is "
                                        "emptied.");
}

// In the private temporary folder only plain entries are offered, by the rule a clean takes them
// by: no link, no tmpfs or bind mount of its own, nothing mounted inside.
TEST(SystemJunkScan, OldTemporaryEntriesAreOfferedOnlyWhereACleanTakesThemWhole)
{
    FixtureHome home;
    const fs::path tmp = home.privateFolderBeside("tmp-private");
    writeFileAt(tmp / "old-big", blocks(1'300));
    writeFileAt(tmp / "old-folder/part", blocks(10));
    fs::create_symlink(tmp / "old-big", tmp / "old-link");
    // Three folders to be mounted on in different ways: a tmpfs on ramdisk, another folder bound
    // on bound, and a tmpfs one level down inside holder.
    fs::create_directories(tmp / "ramdisk");
    fs::create_directories(tmp / "bound");
    fs::create_directories(tmp / "holder/inner");
    const fs::path elsewhere = home.root() / "elsewhere";
    writeFileAt(elsewhere / "data", blocks(10));
    const TemporaryMount ramdisk(tmp / "ramdisk");
    const TemporaryMount bound(elsewhere, tmp / "bound");
    const TemporaryMount inner(tmp / "holder/inner");
    // Aged after everything is in place, because adding entries to a folder renews its time, and a
    // mount shows the time of what was mounted. No entry can then be left out for being new.
    for (const char *name : {"old-big", "old-folder", "old-link", "ramdisk", "bound", "holder"})
        ageBy(tmp / name, 10);

    std::vector<CleanupItem> items;
    Scanner::SystemJunk::addOldTemporaryFiles(Scanner::TakenFolder(tmp), std::chrono::system_clock::now(), items);
    ASSERT_EQ(items.size(), 1u);
    const bool mounted = ramdisk.mounted() && bound.mounted() && inner.mounted();
    // With only some of the mounts in place, neither list of expected entries would be right.
    if (!mounted && (ramdisk.mounted() || bound.mounted() || inner.mounted()))
        GTEST_SKIP() << "only some of the mounts could be made";
    std::vector<fs::path> expected{tmp / "old-big", tmp / "old-folder"};
    // Without mounts the three are plain folders and are offered as well, in name order. The link
    // stays out in both cases.
    if (!mounted)
        expected = {tmp / "bound", tmp / "holder", tmp / "old-big", tmp / "old-folder", tmp / "ramdisk"};
    EXPECT_EQ(items[0].action, CleanAction::remove(expected));
}

TEST(SystemJunkScan, DockerNeedsBothImageAndExecutable)
{
    FixtureHome home;
    const fs::path tool = executable(home.root() / "bin/docker");
    // Written without an execute bit, to be told apart from the tool beside it.
    const fs::path notExecutable = home.root() / "bin/docker-plain";
    writeFileAt(notExecutable, 10);
    std::vector<CleanupItem> items;
    Scanner::SystemJunk::addDocker({tool}, items); // no image
    EXPECT_TRUE(items.empty());
    home.writeFile("Library/Containers/com.docker.docker/Data/vms/0/data/Docker.raw", blocks(1));
    // A folder normally has execute bits as well, so the check has to ask for a regular file too.
    Scanner::SystemJunk::addDocker({home.root() / "bin"}, items); // a folder is no executable
    // Even root may run only a file with an execute bit, and the plain file has none.
    Scanner::SystemJunk::addDocker({notExecutable}, items);
    EXPECT_TRUE(items.empty());
    // A candidate that fails is passed over, and the next one is used.
    Scanner::SystemJunk::addDocker({notExecutable, tool}, items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].action.tool, tool.native());
}

TEST(SystemJunkScan, UnreadableBackupDescriptionNamesADevice)
{
    FixtureHome home;
    // The description exists but cannot be parsed, which must not keep the backup from being
    // offered.
    home.writeText("Library/Application Support/MobileSync/Backup/X/Info.plist", "not a property list");
    home.writeFile("Library/Application Support/MobileSync/Backup/X/Manifest.db", blocks(1));
    std::vector<CleanupItem> items;
    Scanner::SystemJunk::addDeviceBackups(Scanner::ClaimedPlaces::through(Scanner::Claimant::systemJunk), items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].title, "Device backup");
    // No date can be read, and none is made up from file times.
    EXPECT_FALSE(items[0].lastUsed);
    // The broken description still takes up space in the folder, so it counts.
    EXPECT_EQ(items[0].size,
              allocatedBytes(home / "Library/Application Support/MobileSync/Backup/X/Info.plist") + blocks(1));
}

TEST(AppInfo, LooksUpTheIdentifierThenItsFirstThreeParts)
{
    FixtureHome home;
    const fs::path applications = home.root() / "Applications";
    // Placed one folder down, so the index also has to find applications in subfolders.
    const fs::path bundle =
        makeAppBundle(applications / "Tools/Foo Studio.app", {{"CFBundleIdentifier", "com.maker.Foo"}}, 10);
    const ApplicationIndex index({applications});

    const auto exact = Scanner::appInfo("com.maker.Foo", index);
    ASSERT_TRUE(exact);
    // The description made here holds only an identifier, and the name matches that of the bundle
    // without ".app".
    EXPECT_EQ(*exact, (Scanner::AppInfo{"Foo Studio", "com.maker.Foo", bundle.native()}));
    // Nothing is installed under the four-part name, so its first three parts, com.maker.Foo, are
    // looked up instead.
    const auto longer = Scanner::appInfo("com.maker.Foo.ShipIt", index);
    ASSERT_TRUE(longer);
    // The identifier comes back as it was asked for, not as the application states it.
    EXPECT_EQ(longer->bundleID, "com.maker.Foo.ShipIt");
    EXPECT_EQ(longer->path, bundle.native());

    EXPECT_FALSE(Scanner::appInfo("com", index));
    // Dots with nothing between them do not make up an identifier.
    EXPECT_FALSE(Scanner::appInfo("..com..", index));
    // An identifier is only ever shortened to find a match: com.maker does not find com.maker.Foo.
    EXPECT_FALSE(Scanner::appInfo("com.maker", index));
    // The same last part from another maker is no match.
    EXPECT_FALSE(Scanner::appInfo("com.other.Foo", index));
}
