// What a variable takes from a folder it moved into the home is offered for review and is never
// picked without the user: neither preselected by the scan nor taken by Smart Clean, as the
// caches in ~/.cache and the old entries of a temporary folder outside the home are.

#include "app/AppModel.h"
#include "app/ItemQueries.h"
#include "app/ScanCategory.h"
#include "core/model/Preferences.h"
#include "core/scan/VariableFolders.h"
#include "support/FixtureHome.h"
#include "support/ItemIds.h"
#include "support/LoopWait.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace variable_folder_picks {

// Two folders of 3 MB each, last touched 120 days ago, directly in `folder`.
void fillWithOldFolders(const FixtureHome &home, const fs::path &folder)
{
    for (const char *name : {"first/data.bin", "second/data.bin"}) {
        const fs::path file = home.writeFile(folder / name, 3'000'000);
        ageBy(file, 120);
        ageBy(file.parent_path(), 120);
    }
}

TEST(VariableFolderPicks, WhatAVariableMovedIntoTheHomeGivesIsNeverPickedForTheUser)
{
    Preferences::setStore(std::make_shared<MemorySettingsStore>());
    Preferences::registerDefaults();
    FixtureHome home;
    ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
    const fs::path outside = home.privateFolderBeside("tmp-private");
    for (const fs::path &folder : {home / "Dropbox", home / "tmp", home / ".cache", outside})
        fillWithOldFolders(home, folder);
    fs::permissions(home / "tmp", fs::perms::owner_all, fs::perm_options::replace);

    struct Case {
        std::optional<std::string> tmpdir;
        std::optional<std::string> cache;
        bool picked;
    };
    const Case cases[] = {
        {(home / "tmp").native(), (home / "Dropbox").native(), false},
        {outside.native(), std::nullopt, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(*c.tmpdir);
        ScopedEnvironment tmpdir("TMPDIR", c.tmpdir);
        ScopedEnvironment cache("XDG_CACHE_HOME", c.cache);
        const std::vector<CleanupItem> items = scanCategory(Category::systemJunk);
        const std::vector<std::string> preselected = ItemQueries::merge(items, Category::systemJunk, true).preselected;
        const std::set<std::string> smartClean = ItemQueries::smartCleanSelection(items);
        for (const std::string id : {"sys:temp", "appcache:other"}) {
            SCOPED_TRACE(id);
            ASSERT_NE(itemWithId(items, id), nullptr);
            EXPECT_EQ(std::count(preselected.begin(), preselected.end(), id) == 1, c.picked);
            EXPECT_EQ(smartClean.count(id) == 1, c.picked);
        }
    }
    Preferences::setStore(std::make_shared<MemorySettingsStore>());
}

// The categories of a scan share one look at a variable's folder, and it ends with the scan: what
// changed in the folder since counts for the next one.
TEST(VariableFolderPicks, AScansLookAtAVariablesFolderEndsWithTheScan)
{
    Preferences::setStore(std::make_shared<MemorySettingsStore>());
    Preferences::registerDefaults();
    FixtureHome home;
    fillWithOldFolders(home, home / "work");
    ScopedEnvironment cache("XDG_CACHE_HOME", (home / "work").native());
    std::mutex mutex;
    std::vector<fs::path> taken;
    AppModel model;
    model.setSizeWalker([](const fs::path &) { return Scanner::SizeBreakdown{}; });
    model.setEventSink([](const std::string &, const std::map<std::string, std::int64_t> &) {});
    model.setCategoryScanner([&](Category) {
        const fs::path folder = Scanner::VariableFolders::cache().path();
        const std::lock_guard lock(mutex);
        taken.push_back(folder);
        return std::vector<CleanupItem>{};
    });

    model.scan();
    ASSERT_TRUE(LoopWait::until([&] { return model.hasScanned(); }));
    home.writeText("work/first/checkout/go.mod", "module mine\n");
    model.scan();
    ASSERT_TRUE(LoopWait::until([&] { return model.scanning().empty(); }));

    const std::size_t categories = Categories::cleanable().size();
    ASSERT_EQ(taken.size(), 2 * categories);
    EXPECT_EQ(std::count(taken.begin(), taken.begin() + categories, home / "work"), categories);
    EXPECT_EQ(std::count(taken.begin() + categories, taken.end(), home / ".cache"), categories);
    Preferences::setStore(std::make_shared<MemorySettingsStore>());
}

} // namespace variable_folder_picks
