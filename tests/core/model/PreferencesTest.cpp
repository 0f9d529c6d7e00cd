#include "core/model/Preferences.h"
#include "core/model/CleanupItem.h"
#include "platform/UpdaterKeys.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store = std::make_shared<MemorySettingsStore>();
        Preferences::setStore(store);
        Preferences::registerDefaults();
    }
    void TearDown() override { Preferences::setStore(std::make_shared<MemorySettingsStore>()); }

    static CleanupItem deleting(std::vector<std::filesystem::path> paths)
    {
        CleanupItem item;
        item.action = CleanAction::remove(std::move(paths));
        return item;
    }

    std::shared_ptr<MemorySettingsStore> store;
};
} // namespace

TEST_F(PreferencesTest, DefaultsReadUntilAValueIsStoredAndRegisteringKeepsStoredValues)
{
    EXPECT_EQ(Preferences::integer(Preferences::Key::largeFileMB), 500);
    EXPECT_EQ(Preferences::integer(Preferences::Key::staleProjectDays), 30);
    EXPECT_TRUE(Preferences::boolean(Preferences::Key::scanOnLaunch));
    EXPECT_FALSE(Preferences::boolean(Preferences::Key::shareAnonymousUsage));
    EXPECT_EQ(Preferences::string(Preferences::Key::appearance), "system");
    EXPECT_TRUE(Preferences::stringList(Preferences::Key::excludedPaths).empty());

    Preferences::set(Preferences::Key::largeFileMB, std::int64_t{250});
    Preferences::registerDefaults();
    EXPECT_EQ(Preferences::integer(Preferences::Key::largeFileMB), 250);
    // Defaults are never written to the store.
    EXPECT_FALSE(store->value(Preferences::Key::staleProjectDays).has_value());
}

TEST_F(PreferencesTest, ReadsConvertTextTheWayAnIniFileGivesIt)
{
    Preferences::set(Preferences::Key::scanOnLaunch, std::string("false"));
    Preferences::set(Preferences::Key::preselectSafe, std::string("true"));
    Preferences::set(Preferences::Key::oldDownloadDays, std::string("120"));
    Preferences::set(Preferences::Key::projectRoots, std::string("/home/a/src"));
    EXPECT_FALSE(Preferences::boolean(Preferences::Key::scanOnLaunch));
    EXPECT_TRUE(Preferences::boolean(Preferences::Key::preselectSafe));
    EXPECT_EQ(Preferences::integer(Preferences::Key::oldDownloadDays), 120);
    EXPECT_EQ(Preferences::stringList(Preferences::Key::projectRoots), std::vector<std::string>{"/home/a/src"});
    Preferences::set(Preferences::Key::excludedPaths, std::int64_t{3});
    EXPECT_TRUE(Preferences::stringList(Preferences::Key::excludedPaths).empty());
}

TEST_F(PreferencesTest, ValuesThatDoNotParseAsAWholeReadAsTheDefault)
{
    using Preferences::Key::largeFileMB;
    struct Case {
        SettingValue stored;
        std::int64_t read;
    };
    const std::vector<Case> cases{
        {std::string("250"), 250},
        {std::string("-7"), -7},
        {std::string("1e3"), 1000},
        {std::string("abc"), 500},
        {std::string("1e400"), 500},
        {std::string("12abc"), 500},
        {std::string(""), 500},
        {std::string("99999999999999999999"), 500},
        {1e300, 500},
        {std::numeric_limits<double>::infinity(), 500},
        {std::numeric_limits<double>::quiet_NaN(), 500},
        {-9.3e18, 500},
        {250.75, 250},
    };
    for (const Case &c : cases) {
        Preferences::set(largeFileMB, c.stored);
        EXPECT_EQ(Preferences::integer(largeFileMB), c.read) << c.read;
    }
    // A key without a registered default reads as 0.
    Preferences::set("unregistered", std::string("abc"));
    EXPECT_EQ(Preferences::integer("unregistered"), 0);

    Preferences::set(Preferences::Key::scanOnLaunch, std::string("maybe"));
    EXPECT_TRUE(Preferences::boolean(Preferences::Key::scanOnLaunch));
    Preferences::set(Preferences::Key::scanOnLaunch, std::string("0"));
    EXPECT_FALSE(Preferences::boolean(Preferences::Key::scanOnLaunch));
    Preferences::set(Preferences::Key::betaUpdates, std::string("1abc"));
    EXPECT_FALSE(Preferences::boolean(Preferences::Key::betaUpdates));
}

TEST_F(PreferencesTest, ExclusionMatchesWholeFolderNamesOnly)
{
    Preferences::set(Preferences::Key::excludedPaths, std::vector<std::string>{"/Users/a/Work"});
    struct Case {
        std::vector<std::filesystem::path> paths;
        bool excluded;
    };
    const Case cases[] = {
        {{"/Users/a/Work/app/node_modules"}, true},
        {{"/Users/a/Work"}, true},
        {{"/Users/a/Work/"}, true},
        {{"/Users/a/WorkOld/build"}, false},
        {{"/Users/a/Work/x", "/Users/a/Other/y"}, false},
        {{}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Preferences::isExcluded(deleting(c.paths)), c.excluded) << ::testing::PrintToString(c.paths);

    CleanupItem combo;
    combo.action =
        CleanAction::combo({CleanAction::trash({"/Users/a/Work/x"}), CleanAction::remove({"/Users/a/Other/y"})});
    EXPECT_FALSE(Preferences::isExcluded(combo));
    CleanupItem command;
    command.action = CleanAction::command("/usr/bin/docker", {"system", "prune"});
    EXPECT_FALSE(Preferences::isExcluded(command));
}

TEST_F(PreferencesTest, ExcludedPathWithTrailingSlashExcludesNothing)
{
    Preferences::set(Preferences::Key::excludedPaths, std::vector<std::string>{"/Users/a/Work/"});
    EXPECT_FALSE(Preferences::isExcluded(deleting({"/Users/a/Work"})));
    EXPECT_FALSE(Preferences::isExcluded(deleting({"/Users/a/Work/x"})));
}

TEST_F(PreferencesTest, WelcomeIsDueOnlyOnAFirstRun)
{
    EXPECT_TRUE(Preferences::needsWelcome());
    store->setValue(UpdaterKeys::lastCheckTime, std::string("2026-01-01T00:00:00Z"));
    EXPECT_FALSE(Preferences::needsWelcome());
    store->remove(UpdaterKeys::lastCheckTime);
    Preferences::set(Preferences::Key::welcomeSeen, true);
    EXPECT_FALSE(Preferences::needsWelcome());
}
