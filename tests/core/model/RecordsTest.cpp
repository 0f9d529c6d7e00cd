#include "core/model/Category.h"
#include "core/model/CleanupItem.h"
#include "core/model/DiskInfo.h"
#include "core/model/Safety.h"
#include "support/FixtureHome.h"

#include <gtest/gtest.h>

#include <unordered_set>

TEST(Category, ParsesExactlyTheCaseNames)
{
    EXPECT_EQ(categoryFromRaw("spaceMap"), Category::spaceMap);
    EXPECT_EQ(categoryFromRaw("largeFiles"), Category::largeFiles);
    for (const char *bad : {"SpaceMap", "space Map", "spacemap", "", " caches", "caches "})
        EXPECT_EQ(categoryFromRaw(bad), std::nullopt) << bad;
    for (Category c : Categories::all())
        EXPECT_EQ(categoryFromRaw(rawValue(c)), c);
}

TEST(Category, CleanableIsTheEightScanCategoriesInOrder)
{
    const std::vector<Category> expected{Category::caches,     Category::projects,  Category::simulators,
                                         Category::systemJunk, Category::apps,      Category::icloud,
                                         Category::duplicates, Category::largeFiles};
    EXPECT_EQ(Categories::cleanable(), expected);
}

TEST(Category, TextsAndColoursMatchTheirRows)
{
    EXPECT_EQ(title(Category::simulators), "Simulators & SDKs");
    EXPECT_EQ(icon(Category::overview), "gauge.with.dots.needle.67percent");
    EXPECT_EQ(blurb(Category::overview), "");
    EXPECT_EQ(blurb(Category::projects).substr(blurb(Category::projects).size() - 3), "\u2026");
    EXPECT_NE(blurb(Category::icloud).find("\u2014"), std::string_view::npos);
    const auto colours = gradient(Category::overview);
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0], (RgbColor{0x0E, 0xA5, 0xE9}));
    EXPECT_EQ(colours[1], (RgbColor{0x0D, 0x94, 0x88}));
}

TEST(Safety, OrderedByRawValueAndParsedFromItsThreeValues)
{
    EXPECT_LT(Safety::safe, Safety::caution);
    EXPECT_LT(Safety::caution, Safety::review);
    EXPECT_EQ(safetyFromRaw(1), Safety::caution);
    EXPECT_EQ(safetyFromRaw(3), std::nullopt);
    EXPECT_EQ(safetyFromRaw(-1), std::nullopt);
}

TEST(CleanAction, UrlsFlattenCombosInOrder)
{
    using P = std::filesystem::path;
    const auto a = CleanAction::combo({CleanAction::trash({P("/A")}), CleanAction::remove({P("/B"), P("/C")})});
    EXPECT_EQ(a.urls(), (std::vector<P>{"/A", "/B", "/C"}));
    EXPECT_TRUE(CleanAction::command("/opt/homebrew/bin/brew", {"cleanup"}).urls().empty());
    const auto b = CleanAction::combo({CleanAction::command("/x", {}), CleanAction::remove({P("/B")})});
    EXPECT_EQ(b.urls(), (std::vector<P>{"/B"}));
    const auto nested =
        CleanAction::combo({CleanAction::combo({CleanAction::evict({P("/A")})}), CleanAction::trash({P("/A")})});
    EXPECT_EQ(nested.urls(), (std::vector<P>{"/A", "/A"}));
}

TEST(CleanupItem, RevealUrlPrefersTheFirstLocationThenAnAbsolutePath)
{
    FixtureHome home;
    CleanupItem command;
    command.path = "brew cleanup --prune=all";
    command.action = CleanAction::command("/opt/homebrew/bin/brew", {"cleanup", "--prune=all"});
    EXPECT_EQ(command.revealURL(), std::nullopt);

    CleanupItem tilde;
    tilde.path = "~/Library/Caches/x";
    tilde.action = CleanAction::remove({});
    EXPECT_EQ(tilde.revealURL(), home.path() / "Library/Caches/x");

    CleanupItem located;
    located.path = "~/elsewhere";
    located.action = CleanAction::trash({"/first", "/second"});
    EXPECT_EQ(located.revealURL(), std::filesystem::path("/first"));
}

TEST(CleanupItem, EqualityCoversEveryFieldWhileIdentityIsTheId)
{
    CleanupItem a;
    a.id = "cache:npm";
    a.size = 10;
    CleanupItem b = a;
    EXPECT_EQ(a, b);
    b.size = 11;
    EXPECT_NE(a, b);
    EXPECT_EQ(a.id, b.id);
}

TEST(CleanupItem, HashableSoThatEqualItemsHashAlikeAndSetsTellChangesApart)
{
    CleanupItem base;
    base.id = "cache:npm";
    base.title = "npm";
    base.action = CleanAction::combo({CleanAction::trash({"/a"}), CleanAction::remove({"/b", "/c"})});
    base.details = {"one", "two"};
    const std::hash<CleanupItem> hash;
    EXPECT_EQ(hash(base), hash(CleanupItem(base)));

    // One change of each kind: each gives a different item, and the set keeps them all apart.
    std::vector<CleanupItem> changed(9, base);
    changed[0].size = 1;
    changed[1].action = CleanAction::combo({CleanAction::remove({"/b", "/c"}), CleanAction::trash({"/a"})});
    changed[2].action = CleanAction::trash({"/a"});
    changed[3].details = {"two", "one"};
    changed[4].iconPath = std::string();
    changed[5].blockingApp = std::string("com.maker.Tool");
    changed[6].lastUsed = Date{};
    changed[7].isStale = true;
    changed[8].safety = Safety::review;
    std::unordered_set<CleanupItem> all{base};
    for (const CleanupItem &item : changed) {
        EXPECT_NE(item, base);
        EXPECT_NE(hash(item), hash(base));
        all.insert(item);
    }
    EXPECT_EQ(all.size(), changed.size() + 1);
    EXPECT_EQ(std::hash<CleanAction>()(base.action), std::hash<CleanAction>()(CleanAction(base.action)));
}

TEST(DiskInfo, UnreadableVolumeGivesZeros)
{
    FixtureHome home;
    setenv("HOME", (home.root() / "does-not-exist").c_str(), 1);
    EXPECT_EQ(DiskInfo::current(), DiskInfo{});
}

TEST(DiskInfo, ReadsTheHomeVolume)
{
    FixtureHome home;
    const DiskInfo info = DiskInfo::current();
    EXPECT_GT(info.total, 0);
    EXPECT_GE(info.total, info.available);
    EXPECT_EQ(info.available, info.availableImportant);
}
