#include "app/ItemQueries.h"
#include "app/Insight.h"
#include "core/model/Preferences.h"
#include "support/ItemIds.h"

#include <gtest/gtest.h>

namespace {
CleanupItem item(std::string id, Category category, std::int64_t size, Safety safety = Safety::safe, bool stale = false,
                 std::string explanation = {})
{
    CleanupItem i;
    i.id = std::move(id);
    i.category = category;
    i.title = i.id;
    i.size = size;
    i.safety = safety;
    i.isStale = stale;
    i.explanation = std::move(explanation);
    i.action = CleanAction::remove({"/Users/a/" + i.id});
    return i;
}

} // namespace

TEST(ItemQueries, ListsAndTotals)
{
    const std::vector<CleanupItem> items{
        item("a", Category::caches, 5),
        item("b", Category::caches, 9, Safety::review),
        item("c", Category::caches, 5),
        item("d", Category::apps, 1, Safety::caution),
    };
    EXPECT_EQ(ids(ItemQueries::itemsIn(items, Category::caches)), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(ItemQueries::total(items, Category::caches), 19);
    EXPECT_EQ(ItemQueries::total(items, Safety::safe), 10);
    EXPECT_EQ(ItemQueries::total(items, Category::icloud), 0);
    EXPECT_EQ(ItemQueries::reclaimable(items), 20);
    EXPECT_EQ(ids(ItemQueries::selectedItems(items, {"d", "a", "zz"})), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(ItemQueries::biggestWins(items).size(), 4u);

    std::vector<CleanupItem> ten;
    for (int n = 0; n < 10; ++n)
        ten.push_back(item("i" + std::to_string(n), Category::largeFiles, n));
    EXPECT_EQ(ids(ItemQueries::biggestWins(ten)), (std::vector<std::string>{"i9", "i8", "i7", "i6", "i5", "i4"}));
}

TEST(ItemQueries, SmartCleanPicksSafeItemsOfFourCategoriesAndOnlyStaleProjects)
{
    const std::vector<CleanupItem> items{
        item("cache", Category::caches, 1),
        item("stale-project", Category::projects, 1, Safety::safe, true),
        item("fresh-project", Category::projects, 1, Safety::safe, false),
        item("app", Category::apps, 1),
        item("junk-caution", Category::systemJunk, 1, Safety::caution),
        item("sim", Category::simulators, 1),
    };
    EXPECT_EQ(ItemQueries::smartCleanSelection(items), (std::set<std::string>{"cache", "stale-project", "sim"}));
}

TEST(ItemQueries, MergeDropsAllExcludedItemsAndPreselectsWhenAsked)
{
    Preferences::setStore(std::make_shared<MemorySettingsStore>());
    Preferences::registerDefaults();
    Preferences::set(Preferences::Key::excludedPaths, std::vector<std::string>{"/Users/a/Dev"});
    CleanupItem inside = item("inside", Category::projects, 1, Safety::safe, true);
    inside.action = CleanAction::remove({"/Users/a/Dev/x/build"});
    CleanupItem similar = item("similar", Category::projects, 1, Safety::safe, true);
    similar.action = CleanAction::remove({"/Users/a/Developer/x"});
    CleanupItem both = item("both", Category::projects, 1, Safety::safe, false);
    both.action = CleanAction::remove({"/Users/a/Dev/x", "/Users/a/Other"});
    CleanupItem command = item("command", Category::projects, 1);
    command.action = CleanAction::command("/usr/bin/docker", {"system", "prune", "-f"});

    const auto merged = ItemQueries::merge({inside, similar, both, command}, Category::projects, true);
    EXPECT_EQ(ids(merged.kept), (std::vector<std::string>{"similar", "both", "command"}));
    EXPECT_EQ(merged.preselected, (std::vector<std::string>{"similar"}));
    EXPECT_TRUE(ItemQueries::merge({similar}, Category::projects, false).preselected.empty());
    EXPECT_TRUE(ItemQueries::merge({item("app", Category::apps, 1)}, Category::apps, true).preselected.empty());
    Preferences::setStore(std::make_shared<MemorySettingsStore>());
}

TEST(Insights, NoneWithoutItems)
{
    EXPECT_TRUE(insightsFor({}).empty());
}

TEST(Insights, AllSixRulesInOrderWithTheirTexts)
{
    const std::vector<CleanupItem> items{
        item("project:x", Category::projects, 1'500'000, Safety::safe, true),
        item("project:y", Category::projects, 9'000'000, Safety::safe, false),
        item("app:old", Category::apps, 2'000'000, Safety::review, true),
        item("leftover:old", Category::apps, 7'000'000, Safety::review, true),
        item("icloud:a", Category::icloud, 500'000'001),
        item("dup:1", Category::duplicates, 1'000'000),
        item("dup:2", Category::duplicates, 2'000'000),
        item("zip:small", Category::largeFiles, 1'000'000, Safety::review, false, "Has an extracted copy beside it."),
        item("zip:big", Category::largeFiles, 3'000'000, Safety::review, false, "Has an extracted copy beside it."),
        item("zip:big-too", Category::largeFiles, 3'000'000, Safety::review, false, "An extracted copy too."),
        item("runtime:old", Category::simulators, 4'000'000, Safety::safe, false, "Older runtime."),
        item("runtime:new", Category::simulators, 8'000'000, Safety::safe, false, "Your newest runtime."),
        item("device:x", Category::simulators, 8'000'000),
    };
    const auto lines = insightsFor(items);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].text, "1 project folders untouched for 30+ days hold 1.5 MB.");
    EXPECT_EQ(lines[0].icon, "clock.badge.exclamationmark");
    EXPECT_EQ(lines[0].color, (RgbColor{0x14, 0xB8, 0xA6}));
    EXPECT_EQ(lines[1].text, "1 apps not opened in 3+ months use 2 MB.");
    EXPECT_EQ(lines[2].text,
              "500 MB of iCloud files are stored on this computer. Remove the downloads; they stay in iCloud.");
    EXPECT_EQ(lines[3].text, "2 sets of identical files waste 3 MB.");
    EXPECT_EQ(lines[4].text, "zip:big (3 MB) was already unzipped next to itself.");
    EXPECT_EQ(lines[4].category, Category::largeFiles);
    EXPECT_EQ(lines[5].text, "1 older simulator runtime(s) take 4 MB.");
    EXPECT_EQ(lines[5].color, (RgbColor{0xFF, 0x5F, 0x6D}));
    EXPECT_NE(insightsFor(items)[0].id, lines[0].id);
}

TEST(Insights, ICloudLineNeedsMoreThanHalfAGigabyte)
{
    EXPECT_TRUE(insightsFor({item("icloud:a", Category::icloud, 500'000'000)}).empty());
    EXPECT_EQ(insightsFor({item("icloud:a", Category::icloud, 500'000'001)}).size(), 1u);
}
