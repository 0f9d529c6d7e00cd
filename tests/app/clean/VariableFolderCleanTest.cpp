// A folder that $TMPDIR or $XDG_CACHE_HOME names, from the scan to the clean: what the scan could
// not see there is neither offered nor taken, where it lies is judged by identity, a package's own
// files are no project, and the clean's second look at the folder is for what was taken from it
// because the variable names it, once per clean. Each row runs the real scans of every category
// over a fixture home, changes it where the row says, and cleans everything offered.
#include "CleanerFixture.h"

#include "app/ScanCategory.h"
#include "core/model/Category.h"
#include "core/scan/FolderSurvey.h"
#include "core/scan/SurveyRound.h"
#include "platform/Home.h"
#include "support/ItemIds.h"
#include "support/TemporaryMount.h"

#include <functional>
#include <memory>
#include <string_view>

namespace fs = std::filesystem;

namespace variable_folder_clean {

// Every category's items as one scan gives them, the folders that variables name looked at once.
std::vector<CleanupItem> scanEverything()
{
    const Scanner::SurveyRound round;
    std::vector<CleanupItem> items;
    for (const Category category : Categories::cleanable()) {
        for (CleanupItem &item : scanCategory(category))
            items.push_back(std::move(item));
    }
    return items;
}

// Where a row's paths lie: "~/..." in the home, "@/..." under the home's bind mount (the same
// folders under another path), anything else below the fixture's root, outside the home.
struct Places {
    const FixtureHome &home;
    fs::path view;

    fs::path operator()(std::string_view written) const
    {
        if (written.starts_with("~/"))
            return home / written.substr(2);
        if (written.starts_with("@/"))
            return view / written.substr(2);
        return home.root() / written;
    }
    // Writes `size` bytes at each location, each file's own (or, with `copies`, the same bytes).
    void write(std::initializer_list<std::string_view> locations, std::int64_t size = 3'000'000,
               bool copies = false) const
    {
        char fill = 'a';
        for (std::string_view location : locations)
            writeFileAt((*this)(location), size, copies ? fill : fill++);
    }
};

// Everything below `folder`, and the folder, last changed `days` days ago.
void ageTree(const fs::path &folder, int days)
{
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it)
        ageBy(it->path(), days);
    ageBy(folder, days);
}

enum class Needs {
    nothing,
    unprivileged, // folders the user may not read: root reads them all
    mounting,     // a bind mount of the home
};

// An item the scan offers: its id, its level, and locations it holds among others.
struct Offer {
    std::string id;
    Safety safety;
    std::vector<std::string> holds;
};

struct Row {
    std::string what;
    const char *variable; // "TMPDIR" or "XDG_CACHE_HOME"
    std::string folder;   // what the variable names
    std::function<void(const Places &)> make;
    Needs needs = Needs::nothing;
    // Folders taken from the user (mode 000) before the scan, and what changes between the scan
    // and the clean.
    std::vector<std::string> locked = {};
    std::function<void(const Places &)> afterScan = {};
    std::vector<Offer> offers = {};
    // Locations no item offers, nor holds.
    std::vector<std::string> notOffered = {};
    // After the clean of everything offered.
    std::vector<std::string> gone = {};
    std::vector<std::string> kept = {};
    // The locations whose items fail as changed since the scan; no item fails otherwise.
    std::vector<std::string> changed = {};
};

// Old temporary files enough to be offered: two entries of 3 MB each, aged with the rest.
void oldEntries(const Places &at, const std::string &folder)
{
    at.write({folder + "/old-download.part", folder + "/unpacked/data.bin"});
}

// App caches enough for "Other app caches": two of 3 MB each.
void appCaches(const Places &at, const std::string &folder)
{
    at.write({folder + "/player/blob", folder + "/viewer/blob"});
}

// Rows for each build file the markers must know: an old project marked by it alone stays where
// either variable's folder holds it.
std::vector<Row> buildFileRows()
{
    const char *buildFiles[] = {
        "makefile",     "GNUmakefile", "repo.fossil",  "deno.json",    "deno.jsonc", "flake.nix",
        "BUILD.bazel",  "WORKSPACE",   "MODULE.bazel", "build.zig",    "stack.yaml", "tool.cabal",
        "dune-project", "project.clj", "deps.edn",     "build.sbt",    "App.csproj", "App.fsproj",
        "App.vbproj",   "App.vcxproj", "Pipfile",      "configure.ac", "SConstruct", "Justfile",
    };
    std::vector<Row> rows;
    for (const char *file : buildFiles) {
        const std::string marker = file;
        rows.push_back(Row{
            .what = "an old project marked by " + marker + " alone",
            .variable = "TMPDIR",
            .folder = "outside/tmpd",
            .make =
                [marker](const Places &at) {
                    oldEntries(at, "outside/tmpd");
                    at.write({"outside/tmpd/old-project/" + marker});
                },
            .notOffered = {"outside/tmpd/old-project", "outside/tmpd/old-download.part"},
            .kept = {"outside/tmpd/old-project/" + marker},
        });
    }
    for (const char *file : {"makefile", "repo.fossil", "App.csproj"}) {
        const std::string marker = file;
        rows.push_back(Row{
            .what = "a caches folder holding a project marked by " + marker + " alone",
            .variable = "XDG_CACHE_HOME",
            .folder = "~/xc",
            .make =
                [marker](const Places &at) {
                    appCaches(at, "~/xc");
                    at.write({"~/xc/checkout/" + marker});
                },
            .notOffered = {"~/xc/player", "~/xc/viewer", "~/xc/checkout"},
            .kept = {"~/xc/player/blob", "~/xc/checkout/" + marker},
        });
    }
    return rows;
}

std::vector<Row> rows()
{
    std::vector<Row> rows = {
        // The doubt about a folder is only for what was taken from it.
        {
            .what = "a caches folder of projects: their build output",
            .variable = "XDG_CACHE_HOME",
            .folder = "~/code",
            .make =
                [](const Places &at) {
                    at.write({"~/code/proj/package.json", "~/code/rs/Cargo.toml"}, 20);
                    at.write({"~/code/proj/node_modules/left-pad/index.js", "~/code/rs/target/debug/app"}, 6'000'000);
                },
            .gone = {"~/code/proj/node_modules", "~/code/rs/target"},
            .kept = {"~/code/proj/package.json", "~/code/rs/Cargo.toml"},
        },
        {
            .what = "Downloads as the caches folder: a duplicate in it",
            .variable = "XDG_CACHE_HOME",
            .folder = "~/Downloads",
            .make =
                [](const Places &at) {
                    at.write({"~/Downloads/report.pdf", "~/Downloads/old/report.pdf"}, 1'200'000, true);
                },
            .gone = {"~/Downloads/old/report.pdf"},
            .kept = {"~/Downloads/report.pdf"},
        },
        {
            .what = "Downloads as the temporary folder: a duplicate in it",
            .variable = "TMPDIR",
            .folder = "~/Downloads",
            .make =
                [](const Places &at) {
                    at.write({"~/Downloads/report.pdf", "~/Downloads/old/report.pdf"}, 1'200'000, true);
                },
            .gone = {"~/Downloads/old/report.pdf"},
            .kept = {"~/Downloads/report.pdf"},
        },
        // What the scan could not see.
        {
            .what = "a temporary entry holding a folder the user may not read",
            .variable = "TMPDIR",
            .folder = "outside/tmpd",
            .make =
                [](const Places &at) {
                    oldEntries(at, "outside/tmpd");
                    at.write({"outside/tmpd/olddir/locked/proj/.git/HEAD"}, 20);
                },
            .needs = Needs::unprivileged,
            .locked = {"outside/tmpd/olddir/locked"},
            .offers = {{"sys:temp", Safety::safe, {"outside/tmpd/old-download.part"}}},
            .notOffered = {"outside/tmpd/olddir"},
            .gone = {"outside/tmpd/old-download.part", "outside/tmpd/unpacked"},
            .kept = {"outside/tmpd/olddir/locked"},
        },
        {
            .what = "an app cache holding a folder the user may not read",
            .variable = "XDG_CACHE_HOME",
            .folder = "~/xc",
            .make =
                [](const Places &at) {
                    appCaches(at, "~/xc");
                    at.write({"~/xc/someapp/blob"});
                    at.write({"~/xc/someapp/locked/proj/.git/HEAD"}, 20);
                },
            .needs = Needs::unprivileged,
            .locked = {"~/xc/someapp/locked"},
            .offers = {{"appcache:other", Safety::review, {"~/xc/player", "~/xc/viewer"}}},
            .notOffered = {"~/xc/someapp"},
            .gone = {"~/xc/player", "~/xc/viewer"},
            .kept = {"~/xc/someapp/blob"},
        },
        {
            .what = "a temporary entry with a folder taken from the user after the scan",
            .variable = "TMPDIR",
            .folder = "outside/tmpd",
            .make =
                [](const Places &at) {
                    oldEntries(at, "outside/tmpd");
                    at.write({"outside/tmpd/olddir/locked/inner.bin"}, 20);
                },
            .needs = Needs::unprivileged,
            .afterScan = [](const Places &at) { fs::permissions(at("outside/tmpd/olddir/locked"), fs::perms::none); },
            .offers = {{"sys:temp", Safety::safe, {"outside/tmpd/olddir"}}},
            .gone = {"outside/tmpd/old-download.part", "outside/tmpd/unpacked"},
            .kept = {"outside/tmpd/olddir/locked"},
            .changed = {"outside/tmpd/olddir"},
        },
        {
            .what = "an app cache with a folder taken from the user after the scan",
            .variable = "XDG_CACHE_HOME",
            .folder = "~/xc",
            .make =
                [](const Places &at) {
                    appCaches(at, "~/xc");
                    at.write({"~/xc/viewer/locked/inner.bin"}, 20);
                },
            .needs = Needs::unprivileged,
            .afterScan = [](const Places &at) { fs::permissions(at("~/xc/viewer/locked"), fs::perms::none); },
            .offers = {{"appcache:other", Safety::review, {"~/xc/player", "~/xc/viewer"}}},
            .gone = {"~/xc/player"},
            .kept = {"~/xc/viewer/blob"},
            .changed = {"~/xc/viewer"},
        },
        // Inside the home by identity: the home under another path.
        {
            .what = "a temporary folder in the home's bind mount",
            .variable = "TMPDIR",
            .folder = "@/scratch",
            .make = [](const Places &at) { oldEntries(at, "~/scratch"); },
            .needs = Needs::mounting,
            .offers = {{"sys:temp", Safety::review, {"@/scratch/old-download.part"}}},
        },
        {
            .what = "a temporary folder in a personal folder of the home's bind mount, the home under version control",
            .variable = "TMPDIR",
            .folder = "@/Documents/tmp",
            .make =
                [](const Places &at) {
                    at.write({"~/.git/HEAD"}, 20);
                    oldEntries(at, "~/Documents/tmp");
                },
            .needs = Needs::mounting,
            .offers = {{"sys:temp", Safety::review, {"@/Documents/tmp/old-download.part"}}},
        },
        // A package's own files are no project.
        {
            .what = "a moved caches folder with Yarn's packages, pip's cache and app caches",
            .variable = "XDG_CACHE_HOME",
            .folder = "~/xc",
            .make =
                [](const Places &at) {
                    at.write({"~/xc/yarn/v6/npm-lodash-4.17.21-0a1b/node_modules/lodash/package.json"}, 2'000'000);
                    at.write({"~/xc/pip/http/wheel.bin", "~/xc/pip/built/pkg/setup.py"}, 1'000'000);
                    appCaches(at, "~/xc");
                },
            .offers = {{"cache:yarn-cache", Safety::safe, {"~/xc/yarn"}},
                       {"cache:pip", Safety::safe, {"~/xc/pip"}},
                       {"appcache:other", Safety::review, {"~/xc/player", "~/xc/viewer"}}},
            .gone = {"~/xc/yarn", "~/xc/pip", "~/xc/player", "~/xc/viewer"},
        },
        {
            .what = "a temporary folder with an old package manager's unpacked packages",
            .variable = "TMPDIR",
            .folder = "outside/tmpd",
            .make =
                [](const Places &at) {
                    oldEntries(at, "outside/tmpd");
                    at.write({"outside/tmpd/yarn--1234/node_modules/left-pad/package.json"}, 20);
                },
            .offers = {{"sys:temp", Safety::safe, {"outside/tmpd/yarn--1234"}}},
            .gone = {"outside/tmpd/yarn--1234"},
        },
        // The second look finds a project above the folder.
        {
            .what = "a temporary folder in the home that a project came to hold after the scan",
            .variable = "TMPDIR",
            .folder = "~/work/tmpd",
            .make = [](const Places &at) { at.write({"~/work/tmpd/old-download.part"}, 6'000'000); },
            .afterScan = [](const Places &at) { at.write({"~/work/Makefile"}, 20); },
            .offers = {{"sys:temp", Safety::review, {"~/work/tmpd/old-download.part"}}},
            .kept = {"~/work/tmpd/old-download.part"},
            .changed = {"~/work/tmpd/old-download.part"},
        },
        {
            .what = "a temporary folder outside the home that a project came to hold after the scan",
            .variable = "TMPDIR",
            .folder = "outside/tmpd",
            .make = [](const Places &at) { at.write({"outside/tmpd/old-download.part"}, 6'000'000); },
            .afterScan = [](const Places &at) { at.write({"outside/Makefile"}, 20); },
            .offers = {{"sys:temp", Safety::safe, {"outside/tmpd/old-download.part"}}},
            .kept = {"outside/tmpd/old-download.part"},
            .changed = {"outside/tmpd/old-download.part"},
        },
        {
            .what = "a moved caches folder that a project came to hold after the scan",
            .variable = "XDG_CACHE_HOME",
            .folder = "~/work/xc",
            .make = [](const Places &at) { appCaches(at, "~/work/xc"); },
            .afterScan = [](const Places &at) { at.write({"~/work/Makefile"}, 20); },
            .offers = {{"appcache:other", Safety::review, {"~/work/xc/player"}}},
            .kept = {"~/work/xc/player/blob", "~/work/xc/viewer/blob"},
            .changed = {"~/work/xc/player"},
        },
    };
    for (Row &row : buildFileRows())
        rows.push_back(std::move(row));
    return rows;
}

TEST_F(CleanerTest, WhatAVariablesFolderGivesFromTheScanToTheClean)
{
    for (const Row &row : rows()) {
        SCOPED_TRACE(std::string(row.variable) + ": " + row.what);
        if (row.needs == Needs::unprivileged && runningAsRoot())
            continue; // root reads every folder
        FixtureHome h;
        Places at{h, h.root() / "view"};
        ScopedEnvironment noCache("XDG_CACHE_HOME", std::nullopt);
        ScopedEnvironment noTemporary("TMPDIR", std::nullopt);
        ScopedEnvironment noConfig("XDG_CONFIG_HOME", std::nullopt);
        row.make(at);
        ageTree(h.root(), 200);
        std::unique_ptr<TemporaryMount> view;
        if (row.needs == Needs::mounting) {
            fs::create_directory(at.view);
            view = std::make_unique<TemporaryMount>(h.path(), at.view);
            if (!view->mounted())
                continue; // mounting is refused here
        }
        const fs::path folder = at(row.folder);
        fs::create_directories(folder);
        if (std::string_view(row.variable) == "TMPDIR")
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
        for (const std::string &locked : row.locked)
            fs::permissions(at(locked), fs::perms::none);
        ScopedEnvironment variable(row.variable, folder.native());

        const std::vector<CleanupItem> items = scanEverything();
        for (const Offer &offer : row.offers) {
            const CleanupItem *item = itemWithId(items, offer.id);
            if (!item) {
                ADD_FAILURE() << offer.id << " not among " << ::testing::PrintToString(ids(items));
                continue;
            }
            EXPECT_EQ(item->safety, offer.safety) << offer.id;
            const std::vector<fs::path> locations = item->action.urls();
            for (const std::string &held : offer.holds)
                EXPECT_NE(std::find(locations.begin(), locations.end(), at(held)), locations.end()) << held;
        }
        for (const std::string &unseen : row.notOffered) {
            for (const CleanupItem &item : items) {
                for (const fs::path &location : item.action.urls())
                    EXPECT_FALSE(Home::contains(location, at(unseen))) << item.id << " offers " << location;
            }
        }

        if (row.afterScan)
            row.afterScan(at);
        const CleanResult result = run(items, true);
        std::vector<std::string> failed;
        for (const auto &[title, message] : result.failures)
            failed.push_back(message);
        std::vector<std::string> changed;
        for (const std::string &location : row.changed)
            changed.push_back(changedSinceScan(at(location)));
        EXPECT_EQ(failed, changed);
        for (const std::string &location : row.gone)
            EXPECT_FALSE(fs::exists(fs::symlink_status(at(location)))) << location << " is still there";
        for (const std::string &location : row.kept)
            EXPECT_TRUE(fs::exists(fs::symlink_status(at(location)))) << location << " was taken";
    }
}

// The clean looks at a variable's folder once, however many items it takes from it, and not at
// all for items that took nothing from it.
TEST_F(CleanerTest, ACleanWalksAVariablesFolderOnceForEveryItemTakenFromIt)
{
    const Places at{home, {}};
    at.write({"~/xc/yarn/v6/npm-lodash-4.17.21-0a1b/node_modules/lodash/package.json", "~/xc/pip/http/wheel.bin"},
             2'000'000);
    appCaches(at, "~/xc");
    at.write({"~/code/proj/package.json"}, 20);
    at.write({"~/code/proj/node_modules/left-pad/index.js"}, 6'000'000);
    ageTree(home.path(), 200);
    ScopedEnvironment caches("XDG_CACHE_HOME", at("~/xc").native());
    ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);

    const std::vector<CleanupItem> items = scanEverything();
    std::vector<CleanupItem> fromFolder;
    std::vector<CleanupItem> others;
    for (const CleanupItem &item : items)
        (Scanner::VariableFolders::takenBy(item.id) == Scanner::VariableFolders::Taken::nothing ? others : fromFolder)
            .push_back(item);
    ASSERT_EQ(sortedIds(fromFolder), (std::vector<std::string>{"appcache:other", "cache:pip", "cache:yarn-cache"}));
    ASSERT_EQ(others.size(), 1u);
    ASSERT_EQ(others.front().action.urls(), std::vector<fs::path>{at("~/code/proj/node_modules")});

    std::size_t walked = Scanner::FolderSurvey::walksMade();
    CleanResult result = run(others, true);
    EXPECT_EQ(result.cleaned.size(), 1u);
    EXPECT_EQ(Scanner::FolderSurvey::walksMade(), walked);

    walked = Scanner::FolderSurvey::walksMade();
    result = run(fromFolder, true);
    EXPECT_EQ(result.cleaned.size(), 3u);
    EXPECT_EQ(Scanner::FolderSurvey::walksMade(), walked + 1);
}

} // namespace variable_folder_clean
