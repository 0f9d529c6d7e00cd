/*
 * Drives Cleaner::clean over a fake home with trash, remove, command, evict and administrator
 * actions, then checks both the returned CleanResult and what is left on disk. A test arranges a
 * failure before calling run, by replacing environment.remove or environment.evictOne or by
 * setting admin->answer, because run hands that environment to the cleaner. The administrator
 * double only records the command and answers, so bundles under /Applications need not exist and
 * none are removed. Two tests call Cleaner's static checks directly, and those that depend on
 * folders owned by root skip themselves for other users.
 */
#include "CleanerFixture.h"

#include "platform/SafeRemove.h"
#include "platform/Trash.h"
#include "platform/TrashLocation.h"

#include <cerrno>
#include <unistd.h>

namespace fs = std::filesystem;

using Pair = std::pair<std::string, std::string>;

// The action asks for the Trash, but the second argument of run overrides it, so the file must be
// deleted and counted as cleaned without a trace in the Trash results.
TEST_F(CleanerTest, SkippingTheTrashDeletesForGood)
{
    const fs::path file = home.writeFile("Downloads/big.iso", 8192);
    const CleanResult result = run({item("iso", CleanAction::trash({file}), 8192)}, true);
    EXPECT_EQ(result.cleaned, std::vector<std::string>{"iso"});
    // The size reported is the one the item declared, 8192, paired with its title rather than its
    // id.
    EXPECT_EQ(result.cleanedItems, (std::vector<CleanResult::Item>{{"Title iso", 8192}}));
    EXPECT_TRUE(result.trashed.empty());
    EXPECT_EQ(result.trashedSize, 0);
    EXPECT_FALSE(fs::exists(file));
    // Not even an empty Trash folder may be left behind: deleting for good has no reason to create
    // one.
    EXPECT_FALSE(fs::exists(*TrashLocation::folder()));
}

TEST_F(CleanerTest, AComboStopsAtTheFirstFailureAndKeepsWhatItDid)
{
    // Two parent_path calls climb from Info.plist over Contents to Foo.app, the bundle that goes
    // to the Trash.
    const fs::path app = home.writeFile("Applications/Foo.app/Contents/Info.plist", 10).parent_path().parent_path();
    const fs::path first = home.writeFile("Library/Caches/com.foo/cache.db", 10).parent_path();
    const fs::path second = home.writeFile("Library/Preferences/com.foo.plist", 10);
    const fs::path third = home.writeFile("Library/Logs/Foo/log.txt", 10).parent_path();
    // Fails the one entry named com.foo.plist and passes the rest to the real removal, so the
    // combo breaks at its second removal with the first already done.
    environment.remove = [&](const PlacedEntry &entry) {
        return entry.name() == second.filename() ? std::error_code(EACCES, std::generic_category())
                                                 : SafeRemove::removeAt(entry.folder(), entry.name());
    };
    const CleanAction combo =
        CleanAction::combo({CleanAction::trash({app}), CleanAction::remove({first, second, third})});
    // The second item takes the folder the combo did not get to, which shows that one item's
    // failure ends that item and not the run.
    const CleanResult result = run({item("foo", combo, 5000), item("next", CleanAction::remove({third}))});

    // The app stays listed as trashed although its item failed, since it really is in the Trash
    // and the result has to say where.
    EXPECT_EQ(result.trashed, std::vector<fs::path>{*TrashLocation::filesFolder() / "Foo.app"});
    EXPECT_TRUE(fs::exists(*TrashLocation::filesFolder() / "Foo.app/Contents/Info.plist"));
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));
    EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title foo", "Permission denied"}}));
    // The 5000 bytes declared by the failed item are not counted, even though its app was moved.
    EXPECT_EQ(result.trashedSize, 0);
    // The run went on: the next item was performed.
    EXPECT_EQ(result.cleaned, std::vector<std::string>{"next"});
    // Gone through the item "next"; the combo had stopped before it.
    EXPECT_FALSE(fs::exists(third));
}

TEST_F(CleanerTest, OneAdministratorBatchBeforeAllItemsNamesEveryQualifyingBundleInOrder)
{
    // The administrator items stand on both sides of a plain one, so a batch built item by item
    // would show up as two calls.
    const fs::path cache = home.writeFile("Library/Caches/x/y", 10).parent_path();
    const CleanResult result = run({
        item("one", CleanAction::adminDelete({"/Applications/Foo.app"})),
        item("plain", CleanAction::remove({cache})),
        item("two", CleanAction::combo({CleanAction::adminDelete({"/Applications/Tools/It's Here.app"}),
                                        CleanAction::remove({home / "Library/Caches/gone"})})),
    });
    // An assertion that ends the test, because calls[0] below would read past the end of an empty
    // vector.
    ASSERT_EQ(admin->calls.size(), 1u);
    // The arguments form a list and go through no shell, so the apostrophe and the space stay
    // unescaped. The "--" ends the options, so a path can't be taken for one.
    EXPECT_EQ(admin->calls[0], (std::vector<std::string>{"/bin/rm", "-rf", "--", "/Applications/Foo.app",
                                                         "/Applications/Tools/It's Here.app"}));
    // "two" succeeds although Library/Caches/gone was never created: a location that is already
    // missing is no failure.
    EXPECT_EQ(result.cleaned, (std::vector<std::string>{"one", "plain", "two"}));
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(reports.front(), (std::pair<int, std::string>{0, "Title one"}));
}

TEST_F(CleanerTest, ARefusedBatchFailsOnlyTheAdministratorItems)
{
    // Set before run, since the password is asked for once, ahead of the items.
    admin->answer = false;
    const fs::path cache = home.writeFile("Library/Caches/x/y", 10).parent_path();
    const fs::path leftover = home.writeFile("Library/Caches/foo/z", 10).parent_path();
    const CleanResult result = run({
        item("admin", CleanAction::combo(
                          {CleanAction::remove({leftover}), CleanAction::adminDelete({"/Applications/Foo.app"})})),
        item("plain", CleanAction::remove({cache})),
    });
    EXPECT_EQ(admin->calls.size(), 1u);
    EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title admin", "Admin password was not given."}}));
    EXPECT_EQ(result.cleaned, std::vector<std::string>{"plain"});
    // Nothing of a refused item is performed, not even its other parts.
    EXPECT_TRUE(fs::exists(leftover));
    // The number is how many items are finished, failed ones included: 0 before the refused item,
    // 1 after it, 2 when the measuring begins.
    EXPECT_EQ(reports, (std::vector<std::pair<int, std::string>>{
                           {0, "Title admin"}, {1, "Title plain"}, {2, "Measuring freed space\u2026"}}));
}

TEST_F(CleanerTest, ABundleTooDeepAsksForNoPasswordAndFails)
{
    // Deep.app lies two folders below /Applications, while the batch above accepted one folder,
    // Tools. With nothing that qualifies there is no prompt, and the item fails with the same
    // words as a refusal even though the double would have said yes.
    const CleanResult result = run({item("deep", CleanAction::adminDelete({"/Applications/A/B/Deep.app"}))});
    EXPECT_TRUE(admin->calls.empty());
    EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title deep", "Admin password was not given."}}));
}

TEST_F(CleanerTest, ALocationTheBatchCouldNotTakeIsAFailureEvenWhenTheBatchRan)
{
    // An Applications folder in the home is not the system's /Applications, so this bundle is kept
    // out of the command while the other item's bundle still goes in.
    const fs::path own = home / "Applications/Mine.app";
    const CleanResult result = run({item("own", CleanAction::adminDelete({own})),
                                    item("sys", CleanAction::adminDelete({"/Applications/Foo.app"}))});
    ASSERT_EQ(admin->calls.size(), 1u);
    EXPECT_EQ(admin->calls[0], (std::vector<std::string>{"/bin/rm", "-rf", "--", "/Applications/Foo.app"}));
    EXPECT_EQ(result.cleaned, std::vector<std::string>{"sys"});
    EXPECT_EQ(result.failures,
              (std::vector<Pair>{{"Title own", own.native() + " is not an application in the Applications folder, so "
                                                              "the admin password cannot remove it."}}));
}

TEST_F(CleanerTest, CommandsSucceedOnAnyOutputAndFailWithTheirCommandLine)
{
    // Prints something and exits with 1, while the other script prints nothing and exits with 0:
    // the exit status decides, not the output.
    const fs::path failing = home.writeText("bin/brew", "#!/bin/sh\necho 'would remove'\nexit 1\n");
    const fs::path silent = home.writeText("tools/docker", "#!/bin/sh\nexit 0\n");
    // The scripts are started as programs, so their owner needs the execute permission.
    fs::permissions(failing, fs::perms::owner_all);
    fs::permissions(silent, fs::perms::owner_all);
    const CleanResult result = run({item("brew", CleanAction::command(failing, {"cleanup", "--prune=all"})),
                                    item("docker", CleanAction::command(silent, {"system", "prune", "-f"})),
                                    item("absent", CleanAction::command("/nonexistent/simctl", {}))});
    EXPECT_EQ(result.cleaned, std::vector<std::string>{"docker"});
    // The message gives the program's file name without its folder, followed by the arguments. A
    // program that does not exist fails the same way, here with no arguments to show.
    EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title brew", "brew cleanup --prune=all failed."},
                                                  {"Title absent", "simctl failed."}}));
}

TEST_F(CleanerTest, EvictionIsNotSupportedAndNeverDeletes)
{
    const fs::path file = home.writeFile("Library/Mobile Documents/com~apple~CloudDocs/a.txt", 10);
    // Uses the environment's own evictOne, which the fixture leaves as the system gives it.
    const CleanResult result = run({item("cloud", CleanAction::evict({file.parent_path()}))});
    EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title cloud", "Operation not supported"}}));
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(result.evictedSize, 0);
}

TEST_F(CleanerTest, EvictingAFolderFileByFile)
{
    const fs::path folder = home.mkdir("Cloud/Folder");
    home.writeFile("Cloud/Folder/a.ok", 10);
    home.writeFile("Cloud/Folder/sub/b.ok", 10);
    home.writeFile("Cloud/Folder/c.bad", 10);
    const fs::path none = home.mkdir("Cloud/None");
    home.writeFile("Cloud/None/x.bad", 10);
    // Answers by extension. A folder has none here and gets ENOTSUP, so "folder" can only succeed
    // through the files inside it, including the one in sub.
    environment.evictOne = [](const fs::path &p) {
        if (p.extension() == ".ok")
            return std::error_code();
        if (p.extension() == ".bad")
            return std::error_code(EBUSY, std::generic_category());
        return std::error_code(ENOTSUP, std::generic_category());
    };
    const CleanResult result =
        run({item("folder", CleanAction::evict({folder}), 700), item("none", CleanAction::evict({none}), 50),
             item("combo", CleanAction::combo({CleanAction::evict({folder})}), 9)});
    // One evicted file is enough: "folder" has two that work and one that is busy, and still
    // counts as cleaned. "none" has only a busy one, so it fails with that file's error.
    EXPECT_EQ(result.cleaned, (std::vector<std::string>{"folder", "combo"}));
    EXPECT_EQ(result.failures,
              (std::vector<Pair>{{"Title none", std::error_code(EBUSY, std::generic_category()).message()}}));
    // The 700 is counted whole although c.bad stayed, and the 50 of the failed item is left out.
    EXPECT_EQ(result.evictedSize, 700); // an eviction inside a combo does not count
}

TEST_F(CleanerTest, OddNamesAreDeletedAndTrashedAsTheyAre)
{
    // A line break, two names that look like command options and bytes that are not valid UTF-8:
    // any quoting, option parsing or text conversion on the way would miss the file or change its
    // name.
    const std::string names[] = {"new\nline", "-rf", "bad\xff\xfe", "--"};
    std::vector<fs::path> toDelete, toTrash;
    for (const std::string &name : names) {
        // The folder and the file inside it share the odd name, so deleting has to cope with it at
        // both levels.
        toDelete.push_back(home.writeFile(fs::path("Library/Caches") / name / name, 10).parent_path());
        toTrash.push_back(home.writeFile(fs::path("Desktop") / name, 10));
    }
    const CleanResult result =
        run({item("delete", CleanAction::remove(toDelete)), item("trash", CleanAction::trash(toTrash))});
    EXPECT_EQ(result.cleaned, (std::vector<std::string>{"delete", "trash"}));
    // Only the trash item adds to this list, so four names give four entries, in the order they
    // were passed.
    ASSERT_EQ(result.trashed.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(fs::exists(toDelete[i]));
        EXPECT_FALSE(fs::exists(toTrash[i]));
        EXPECT_EQ(result.trashed[i], *TrashLocation::filesFolder() / names[i]);
        EXPECT_TRUE(fs::exists(result.trashed[i]));
    }
    // The folder that held the odd names must outlast them.
    EXPECT_TRUE(fs::exists(home / "Library/Caches"));
}

TEST_F(CleanerTest, RemovingATreeNeverFollowsALinkPlantedInside)
{
    // The links lead to one folder inside the home and one outside it, so staying within the home
    // would not be enough to protect both; the links themselves have to be removed unfollowed.
    const fs::path target = home.writeFile("Projects/precious/source.c", 100).parent_path();
    const fs::path outside = home.root() / "outside";
    writeFileAt(outside / "system.conf", 10);
    home.writeFile("Library/Caches/tool/blob", 10);
    home.symlink("Library/Caches/tool/in-home", target);
    home.symlink("Library/Caches/tool/out", outside);
    const CleanResult result = run({item("tool", CleanAction::remove({home / "Library/Caches/tool"}))});
    EXPECT_EQ(result.cleaned, std::vector<std::string>{"tool"});
    EXPECT_FALSE(fs::exists(home / "Library/Caches/tool"));
    EXPECT_TRUE(fs::exists(target / "source.c"));
    EXPECT_TRUE(fs::exists(outside / "system.conf"));
}

TEST(CleanerBlockers, RunningBlockersByBundleIdentifier)
{
    CleanupItem xcode;
    xcode.blockingApp = "com.apple.dt.Xcode";
    CleanupItem plain;
    // Of the three entries with the matching identifier, one has no name and is left out, and the
    // two named ones are both kept, so duplicates are not merged. The entry without an identifier
    // must not match the item that has no blocking app.
    const std::vector<RunningApplication> running{{"com.apple.dt.Xcode", "Xcode"},
                                                  {std::nullopt, "No id"},
                                                  {"com.apple.dt.Xcode", std::nullopt},
                                                  {"com.other", "Other"},
                                                  {"com.apple.dt.Xcode", "Xcode"}};
    EXPECT_TRUE(Cleaner::runningBlockers({plain}, running).empty());
    EXPECT_EQ(Cleaner::runningBlockers({plain, xcode}, running), (std::vector<std::string>{"Xcode", "Xcode"}));
    EXPECT_TRUE(Cleaner::runningBlockers({xcode}).empty()); // nothing carries an identifier here
}

namespace {
// A folder of the test's own in the real /Applications (made when missing and taken away
// again), because the administrator batch only ever takes bundles there.
struct ApplicationsFolder {
    fs::path folder;
    bool madeApplications = false;
    ApplicationsFolder()
    {
        std::error_code error;
        // True only when this call made the folder; for one that already exists it gives false,
        // and the destructor then leaves it alone.
        madeApplications = fs::create_directory("/Applications", error);
        // The process id keeps test runs going on at the same time out of each other's folder.
        folder = fs::path("/Applications") / ("SorvaneCleanerTest-" + std::to_string(::getpid()));
        fs::create_directory(folder, error);
    }
    ~ApplicationsFolder()
    {
        // The overloads taking an error code don't throw for file system errors, which matters in
        // a destructor.
        std::error_code error;
        fs::remove_all(folder, error);
        // The link a test makes beside the folder; remove takes the link and not what it points
        // to.
        fs::remove(folder.native() + "-linked", error);
        // Comes last because remove only takes an empty folder, so anything another program has
        // put there meanwhile keeps it in place.
        if (madeApplications)
            fs::remove("/Applications", error);
    }
};
} // namespace

TEST_F(CleanerTest, TheBatchRemovesABundleThatIsALinkAsALinkNeverTheAppItPointsTo)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "needs a folder of its own in /Applications";
    // Built after the skip, so other users never touch /Applications, and cleaned up even when an
    // assertion ends the test early.
    ApplicationsFolder apps;
    const fs::path real = apps.folder / "Real.app";
    fs::create_directories(real / "Contents");
    const fs::path link = apps.folder / "Link.app";
    fs::create_directory_symlink(real, link);
    const fs::path linkedFolder = apps.folder.native() + "-linked";
    fs::create_directory_symlink(apps.folder, linkedFolder);

    // Other.app does not exist; only the folder above it has to be resolved.
    const CleanResult result = run({item("link", CleanAction::adminDelete({link})),
                                    item("via", CleanAction::adminDelete({linkedFolder / "Other.app"}))});
    ASSERT_EQ(admin->calls.size(), 1u);
    // The link itself (rm never follows it), and a bundle reached through a linked folder
    // named where it really lies.
    EXPECT_EQ(admin->calls[0],
              (std::vector<std::string>{"/bin/rm", "-rf", "--", link.native(), (apps.folder / "Other.app").native()}));
    EXPECT_EQ(result.cleaned, (std::vector<std::string>{"link", "via"}));
}

// The administrator's `rm` walks the path it is given. A bundle qualifies only when nobody but
// the administrator could swap a folder on that way for a link, and the way holds none now.
TEST(CleanerAdminWay, OnlyAWayThatNobodyButTheAdministratorCanChange)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "the folders must belong to the administrator";
    FixtureHome home;
    const fs::path applications = home.mkdir("Applications");
    home.mkdir("Applications/Tools/Deep.app");
    home.mkdir("Applications/Direct.app");
    home.mkdir("elsewhere/Tools");
    home.symlink("Applications/Linked", home / "elsewhere/Tools");
    // Mode 0711, set exactly whatever the umask was: others may pass through but can't rename or
    // replace anything inside.
    fs::permissions(home.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::replace);
    fs::permissions(applications, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::replace);
    auto safe = [&](const char *target) { return Cleaner::adminWayIsSafe(home / target, applications); };
    EXPECT_TRUE(safe("Applications/Direct.app"));
    EXPECT_TRUE(safe("Applications/Tools/Deep.app"));
    // A folder that is missing still qualifies while nobody else could create it.
    EXPECT_TRUE(safe("Applications/Missing/Gone.app"));
    EXPECT_FALSE(safe("Applications/Linked/Other.app"));

    // Anyone may now rename Tools and put a link in its place: only the bundle directly in the
    // folder, whose own name `rm` never follows, still qualifies.
    fs::permissions(applications, fs::perms::all, fs::perm_options::replace);
    EXPECT_TRUE(safe("Applications/Direct.app"));
    EXPECT_FALSE(safe("Applications/Tools/Deep.app"));
    // Fails now because anyone could create Missing as a link before `rm` gets there.
    EXPECT_FALSE(safe("Applications/Missing/Gone.app"));
    // The same when others may change the folder that holds the applications folder.
    fs::permissions(applications, fs::perms::owner_all, fs::perm_options::replace);
    // Mode 0730: the group's write permission is enough to swap the applications folder itself, so
    // even a bundle directly in it no longer qualifies.
    fs::permissions(home.path(), fs::perms::owner_all | fs::perms::group_write | fs::perms::group_exec,
                    fs::perm_options::replace);
    EXPECT_FALSE(safe("Applications/Direct.app"));
}

// The private temporary folder's entries are tried one by one past a failure, so the failure
// given for the item names the entry that could not go; the others still go.
TEST_F(CleanerTest, ATemporaryEntryThatCannotBeRemovedIsNamedInTheFailure)
{
    const fs::path temp = home.privateFolderBeside("private-tmp");
    writeFileAt(temp / "a.part", 10);
    writeFileAt(temp / "stuck/part", 10);
    writeFileAt(temp / "c.part", 10);
    // Has to live until run returns, since the fixture otherwise keeps TMPDIR unset and these
    // entries would not count as temporary ones.
    ScopedEnvironment useTemp("TMPDIR", temp.native());
    // The failing entry is the middle one of three, so c.part only disappears if the removal
    // carries on past it.
    environment.remove = [&](const PlacedEntry &entry) {
        return entry.name() == "stuck" ? std::error_code(EACCES, std::generic_category())
                                       : SafeRemove::removeAt(entry.folder(), entry.name());
    };
    const CleanResult result =
        run({item("temp", CleanAction::remove({temp / "a.part", temp / "stuck", temp / "c.part"}))});

    // Two of the three entries went, yet the item as a whole counts as failed.
    EXPECT_TRUE(result.cleaned.empty());
    // The path comes before the reason here, unlike the plain "Permission denied" the combo gives
    // for a location in the home.
    EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title temp", (temp / "stuck").native() + ": Permission denied"}}));
    EXPECT_FALSE(fs::exists(temp / "a.part"));
    EXPECT_TRUE(fs::exists(temp / "stuck/part"));
    EXPECT_FALSE(fs::exists(temp / "c.part"));
}
