/*
 * Checks the figures, texts and colours at the top of the overview page, from disk numbers and
 * found items to what is shown. The free share of the disk picks a status, whose colour the first
 * tile reuses. The summed size of the items that count as safe to clean is what the button's
 * state, its caption and the second tile are given. The tests hand such sizes over as plain
 * numbers, so each function is checked apart from the others. The last test covers only the layout
 * choice by width.
 */
#include "platform/ByteFormat.h"
#include "ui/logic/overview/HeroArrangement.h"
#include "ui/logic/overview/HeroStatus.h"
#include "ui/logic/overview/HeroTiles.h"
#include "ui/logic/overview/SmartSize.h"

#include <gtest/gtest.h>

using namespace Overview;

namespace {

CleanupItem item(Category category, Safety safety, std::int64_t size, bool stale = false)
{
    CleanupItem found;
    // The id joins category and size, so two items alike in both would share an id; the lists here
    // use a different size for each item.
    found.id = std::string(rawValue(category)) + ":" + std::to_string(size);
    found.category = category;
    found.safety = safety;
    found.size = size;
    found.isStale = stale;
    return found;
}

// Expected values go through the same formatter as the tiles, so these checks pin which number is
// shown and not how it is written.
QString bytes(std::int64_t count)
{
    return QString::fromStdString(formatBytes(count));
}

} // namespace

TEST(OverviewHero, StatusFollowsTheStrictFreeRatioThresholds)
{
    struct Case {
        std::int64_t total;
        std::int64_t available;
        const char *title;
        RgbColor color;
    };
    // Each threshold is tested from both sides: 99,999,999,999 of 1,000,000,000,000 is just under
    // 0.1 and "Almost full", while exactly 0.1 is already "Getting tight". The same holds at 0.2
    // for "Healthy".
    const Case cases[] = {
        {1'000'000'000'000, 99'999'999'999, "Almost full", {239, 68, 68}},
        {1'000'000'000'000, 100'000'000'000, "Getting tight", {245, 158, 11}},
        {1'000'000'000'000, 199'999'999'999, "Getting tight", {245, 158, 11}},
        {1'000'000'000'000, 200'000'000'000, "Healthy", {16, 185, 129}},
        {0, 0, "Almost full", {239, 68, 68}},             // unreadable volume
        {0, 5'000'000'000, "Almost full", {239, 68, 68}}, // free figure without a total still counts as 0
        {-1, 0, "Almost full", {239, 68, 68}},
    };
    for (const Case &c : cases) {
        const HeroStatus status = heroStatus({c.total, c.available, c.available});
        EXPECT_EQ(status.title, c.title) << c.total << " " << c.available;
        EXPECT_EQ(status.color, c.color) << c.title;
    }
    EXPECT_EQ(heroStatus({}).detail, "The system needs about 10–15% free space to run smoothly.");
    EXPECT_EQ(heroStatus({}).symbol, "exclamationmark.octagon.fill");
    // 1 of 10 is exactly 0.1, hence the middle status; 5 of 10 below is well into the healthy one.
    EXPECT_EQ(heroStatus({10, 1, 1}).detail, "Clean up now to keep builds and updates working.");
    EXPECT_EQ(heroStatus({10, 5, 5}).detail, "Clean regularly to keep it that way.");
    // Without a total the ratio is 0 and no division takes place, which puts an empty disk record
    // in the lowest status.
    EXPECT_EQ(freeRatio({0, 7, 7}), 0.0);
}

TEST(OverviewHero, SmartSizeCountsOnlySafeItemsOfTheFourSmartCleanCategories)
{
    const std::vector<CleanupItem> items = {
        item(Category::caches, Safety::safe, 1),
        item(Category::projects, Safety::safe, 10),        // not stale: still counted
        item(Category::projects, Safety::safe, 100, true), // stale
        item(Category::simulators, Safety::safe, 1'000),
        item(Category::systemJunk, Safety::safe, 10'000),
        item(Category::caches, Safety::caution, 100'000), // caution never counts
        item(Category::systemJunk, Safety::review, 1'000'000),
        item(Category::apps, Safety::safe, 10'000'000), // other categories never count
        item(Category::icloud, Safety::safe, 20'000'000),
        item(Category::duplicates, Safety::safe, 40'000'000),
        item(Category::largeFiles, Safety::safe, 80'000'000),
    };
    // The sizes are chosen so that the sum shows which items went in: 1 + 10 + 100 + 1,000 +
    // 10,000 = 11,111. A wrongly counted item would add a digit further left.
    EXPECT_EQ(smartSize(items), 11'111);
    EXPECT_EQ(smartSize({}), 0);
    EXPECT_EQ(smartSize({item(Category::apps, Safety::safe, 5)}), 0);
}

TEST(OverviewHero, SmartCleanIsOnlyOfferedAfterTheScanWithSomethingToFree)
{
    EXPECT_TRUE(smartCleanEnabled(false, 1));
    // A scan in progress blocks the button even though 1,000 bytes are already there to free.
    EXPECT_FALSE(smartCleanEnabled(true, 1'000));
    EXPECT_FALSE(smartCleanEnabled(false, 0));
    EXPECT_EQ(smartCleanCaption(1'500'000), "Safe items only · 1.5 MB");
}

TEST(OverviewHero, TilesWhileScanningAndAfter)
{
    const DiskInfo disk{1'000'000'000'000, 300'000'000'000, 300'000'000'000};
    // The last argument is already 9 GB here, but while scanning the third tile must hold it back
    // and show the text instead. The second tile does not wait: 300 GB free plus 2 GB gives 302
    // GB.
    const auto scanning = heroTiles(disk, 2'000'000'000, true, 9'000'000'000);
    EXPECT_EQ(scanning[0].label, "Free now");
    EXPECT_EQ(scanning[0].value, bytes(300'000'000'000));
    EXPECT_EQ(scanning[0].color, heroStatus(disk).color);
    EXPECT_EQ(scanning[0].gain, 0);
    EXPECT_EQ(scanning[1].label, "After Smart Clean");
    EXPECT_EQ(scanning[1].value, bytes(302'000'000'000));
    EXPECT_EQ(scanning[1].gain, 2'000'000'000);
    EXPECT_EQ(scanning[2].label, "Found to review");
    EXPECT_EQ(scanning[2].value, "Scanning…");

    const auto done = heroTiles(disk, 2'000'000'000, false, 9'000'000'000);
    EXPECT_EQ(done[2].value, bytes(9'000'000'000));

    // Nothing found: the second tile equals the first and shows no gain.
    const auto empty = heroTiles(disk, 0, false, 0);
    EXPECT_EQ(empty[1].value, empty[0].value);
    EXPECT_EQ(empty[1].gain, 0);
    EXPECT_EQ(empty[2].value, bytes(0));

    // The tile colours: status, then the two teal shades second before first.
    EXPECT_EQ(empty[1].color, heroTealSecond);
    EXPECT_EQ(empty[2].color, heroTealFirst);
    EXPECT_EQ(freeOfText({0, 0, 0}), "free of " + bytes(0));
}

TEST(OverviewHero, HeadlineAndButtonStackWhenTheyDoNotFitSideBySide)
{
    // 300 + 20 + 20 + 20 + 200 = 560 points wide side by side.
    EXPECT_EQ(heroArrangement(300, 200, 600), HeroArrangement::sideBySide);
    // Exactly 560 still fits; one point less stacks.
    EXPECT_EQ(heroArrangement(300, 200, 560), HeroArrangement::sideBySide);
    EXPECT_EQ(heroArrangement(300, 200, 559), HeroArrangement::stacked);
    EXPECT_EQ(heroArrangement(300, 200, 0), HeroArrangement::stacked);
}
