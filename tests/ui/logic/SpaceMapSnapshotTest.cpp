#include "SpaceMapNodes.h"
#include "ui/logic/spacemap/ColorMap.h"
#include "ui/logic/spacemap/LevelEntries.h"
#include "ui/logic/spacemap/LevelOrder.h"
#include "ui/logic/spacemap/LevelSnapshot.h"
#include "ui/logic/spacemap/RowFigures.h"
#include "ui/logic/spacemap/SmallEntries.h"

#include <gtest/gtest.h>

namespace {
// The snapshot, brought up to date step by step, must say what the plain functions say of
// the listing as it is at each step.
void expectAgrees(const LevelSnapshot &snapshot, const std::vector<MapNode> *listing, bool showHidden, bool atTop,
                  const DiskInfo &disk)
{
    const std::vector<MapNode> entries = LevelEntries::visibleEntries(listing, showHidden);
    ASSERT_EQ(snapshot.visibleEntries(), entries);
    EXPECT_EQ(snapshot.listed(), listing != nullptr);
    const std::vector<int> colors = ColorMap::colorIndices(entries);
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(snapshot.colorIndex(i), colors[i]) << i;
    const std::int64_t total = LevelEntries::levelTotal(entries);
    EXPECT_EQ(snapshot.levelTotal(), total);
    EXPECT_EQ(snapshot.headerTotal(), LevelEntries::headerTotal(atTop, disk, total));
    EXPECT_EQ(snapshot.denominator(), LevelEntries::levelDenominator(atTop, disk, total));
    EXPECT_EQ(snapshot.pendingCount(), LevelEntries::pendingCount(entries));
    std::size_t sized = 0;
    std::int64_t sizedBytes = 0;
    for (const MapNode &node : entries) {
        if (node.size && *node.size >= 1) {
            ++sized;
            sizedBytes += *node.size;
        }
    }
    EXPECT_EQ(snapshot.sizedCount(), sized);
    EXPECT_EQ(snapshot.sizedBytes(), sizedBytes);
    EXPECT_EQ(snapshot.maxSize(), RowFigures::listMaxSize(entries));
    const SmallEntries::Split split = SmallEntries::split(entries, snapshot.denominator());
    std::vector<std::size_t> main;
    for (std::size_t i = 0; i < snapshot.mainCount(); ++i)
        main.push_back(snapshot.mainPosition(i));
    std::vector<std::size_t> small;
    for (std::size_t i = 0; i < snapshot.smallCount(); ++i)
        small.push_back(snapshot.smallPosition(i));
    EXPECT_EQ(main, split.main);
    EXPECT_EQ(small, split.small);
    EXPECT_EQ(snapshot.smallBytes(), split.smallBytes);
}
} // namespace

TEST(SpaceMapSnapshot, FollowsSizesFillingInEntriesChangingAndTheListingGoing)
{
    const DiskInfo disk{1000 * GB, 400 * GB, 0};
    std::vector<MapNode> listing;
    for (int i = 0; i < 30; ++i)
        listing.push_back(mapNode((i % 7 == 0 ? "." : "") + std::string("e") + std::to_string(i), std::nullopt));
    LevelSnapshot snapshot;
    for (bool showHidden : {true, false}) {
        std::vector<MapNode> steps = listing;
        snapshot.sync(&steps, showHidden, false, disk);
        expectAgrees(snapshot, &steps, showHidden, false, disk);
        // Sizes arrive one by one, some of them small.
        for (int i = 0; i < 30; ++i) {
            steps[i].size = i % 3 == 0 ? std::int64_t{i} * GB : std::int64_t{i} * 1000;
            snapshot.sync(&steps, showHidden, false, disk);
            expectAgrees(snapshot, &steps, showHidden, false, disk);
        }
        // An entry goes, one comes, one is blocked: the copy is taken afresh.
        steps.erase(steps.begin() + 4);
        steps.push_back(mapNode("late", 2 * GB));
        steps[1].blocked = true;
        snapshot.sync(&steps, showHidden, true, disk);
        expectAgrees(snapshot, &steps, showHidden, true, disk);
    }
    // Two entries sharing an id share the first one's colour.
    std::vector<MapNode> twice = {mapNode("x", 3), mapNode("y", 2), mapNode("x", 1), systemMapNode(9)};
    snapshot.sync(&twice, true, true, disk);
    expectAgrees(snapshot, &twice, true, true, disk);

    snapshot.sync(nullptr, true, false, disk);
    expectAgrees(snapshot, nullptr, true, false, disk);
}

TEST(SpaceMapSnapshot, FollowsTheEntriesTheModelSaysChangedWithoutGoingThroughTheListingAgain)
{
    const DiskInfo disk{1000 * GB, 400 * GB, 0};
    std::vector<MapNode> listing;
    for (int i = 0; i < 40; ++i)
        listing.push_back(mapNode((i % 7 == 0 ? "." : "") + std::string("e") + std::to_string(i), std::nullopt));
    listing[3].blocked = true;
    listing[5].managedBy = "Messages";
    std::vector<std::uint32_t> log;
    const std::uint64_t stamp = 7;
    LevelOrder::Scratch scratch;
    LevelSnapshot snapshot;
    // Brings the order up to date the way the page does: here for a small level, elsewhere
    // (copied ranks, taken in later) for a big one.
    auto bringUpToDate = [&](LevelSnapshot::Reorder reorder) {
        if (reorder == LevelSnapshot::Reorder::now)
            snapshot.orderNow();
        if (reorder == LevelSnapshot::Reorder::later) {
            const LevelSnapshot::Job job = snapshot.job();
            ASSERT_TRUE(snapshot.take(job, LevelSnapshot::make(job, scratch)));
        }
    };
    for (const std::size_t laterFrom : {std::size_t{1000}, std::size_t{1}}) {
        SCOPED_TRACE(laterFrom);
        for (MapNode &node : listing)
            node.size.reset();
        log.clear();
        LevelSnapshot fresh;
        snapshot = fresh;
        bringUpToDate(snapshot.read(&listing, {stamp, &log}, false, false, disk, laterFrom));
        expectAgrees(snapshot, &listing, false, false, disk);
        // Sizes fill in a few at a time, hidden, blocked and managed entries among them, some
        // entries twice (a second measuring of the folder), some small beside the big ones.
        std::uint64_t state = 99;
        for (int step = 0; step < 30; ++step) {
            for (int k = 0; k < 3; ++k) {
                state = state * 6364136223846793005u + 1442695040888963407u;
                const std::uint32_t i = static_cast<std::uint32_t>((state >> 33) % listing.size());
                if (listing[i].blocked || listing[i].managedBy)
                    continue;
                listing[i].size = (state >> 60) < 4 ? std::int64_t(state >> 40) : std::int64_t(state >> 62) * GB;
                log.push_back(i);
            }
            bringUpToDate(snapshot.read(&listing, {stamp, &log}, false, false, disk, laterFrom));
            expectAgrees(snapshot, &listing, false, false, disk);
        }
    }

    // Only the entries named are read: a size changed without a word from the model shows only
    // once the listing is read whole, as it is for the changes of another listing's stamp.
    listing[1].size = 900 * GB;
    bringUpToDate(snapshot.read(&listing, {stamp, &log}, false, false, disk));
    EXPECT_NE(snapshot.entry(0).name, "e1");
    bringUpToDate(snapshot.read(&listing, {stamp + 1, &log}, false, false, disk));
    expectAgrees(snapshot, &listing, false, false, disk);
    // Changes that lost entries since the last read, or name one past the end, are not
    // followed either.
    listing[2].size = 950 * GB;
    std::vector<std::uint32_t> shorter = {2};
    bringUpToDate(snapshot.read(&listing, {stamp + 1, &shorter}, false, false, disk));
    expectAgrees(snapshot, &listing, false, false, disk);
    listing[4].size = 990 * GB;
    shorter.push_back(4000);
    shorter.push_back(4);
    bringUpToDate(snapshot.read(&listing, {stamp + 1, &shorter}, false, false, disk));
    expectAgrees(snapshot, &listing, false, false, disk);
}
