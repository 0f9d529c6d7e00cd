/*
 * Runs cleans against a test home folder and checks which locations are refused, skipped or taken.
 * A test lays out files, sets the environment variables or preferences that decide what may be
 * cleaned, then hands items to the fixture's run(). It compares the result's failures and cleaned
 * lists with what is left on disk, because a refusal must show in both places. The settings have
 * to be in place before run(), and ScopedEnvironment limits them to one scope. A missing or
 * excluded location does not fail its item, while a protected, outside or changed one does.
 */
#include "CleanerFixture.h"

#include "app/clean/CleanGuard.h"
#include "platform/Trash.h"
#include "platform/TrashLocation.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

using Pair = std::pair<std::string, std::string>;

TEST_F(CleanerTest, AnEmptyListStillReportsWaitsAndMeasures)
{
    const CleanResult result = run({});
    EXPECT_EQ(reports, (std::vector<std::pair<int, std::string>>{{0, "Measuring freed space\u2026"}}));
    // 1'500'000'000 ns is 1.5 s. The single wait is expected even though no item was taken.
    EXPECT_EQ(waits, (std::vector<std::chrono::nanoseconds>{std::chrono::nanoseconds(1'500'000'000)}));
    EXPECT_TRUE(admin->calls.empty());
    EXPECT_TRUE(result.cleaned.empty() && result.failures.empty() && result.trashed.empty());
    EXPECT_EQ(result.expectedSize, 0);
    // The free space depends on the machine, so only a positive reading can be expected, not a
    // figure.
    EXPECT_GT(result.freeBefore, 0);
    EXPECT_GT(result.freeAfter, 0);
}

TEST_F(CleanerTest, RefusesTheHomeFolderAndLocationsOutsideItNamingTheResolvedPath)
{
    const fs::path outside = home.root() / "outside";
    writeFileAt(outside / "data", 10);
    // Item c begins with the home's own path but climbs out through "..", so a prefix check on the
    // unresolved text would admit it. Item b offers the home folder itself, which counts as
    // outside too: only what lies below it may be taken.
    const CleanResult result =
        run({item("a", CleanAction::remove({outside})), item("b", CleanAction::trash({home.path()})),
             item("c", CleanAction::remove({home / ".." / "outside" / "data"}))});
    // Failures pair an item's title with a message naming the resolved path, whereas the cleaned
    // list holds bare ids.
    EXPECT_EQ(result.failures,
              (std::vector<Pair>{
                  {"Title a", resolved(outside) + " is outside your home folder and was left alone."},
                  {"Title b", resolved(home.path()) + " is outside your home folder and was left alone."},
                  {"Title c", resolved(outside / "data") + " is outside your home folder and was left alone."}}));
    EXPECT_TRUE(fs::exists(outside / "data"));
    EXPECT_TRUE(result.cleaned.empty());
    // The expected size covers refused items as well: three items given no size here add up to
    // 300, although none was cleaned.
    EXPECT_EQ(result.expectedSize, 300);
}

TEST_F(CleanerTest, DocumentsIsProtectedWhileAFileInsideItGoesToTheTrash)
{
    // Protection covers the Documents folder as a whole, not the files in it, so the same run must
    // refuse one and take the other.
    const fs::path file = home.writeFile("Documents/old.pdf", 4096);
    const CleanResult result =
        run({item("docs", CleanAction::trash({home / "Documents"})), item("file", CleanAction::trash({file}), 4096)});
    EXPECT_EQ(result.failures,
              (std::vector<Pair>{{"Title docs", resolved(home / "Documents") + " is protected and was left alone."}}));
    EXPECT_EQ(result.cleaned, std::vector<std::string>{"file"});
    EXPECT_EQ(result.trashed, std::vector<fs::path>{*TrashLocation::filesFolder() / "old.pdf"});
    // Only the file's 4096 bytes count; the refused Documents item adds nothing.
    EXPECT_EQ(result.trashedSize, 4096);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::exists(*TrashLocation::filesFolder() / "old.pdf"));
    // Two items give three reports: one more than the items, as the empty list above still gives
    // its measuring report.
    EXPECT_EQ(reports.size(), 3u);
}

TEST_F(CleanerTest, AHomeReachedThroughALinkStillWorksAndStaysProtected)
{
    const fs::path linkedHome = home.root() / "linked-home";
    fs::create_directory_symlink(home.path(), linkedHome);
    // Both locations below are spelled through the link, while the expected message names the real
    // path. Home, location and protected folders therefore have to be compared in resolved form,
    // or the cache would look outside the home and the support folder unprotected.
    ScopedEnvironment useLink("HOME", linkedHome.native());
    home.writeFile("Library/Caches/tool/blob", 10);
    home.mkdir("Library/Application Support");

    const CleanResult result =
        run({item("cache", CleanAction::remove({linkedHome / "Library/Caches/tool"})),
             item("support", CleanAction::remove({linkedHome / "Library/Application Support"}))});
    EXPECT_EQ(result.cleaned, std::vector<std::string>{"cache"});
    EXPECT_FALSE(fs::exists(home / "Library/Caches/tool"));
    EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title support", resolved(home / "Library/Application Support") +
                                                                        " is protected and was left alone."}}));
    EXPECT_TRUE(fs::exists(home / "Library/Application Support"));
}

// A scan never offers a link (HomeWay), so a link at a location is not what was offered: it
// fails, and neither it nor what it leads to is touched. Only what is really not there is skipped.
TEST_F(CleanerTest, AGoneLocationIsSkippedAndALinkIsNeverTaken)
{
    const fs::path real = home.writeFile("Projects/app/keep.txt", 10).parent_path();
    const fs::path link = home.symlink("Library/Caches/shortcut", real);
    // The target does not exist, so a check that followed the link would take this location for a
    // missing one and skip it as a success.
    const fs::path dangling = home.symlink("Library/Caches/dangling", home / "gone");
    // The first item holds two kinds of missing path: one absent from an existing folder, and one
    // whose parent is absent too. Neither is an error, so the item counts as cleaned.
    const CleanResult result =
        run({item("gone", CleanAction::remove({home / "never-there", home / "never/there"})),
             item("link", CleanAction::remove({link})), item("dangling", CleanAction::trash({dangling}))});
    EXPECT_EQ(result.cleaned, (std::vector<std::string>{"gone"}));
    EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title link", changedSinceScan(link)},
                                                  {"Title dangling", changedSinceScan(dangling)}}));
    EXPECT_TRUE(fs::exists(real / "keep.txt"));
    EXPECT_TRUE(fs::is_symlink(link));
    // fs::exists follows links and would be false here even with the link intact; is_symlink looks
    // at the entry itself.
    EXPECT_TRUE(fs::is_symlink(dangling));
}

TEST_F(CleanerTest, LocationsInsideExcludedFoldersAreNeverRemoved)
{
    const fs::path kept = home.writeFile("Work/build/out.o", 10);
    const fs::path gone = home.writeFile("Other/build/out.o", 10);
    Preferences::set(Preferences::Key::excludedPaths, std::vector<std::string>{(home / "Work").native()});
    // The path offered through this link reads as Library/Caches/to-work/out.o but leads to
    // Work/build/out.o, so the exclusion has to hold for the resolved place.
    const fs::path linkToKept = home.symlink("Library/Caches/to-work", home / "Work/build");

    const CleanResult result = run({item("x", CleanAction::remove({home / "Work/build", gone.parent_path()})),
                                    item("y", CleanAction::trash({linkToKept / "out.o"}))});
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_FALSE(fs::exists(gone));
    // Excluded locations are passed over without a failure: x is cleaned though only one of its
    // two folders went, and y though nothing of it was moved.
    EXPECT_EQ(result.cleaned, (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(result.trashed.empty());
}

TEST_F(CleanerTest, OnlyTheUsersOwnEntriesOfAPrivateTemporaryFolderAreAdmittedOutsideHome)
{
    const fs::path temp = home.privateFolderBeside("private-tmp");
    writeFileAt(temp / "old-download.part", 10);
    writeFileAt(temp / "nested/deeper.part", 10);
    const fs::path shared = home.root() / "shared-tmp";
    writeFileAt(shared / "x", 10);

    {
        ScopedEnvironment useTemp("TMPDIR", temp.native());
        // Only a direct entry of the folder is admitted. The file one level deeper and the
        // temporary folder itself are the two failures expected below.
        const CleanResult result = run({item("t", CleanAction::remove({temp / "old-download.part"})),
                                        item("n", CleanAction::remove({temp / "nested/deeper.part"})),
                                        item("folder", CleanAction::remove({temp}))});
        EXPECT_EQ(result.cleaned, std::vector<std::string>{"t"});
        EXPECT_EQ(result.failures.size(), 2u);
        EXPECT_FALSE(fs::exists(temp / "old-download.part"));
        EXPECT_TRUE(fs::exists(temp / "nested/deeper.part"));
    }
    {
        // A temporary folder others may enter is no private folder.
        fs::permissions(shared, fs::perms::all, fs::perm_options::replace);
        // The file is again a direct entry, which was admitted above, so the folder's open
        // permissions are what make the difference.
        ScopedEnvironment useShared("TMPDIR", shared.native());
        const CleanResult result = run({item("s", CleanAction::remove({shared / "x"}))});
        EXPECT_EQ(result.failures.size(), 1u);
        EXPECT_TRUE(fs::exists(shared / "x"));
    }
}

// The clean takes the private temporary folder's entries only while the folder holds no project,
// as the scan took them: one that has come to hold one since gives none, inside the home or out.
TEST_F(CleanerTest, APrivateTemporaryFolderThatHoldsAProjectGivesNoEntryToTheClean)
{
    // The second folder lies inside the home, where its place alone would admit the entry; the
    // project must stop it there as well.
    for (const fs::path &temp : {home.privateFolderBeside("private-tmp"), home / "tmp"}) {
        SCOPED_TRACE(temp);
        fs::create_directories(temp);
        // create_directories leaves the mode to the umask, so owner-only access is set explicitly
        // for the folder to count as private.
        fs::permissions(temp, fs::perms::owner_all, fs::perm_options::replace);
        const fs::path old = temp / "old-download.part";
        writeFileAt(old, 10);
        writeFileAt(temp / "unpacked/tool/go.mod", 10);
        ScopedEnvironment useTemp("TMPDIR", temp.native());

        // gone.part is missing in both runs. It adds no failure to the first and does not keep the
        // second from succeeding.
        CleanResult result = run({item("sys:temp", CleanAction::remove({old, temp / "gone.part"}))});
        EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title sys:temp", changedSinceScan(old)}}));
        EXPECT_TRUE(fs::exists(old));

        // With the project gone the same item succeeds, which shows that the project alone caused
        // the refusal.
        fs::remove_all(temp / "unpacked");
        result = run({item("sys:temp", CleanAction::remove({old, temp / "gone.part"}))});
        EXPECT_EQ(result.cleaned, std::vector<std::string>{"sys:temp"});
        EXPECT_FALSE(fs::exists(old));
    }
}

// The same for a caches folder that $XDG_CACHE_HOME moved into the home: what lies inside it is
// taken only while it holds no project, at any depth; ~/.cache beside it is not looked into.
TEST_F(CleanerTest, AMovedCachesFolderThatHoldsAProjectGivesNothingToTheClean)
{
    const fs::path caches = home / "work";
    const fs::path appCache = caches / "someapp";
    const fs::path pipCache = caches / "pip/http/a.bin";
    const fs::path defaultCache = home / ".cache/otherapp";
    ScopedEnvironment useCaches("XDG_CACHE_HOME", caches.native());
    const auto fill = [&] {
        for (const fs::path &file : {appCache / "blob", pipCache, defaultCache / "blob"})
            writeFileAt(file, 10);
    };
    fill();
    // The project lies beside the two caches, not inside either: one anywhere under the moved
    // folder holds back everything offered from it.
    writeFileAt(caches / "clients/proj/.git/HEAD", 10);

    CleanResult result = run({item("appcache:someapp", CleanAction::remove({appCache})),
                              item("cache:pip", CleanAction::remove({pipCache})),
                              item("appcache:otherapp", CleanAction::remove({defaultCache}))});
    EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title appcache:someapp", changedSinceScan(appCache)},
                                                  {"Title cache:pip", changedSinceScan(pipCache)}}));
    EXPECT_EQ(result.cleaned, std::vector<std::string>{"appcache:otherapp"});
    EXPECT_TRUE(fs::exists(appCache));
    EXPECT_TRUE(fs::exists(pipCache));

    fs::remove_all(caches / "clients");
    // The first run removed the blob under ~/.cache; this writes the three files again before the
    // second run, which offers only the two that were refused.
    fill();
    result = run({item("appcache:someapp", CleanAction::remove({appCache})),
                  item("cache:pip", CleanAction::remove({pipCache}))});
    EXPECT_EQ(result.cleaned, (std::vector<std::string>{"appcache:someapp", "cache:pip"}));
    EXPECT_FALSE(fs::exists(appCache));
    EXPECT_FALSE(fs::exists(pipCache));
}

TEST(CleanerRules, ApplicationsBundleRule)
{
    // A bundle qualifies directly in /Applications or one folder below it: Utilities/Foo.app
    // passes, A/B/Foo.app is one level too deep. Case matters both in the suffix and in the
    // folder's name, and /Applications must be at the root.
    const std::pair<const char *, bool> cases[] = {
        {"/Applications/Foo.app", true},
        {"/Applications/Utilities/Foo.app", true},
        {"/Applications/A/B/Foo.app", false},
        {"/Applications/Foo.APP", false},
        {"/Applications/Foo", false},
        {"/Applications", false},
        {"/home/a/Applications/Foo.app", false},
        {"/applications/Foo.app", false},
    };
    for (const auto &[path, qualifies] : cases)
        EXPECT_EQ(Cleaner::isApplicationsBundle(path), qualifies) << path;
    // The trailing slash has to go as well as the "..", since fs::path compares "Foo.app/" and
    // "Foo.app" as different.
    EXPECT_EQ(Cleaner::standardised("/Applications/X/../Foo.app/"), fs::path("/Applications/Foo.app"));
}

TEST_F(CleanerTest, ALocationThatCannotBeLookedAtIsAFailureNotASuccess)
{
    // Root bypasses permission bits, so the locked folder would not be locked for it.
    if (runningAsRoot())
        GTEST_SKIP() << "root may look everywhere";
    const fs::path file = home.writeFile("Locked/inner/file", 10);
    // Read without execute lets the folder be listed but not entered, so looking up the file gives
    // a permission error instead of "not found". Treating the two alike would report the item as
    // cleaned with its file still there.
    fs::permissions(home / "Locked", fs::perms::owner_read);
    const CleanResult result = run({item("locked", CleanAction::remove({file}))});
    // Access is restored before the checks, because fs::exists on the file would otherwise meet
    // the same permission error.
    fs::permissions(home / "Locked", fs::perms::owner_all);
    EXPECT_TRUE(result.cleaned.empty());
    EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title locked", "Permission denied"}}));
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(CleanerTest, AHomeOfTheRootFolderAdmitsNothing)
{
    // With no usable home (HOME unset and no password entry) the home folder reads as "/":
    // then every location would lie "inside" it, /usr and /etc included.
    const fs::path file = home.root() / "elsewhere/file";
    // The file has to exist, since a missing location would be skipped and could not show the
    // refusal.
    writeFileAt(file, 10);
    ScopedEnvironment rootHome("HOME", "/");
    const CleanResult result = run({item("f", CleanAction::remove({file}))});
    EXPECT_EQ(result.failures,
              (std::vector<Pair>{{"Title f", resolved(file) + " is outside your home folder and was left alone."}}));
    EXPECT_TRUE(fs::exists(file));
}
