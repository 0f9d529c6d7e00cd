// The folders that $TMPDIR and $XDG_CACHE_HOME name are emptied entry by entry: old temporary
// files and app caches are deleted for good. Where such a variable names the user's own work
// (the home, a personal folder, a project root, under any path, or a folder with a project
// anywhere inside), nothing of it is offered; the ordinary caches and private temporary folders
// still are, for review where a variable moved them into the home.

#include "core/scan/VariableFolders.h"
#include "core/model/Preferences.h"
#include "core/scan/CacheScan.h"
#include "core/scan/SurveyRound.h"
#include "core/scan/SystemJunkScan.h"
#include "core/scan/SystemJunkSteps.h"
#include "platform/Home.h"
#include "support/FixtureHome.h"
#include "support/ItemIds.h"
#include "support/PlacesTest.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryMount.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace variable_folders {

using Scanner::VariableFolders::Doubt;

class VariableFoldersTest : public PlacesTest {};

// What the cache and System Junk scans offer, with no application installed.
std::vector<CleanupItem> cacheAndJunkItems()
{
    std::vector<CleanupItem> items = Scanner::scanCaches();
    for (CleanupItem &item : Scanner::scanSystemJunk({ApplicationIndex(std::vector<fs::path>{}), {}}))
        items.push_back(std::move(item));
    return items;
}

// The offered locations that are, or hold, one of `files`.
std::vector<fs::path> offeredAmong(const std::vector<CleanupItem> &items, const std::vector<fs::path> &files)
{
    std::vector<fs::path> found;
    for (const CleanupItem &item : items) {
        for (const fs::path &location : item.action.urls()) {
            for (const fs::path &file : files) {
                if (Home::contains(location, file))
                    found.push_back(location);
            }
        }
    }
    return found;
}

// Two folders of 3 MB each, last touched 120 days ago, directly in `folder`: enough for "Old
// temporary files" and "Other app caches" if the folder were taken.
std::vector<fs::path> fillWithOldFolders(const FixtureHome &home, const fs::path &folder, char fill)
{
    std::vector<fs::path> files;
    for (const char *name : {"first/data.bin", "second/data.bin"}) {
        const fs::path file = home.writeFile(folder / name, 3'000'000, fill++);
        ageBy(file, 120);
        ageBy(file.parent_path(), 120);
        files.push_back(file);
    }
    return files;
}

TEST_F(VariableFoldersTest, AVariableNamingTheUsersWorkOffersNothingOfIt)
{
    FixtureHome home;
    // Documents renamed in the desktop's list of personal folders, and kept one level down.
    home.writeText(".config/user-dirs.dirs", "# written by the desktop\n"
                                             "XDG_DOCUMENTS_DIR=\"$HOME/Stuff/Papers\"\n"
                                             "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n");
    Preferences::set(Preferences::Key::projectRoots, std::vector<std::string>{(home / "Work/clients").native()});

    // The user's own work, all of it old: what must never be offered.
    std::vector<fs::path> work;
    char fill = 'a';
    for (const char *folder : {"Stuff/Papers", "Documents", "Desktop", "Work/clients", "code/notes", "code/proj/src"}) {
        for (fs::path &file : fillWithOldFolders(home, folder, fill++))
            work.push_back(std::move(file));
    }
    work.push_back(home.writeFile("code/web/.git/objects/pack/pack-1.pack", 3'000'000, fill++));
    work.push_back(home.writeFile("code/web/index.html", 3'000'000, fill++));
    work.push_back(home.writeFile("code/proj/package.json", 3'000'000, fill++));
    work.push_back(home.writeFile("code/proj/README", 3'000'000, fill++));
    for (const fs::path &file : work)
        ageBy(file, 120);
    // The folders too, so that each would be an old temporary entry of the folder that holds it.
    for (const char *folder : {"Stuff/Papers", "Work/clients", "code/web", "code/notes", "code/proj/src", "code/proj"})
        ageBy(home / folder, 120);
    // What the scans rightly offer from the default caches folder meanwhile.
    fillWithOldFolders(home, ".cache", fill++);

    struct Case {
        const char *folder;
        Doubt doubt;
    };
    const Case cases[] = {
        {"", Doubt::home},
        {"Stuff/Papers", Doubt::personalFolder}, // as user-dirs.dirs names it
        {"Documents", Doubt::personalFolder},    // by its default name
        {"Desktop", Doubt::personalFolder},
        {"Stuff", Doubt::personalFolder}, // holds one
        {"Work/clients", Doubt::projectRoot},
        {"Work", Doubt::projectRoot}, // holds one
        {"code/proj", Doubt::project},
        {"code/web", Doubt::project},
        {"code/proj/src", Doubt::insideProject},
        {"code", Doubt::holdsProject},
    };
    for (const Case &c : cases) {
        const fs::path folder = c.folder[0] ? home / c.folder : home.path();
        SCOPED_TRACE(folder);
        // Private, as some users keep their folders: the temporary folder's own rule admits it.
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_EQ(Scanner::VariableFolders::doubt(folder), c.doubt);
        {
            ScopedEnvironment tmpdir("TMPDIR", folder.native());
            const std::vector<CleanupItem> items = cacheAndJunkItems();
            EXPECT_EQ(itemWithId(items, "sys:temp"), nullptr);
            EXPECT_EQ(offeredAmong(items, work), std::vector<fs::path>{});
        }
        {
            // The default caches folder stands in for the refused one.
            ScopedEnvironment cache("XDG_CACHE_HOME", folder.native());
            EXPECT_EQ(Scanner::VariableFolders::cache().path(), home / ".cache");
            const std::vector<CleanupItem> items = cacheAndJunkItems();
            const CleanupItem *pool = itemWithId(items, "appcache:other");
            EXPECT_TRUE(pool &&
                        pool->action.urls() == (std::vector<fs::path>{home / ".cache/first", home / ".cache/second"}));
            EXPECT_EQ(offeredAmong(items, work), std::vector<fs::path>{});
        }
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    }
}

TEST_F(VariableFoldersTest, TheOrdinaryCachesAndPrivateTemporaryFoldersAreStillTaken)
{
    FixtureHome home;
    home.mkdir("Downloads/report");
    // A home kept under version control for its settings is no project that holds them all.
    home.writeText(".git/HEAD", "ref: refs/heads/main\n");
    for (const char *folder : {".cache", "tmp", "Downloads/tmp"}) {
        SCOPED_TRACE(folder);
        const fs::path taken = home.mkdir(folder);
        fillWithOldFolders(home, folder, 'a');
        const std::vector<fs::path> entries{taken / "first", taken / "second"};
        fs::permissions(taken, fs::perms::owner_all);
        EXPECT_EQ(Scanner::VariableFolders::doubt(taken), std::nullopt);
        {
            ScopedEnvironment tmpdir("TMPDIR", taken.native());
            const std::vector<CleanupItem> items = cacheAndJunkItems();
            const CleanupItem *temporary = itemWithId(items, "sys:temp");
            ASSERT_NE(temporary, nullptr);
            EXPECT_EQ(temporary->action.urls(), entries);
        }
        {
            ScopedEnvironment cache("XDG_CACHE_HOME", taken.native());
            EXPECT_EQ(Scanner::VariableFolders::cache().path(), taken);
            // Caches in Downloads are the large-file and duplicate scans' (they search it).
            if (!std::string_view(folder).starts_with("Downloads")) {
                const std::vector<CleanupItem> items = cacheAndJunkItems();
                const CleanupItem *pool = itemWithId(items, "appcache:other");
                ASSERT_NE(pool, nullptr);
                EXPECT_EQ(pool->action.urls(), entries);
            }
        }
        fs::remove_all(taken);
    }
}

// A folder of the user's notes as a variable's folder would hold it, all of it old: a folder and a
// file directly inside and one folder deeper down, 9 MB in all. The files, for offeredAmong.
std::vector<fs::path> fillWithNotes(const FixtureHome &home, const fs::path &folder)
{
    std::vector<fs::path> files{home.writeFile(folder / "clients/notes.txt", 3'000'000, 'n'),
                                home.writeFile(folder / "a/data.bin", 3'000'000, 'd'),
                                home.writeFile(folder / "c.bin", 3'000'000, 'c')};
    for (const fs::path &file : files)
        ageBy(file, 120);
    for (const char *entry : {"clients", "a"})
        ageBy(home / folder / entry, 120);
    return files;
}

// What either variable offers from `folder` (private, as a temporary folder must be): the
// temporary files with $TMPDIR set to it, then the caches with $XDG_CACHE_HOME set to it.
struct Offers {
    std::vector<CleanupItem> temporary;
    std::vector<CleanupItem> caches;
};
Offers offersFrom(const fs::path &folder)
{
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    Offers offers;
    {
        ScopedEnvironment tmpdir("TMPDIR", folder.native());
        offers.temporary = cacheAndJunkItems();
    }
    ScopedEnvironment cache("XDG_CACHE_HOME", folder.native());
    offers.caches = cacheAndJunkItems();
    return offers;
}

// The tester's ~/work: a project two levels down, or any version control's folder or file or any
// build file of a project anywhere inside, keeps every entry of the folder from both variables,
// however deep it lies and whatever entry holds it (a hidden one, one too young to be old).
TEST_F(VariableFoldersTest, AProjectAnywhereInsideKeepsTheWholeFolderFromBothVariables)
{
    FixtureHome home;
    fillWithOldFolders(home, ".cache", 'x');
    const std::vector<fs::path> defaultPool{home / ".cache/first", home / ".cache/second"};
    const fs::path work = home / "work";

    struct Marker {
        const char *path; // below ~/work
        bool folder;
    };
    const Marker markers[] = {
        {"clients/proj/.git", true},
        {"clients/proj/.git", false}, // a worktree's or a submodule's
        {"clients/proj/.bzr", true},
        {"clients/proj/_darcs", true},
        {"clients/proj/.jj", true},
        {"clients/proj/.fossil", false},
        {"clients/proj/_FOSSIL_", false},
        {"clients/proj/go.mod", false},
        {"clients/proj/Makefile", false},
        {"clients/proj/meson.build", false},
        {"clients/proj/setup.py", false},
        {"clients/proj/Gemfile", false},
        {"clients/proj/composer.json", false},
        {"clients/proj/mix.exs", false},
        {"clients/proj/Shop.sln", false},
        {"a/b/c/d/e/f/g/h/Cargo.toml", false},  // deeper than the project walk goes
        {".sync/state/repo/.hg", true},         // in an entry no cache is taken from
        {"young/checkout/package.json", false}, // in an entry too young to be old
    };
    for (const Marker &marker : markers) {
        SCOPED_TRACE(std::string(marker.path) + (marker.folder ? " (folder)" : " (file)"));
        fs::remove_all(work);
        if (marker.folder)
            home.mkdir(work / marker.path);
        else
            home.writeText(work / marker.path, "x\n");
        const std::vector<fs::path> notes = fillWithNotes(home, "work");
        EXPECT_EQ(Scanner::VariableFolders::doubt(work), Doubt::holdsProject);

        const Offers offers = offersFrom(work);
        EXPECT_EQ(itemWithId(offers.temporary, "sys:temp"), nullptr);
        EXPECT_EQ(offeredAmong(offers.temporary, notes), std::vector<fs::path>{});
        {
            ScopedEnvironment cache("XDG_CACHE_HOME", work.native());
            EXPECT_EQ(Scanner::VariableFolders::cache().path(), home / ".cache");
        }
        const CleanupItem *pool = itemWithId(offers.caches, "appcache:other");
        EXPECT_TRUE(pool && pool->action.urls() == defaultPool);
        EXPECT_EQ(offeredAmong(offers.caches, notes), std::vector<fs::path>{});
    }
}

// A folder with no marker at all cannot be told from a caches or temporary folder: what a variable
// takes from one inside the home is offered for review, each entry named, never picked without
// the user. ~/.cache, whatever it holds, and a temporary folder outside the home stay Safe.
TEST_F(VariableFoldersTest, WhatAVariableMovedIntoTheHomeGivesIsForReview)
{
    FixtureHome home;
    for (const char *name : {"Dropbox", "src", "tmp"}) {
        SCOPED_TRACE(name);
        const fs::path folder = home / name;
        fillWithNotes(home, name);
        const std::vector<fs::path> entries{folder / "a", folder / "c.bin", folder / "clients"};
        const std::vector<std::string> named{"~/" + std::string(name) + "/a", "~/" + std::string(name) + "/c.bin",
                                             "~/" + std::string(name) + "/clients"};
        EXPECT_EQ(Scanner::VariableFolders::doubt(folder), std::nullopt);

        const Offers offers = offersFrom(folder);
        for (const CleanupItem *item :
             {itemWithId(offers.temporary, "sys:temp"), itemWithId(offers.caches, "appcache:other")}) {
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->safety, Safety::review);
            EXPECT_EQ(item->action.urls(), entries);
            EXPECT_EQ(item->details, named);
        }
    }

    // The default caches folder is never looked through for projects: caches hold files named
    // like their markers.
    fillWithOldFolders(home, ".cache", 'x');
    home.writeText(".cache/first/module/go.mod", "module cached\n");
    for (const std::optional<std::string> &variable :
         {std::optional<std::string>(), std::optional((home / ".cache").native())}) {
        ScopedEnvironment cache("XDG_CACHE_HOME", variable);
        const std::vector<CleanupItem> items = cacheAndJunkItems();
        const CleanupItem *pool = itemWithId(items, "appcache:other");
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->safety, Safety::safe);
        EXPECT_TRUE(pool->details.empty());
    }

    // A private temporary folder outside the home is the system's kind: Safe, unless it too
    // holds a project.
    const fs::path outside = home.privateFolderBeside("tmp-private");
    const std::vector<fs::path> old = fillWithOldFolders(home, outside, 't');
    {
        ScopedEnvironment tmpdir("TMPDIR", outside.native());
        const std::vector<CleanupItem> items = cacheAndJunkItems();
        const CleanupItem *temporary = itemWithId(items, "sys:temp");
        ASSERT_NE(temporary, nullptr);
        EXPECT_EQ(temporary->safety, Safety::safe);
        EXPECT_TRUE(temporary->details.empty());
        home.writeText(outside / "second/unpacked/setup.py", "");
        ageBy(outside / "second", 120);
        EXPECT_EQ(itemWithId(cacheAndJunkItems(), "sys:temp"), nullptr);
        EXPECT_EQ(Scanner::VariableFolders::doubt(outside), Doubt::holdsProject);
    }
}

// The categories of one scan decide alike on a variable's folder: it is walked once for the scan
// (a SurveyRound), and what changes in it meanwhile counts from the next scan on.
TEST_F(VariableFoldersTest, OneScanLooksOnceAtAVariablesFolder)
{
    FixtureHome home;
    fillWithNotes(home, "work");
    ScopedEnvironment cache("XDG_CACHE_HOME", (home / "work").native());
    {
        const Scanner::SurveyRound round;
        EXPECT_EQ(Scanner::VariableFolders::cache().path(), home / "work");
        home.writeText("work/clients/proj/go.mod", "module mine\n");
        EXPECT_EQ(Scanner::VariableFolders::cache().path(), home / "work");
        const Scanner::SurveyRound overlapping;
        EXPECT_EQ(Scanner::VariableFolders::cache().path(), home / "work");
    }
    EXPECT_EQ(Scanner::VariableFolders::cache().path(), home / ".cache");
}

// Another name of a folder of the user's is that folder: a bind mount of Documents, or of the home
// itself, named by either variable is refused as the folder it shows.
TEST_F(VariableFoldersTest, AFolderOfTheUsersUnderAnotherPathIsThatFolder)
{
    FixtureHome home;
    const std::vector<fs::path> papers = fillWithNotes(home, "Documents");
    const fs::path documentsView = home.mkdir("documents-view");
    const fs::path homeView = home.mkdir("home-view");
    const fs::path homeElsewhere = home.root() / "home-elsewhere";
    fs::create_directory(homeElsewhere);
    const TemporaryMount documents(home / "Documents", documentsView);
    const TemporaryMount self(home.path(), homeView);
    const TemporaryMount elsewhere(home.path(), homeElsewhere);
    if (!documents.mounted() || !self.mounted() || !elsewhere.mounted())
        GTEST_SKIP() << "mounting is not allowed here";

    struct Case {
        fs::path folder;
        Doubt doubt;
    };
    for (const Case &c :
         {Case{documentsView, Doubt::personalFolder}, Case{homeView, Doubt::home}, Case{homeElsewhere, Doubt::home}}) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(Scanner::VariableFolders::placeDoubt(c.folder), c.doubt);
        const Offers offers = offersFrom(c.folder);
        EXPECT_EQ(itemWithId(offers.temporary, "sys:temp"), nullptr);
        EXPECT_EQ(offeredAmong(offers.temporary, papers), std::vector<fs::path>{});
        EXPECT_EQ(offeredAmong(offers.caches, papers), std::vector<fs::path>{});
        ScopedEnvironment cache("XDG_CACHE_HOME", c.folder.native());
        EXPECT_EQ(Scanner::VariableFolders::cache().path(), home / ".cache");
    }
}

// A home reached through a link is the home under both of its names: a variable written with the
// home resolved names it too, and a caches folder written that way is still a caches folder.
TEST_F(VariableFoldersTest, BothWrittenFormsOfALinkedHomeAreTheHome)
{
    FixtureHome home;
    const fs::path linkedHome = home.root() / "link-to-home";
    fs::create_directory_symlink(home.path(), linkedHome);
    ScopedEnvironment homeVariable("HOME", linkedHome.native());
    const fs::path resolvedHome = fs::canonical(home.path());

    EXPECT_EQ(Scanner::VariableFolders::doubt(linkedHome), Doubt::home);
    EXPECT_EQ(Scanner::VariableFolders::doubt(resolvedHome), Doubt::home);
    EXPECT_EQ(Scanner::VariableFolders::doubt(resolvedHome / "Documents"), Doubt::personalFolder);

    home.writeFile("caches/player/blob", 3'000'000, 'p');
    home.writeFile("caches/viewer/blob", 3'000'000, 'v');
    ScopedEnvironment cache("XDG_CACHE_HOME", (resolvedHome / "caches").native());
    std::vector<CleanupItem> items;
    Scanner::SystemJunk::addApplicationCaches(ApplicationIndex(std::vector<fs::path>{}), items);
    ASSERT_EQ(ids(items), std::vector<std::string>{"appcache:other"});
    // Written below the home as $HOME writes it, as every other location of a scan.
    EXPECT_EQ(items[0].action.urls(),
              (std::vector<fs::path>{linkedHome / "caches/player", linkedHome / "caches/viewer"}));
    EXPECT_EQ(items[0].path, "~/caches");
}

// A caches folder inside the Trash belongs to its caches: the Trash entry that holds it is left
// out, with its description, and the other entries are still offered.
TEST_F(VariableFoldersTest, ACachesFolderInTheTrashLeavesOutOnlyTheEntryThatHoldsIt)
{
    FixtureHome home;
    const fs::path trash = home / ".local/share/Trash";
    home.writeFile(".local/share/Trash/files/old-caches/pip/http/wheel", 2'000'000, 'w');
    home.writeText(".local/share/Trash/info/old-caches.trashinfo", "[Trash Info]\nPath=/x/old-caches\n");
    home.writeFile(".local/share/Trash/files/report.pdf", 2'000'000, 'r');
    home.writeText(".local/share/Trash/info/report.pdf.trashinfo", "[Trash Info]\nPath=/x/report.pdf\n");
    ScopedEnvironment cache("XDG_CACHE_HOME", (trash / "files/old-caches").native());

    const std::vector<CleanupItem> items = cacheAndJunkItems();
    const CleanupItem *inTrash = itemWithId(items, "sys:trash");
    ASSERT_NE(inTrash, nullptr);
    EXPECT_EQ(inTrash->action.urls(),
              (std::vector<fs::path>{trash / "files/report.pdf", trash / "info/report.pdf.trashinfo"}));
    const CleanupItem *pip = itemWithId(items, "cache:pip");
    ASSERT_NE(pip, nullptr);
    EXPECT_EQ(pip->action.urls(), std::vector<fs::path>{trash / "files/old-caches/pip"});
}

} // namespace variable_folders
