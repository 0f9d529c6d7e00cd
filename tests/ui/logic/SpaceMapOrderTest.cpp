#include "SpaceMapNodes.h"
#include "ui/logic/spacemap/LevelEntries.h"
#include "ui/logic/spacemap/LevelOrder.h"
#include "ui/logic/spacemap/LevelSnapshot.h"
#include "ui/logic/spacemap/SmallEntries.h"

#include <gtest/gtest.h>
#include <limits>

TEST(SpaceMapOrder, RanksOrderSizesBiggestFirstWithUnmeasuredLastAndGiveTheSizeBack)
{
    const std::vector<std::optional<std::int64_t>> descending{
        std::numeric_limits<std::int64_t>::max(), 5 * GB, 50'000'000, 1, 0, std::nullopt};
    for (std::size_t i = 0; i < descending.size(); ++i) {
        EXPECT_EQ(LevelOrder::sizeOf(LevelOrder::rankOf(descending[i])), descending[i]) << i;
        if (i > 0) {
            EXPECT_LT(LevelOrder::rankOf(descending[i - 1]), LevelOrder::rankOf(descending[i])) << i;
        }
    }
}

TEST(SpaceMapOrder, AgreesWithAStableSortAndTheSplitOnLevelsOfEverySize)
{
    // Sizes with many ties, unmeasured entries and 0 bytes among them, and big sizes that use
    // every byte of the rank; levels small enough to be sorted by comparison and big enough to
    // go byte by byte.
    for (const std::size_t count : {0u, 1u, 7u, 255u, 256u, 3000u}) {
        SCOPED_TRACE(count);
        std::vector<MapNode> listing;
        std::uint64_t state = 12345;
        for (std::size_t i = 0; i < count; ++i) {
            state = state * 6364136223846793005u + 1442695040888963407u;
            std::optional<std::int64_t> size;
            switch (state >> 61) {
            case 0:
                break; // unmeasured
            case 1:
                size = 0;
                break;
            case 2:
                size = static_cast<std::int64_t>((state >> 20) % 5) * 1000; // ties
                break;
            default:
                size = static_cast<std::int64_t>(state >> 2);
            }
            listing.push_back(mapNode("e" + std::to_string(i), size));
        }
        // Every fifth entry is hidden by the filter.
        for (std::size_t i = 0; i < listing.size(); i += 5)
            listing[i].name = "." + listing[i].name;
        std::vector<std::uint64_t> ranks;
        for (const MapNode &node : listing)
            ranks.push_back(node.name.starts_with('.') ? LevelOrder::notShown : LevelOrder::rankOf(node.size));
        const std::int64_t denominator = 40 * GB;
        LevelOrder::Scratch scratch;
        const LevelOrder::Order order = LevelOrder::order(ranks, denominator, scratch);

        const std::vector<std::size_t> expected = LevelEntries::visibleOrder(listing, false);
        ASSERT_EQ(order.indices.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(order.indices[i], expected[i]) << i;
        const SmallEntries::Split split =
            SmallEntries::split(LevelEntries::visibleEntries(&listing, false), denominator);
        // The small entries stand together in the order.
        std::vector<std::size_t> small;
        for (std::size_t i = order.smallBegin; i < order.smallEnd; ++i)
            small.push_back(i);
        EXPECT_EQ(small, split.small);
        EXPECT_EQ(order.smallBytes, split.smallBytes);
        EXPECT_EQ(order.smallEnd - order.smallBegin + split.main.size(), expected.size());
    }
}

TEST(SpaceMapOrder, ABigLevelKeepsTheOrderItShowsUntilANewOneForTheSameListingIsTakenIn)
{
    const DiskInfo disk{1000 * GB, 400 * GB, 0};
    std::vector<MapNode> listing{mapNode("a", 1 * GB), mapNode("b", 2 * GB), mapNode("c", std::nullopt)};
    LevelSnapshot snapshot;
    LevelOrder::Scratch scratch;
    // A big level listed for the first time waits for its order made elsewhere, and counts as
    // not listed until then (no rows, no "empty folder"), its figures already read.
    ASSERT_EQ(snapshot.read(&listing, true, false, disk, 1), LevelSnapshot::Reorder::later);
    EXPECT_FALSE(snapshot.listed());
    EXPECT_EQ(snapshot.count(), 0u);
    EXPECT_EQ(snapshot.levelTotal(), 3 * GB);
    {
        const LevelSnapshot::Job job = snapshot.job();
        ASSERT_TRUE(snapshot.take(job, LevelSnapshot::make(job, scratch)));
    }
    EXPECT_TRUE(snapshot.listed());
    EXPECT_EQ(snapshot.entry(0).name, "b");
    // Read again unchanged, it needs nothing.
    EXPECT_EQ(snapshot.read(&listing, true, false, disk, 1), LevelSnapshot::Reorder::none);
    EXPECT_TRUE(snapshot.ordered());

    // Sizes fill in: the figures follow at once, the order when it is taken in.
    listing[2].size = 3 * GB;
    ASSERT_EQ(snapshot.read(&listing, true, false, disk, 1), LevelSnapshot::Reorder::later);
    EXPECT_EQ(snapshot.pendingCount(), 0);
    EXPECT_EQ(snapshot.levelTotal(), 6 * GB);
    EXPECT_FALSE(snapshot.ordered());
    EXPECT_EQ(snapshot.entry(0).name, "b");
    {
        const LevelSnapshot::Job job = snapshot.job();
        LevelOrder::Order order = LevelSnapshot::make(job, scratch);
        // More sizes while the order is being made: the figures follow, the order cannot yet.
        listing[0].size = 4 * GB;
        EXPECT_EQ(snapshot.read(&listing, true, false, disk, 1), LevelSnapshot::Reorder::later);
        EXPECT_EQ(snapshot.levelTotal(), 9 * GB);
        ASSERT_TRUE(snapshot.take(job, std::move(order)));
    }
    EXPECT_EQ(snapshot.entry(0).name, "c");
    EXPECT_FALSE(snapshot.ordered()); // a is bigger now than the order knows
    ASSERT_EQ(snapshot.read(&listing, true, false, disk, 1), LevelSnapshot::Reorder::later);
    {
        const LevelSnapshot::Job job = snapshot.job();
        ASSERT_TRUE(snapshot.take(job, LevelSnapshot::make(job, scratch)));
    }
    EXPECT_EQ(snapshot.entry(0).name, "a");
    EXPECT_EQ(snapshot.read(&listing, true, false, disk, 1), LevelSnapshot::Reorder::none);
    EXPECT_TRUE(snapshot.ordered());

    // An order made for a filter or a listing that has changed since is refused.
    listing[1].size = 5 * GB;
    ASSERT_EQ(snapshot.read(&listing, true, false, disk, 1), LevelSnapshot::Reorder::later);
    const LevelSnapshot::Job stale = snapshot.job();
    ASSERT_EQ(snapshot.read(&listing, false, false, disk, 1), LevelSnapshot::Reorder::now);
    snapshot.orderNow();
    EXPECT_FALSE(snapshot.take(stale, LevelSnapshot::make(stale, scratch)));
    EXPECT_EQ(snapshot.entry(0).name, "b");
    // A listing that replaces one shown is ordered at once, whatever its size: the rows it
    // replaces never give way to nothing.
    std::vector<MapNode> other{mapNode("d", 1)};
    ASSERT_EQ(snapshot.read(&other, false, false, disk, 1), LevelSnapshot::Reorder::now);
    snapshot.orderNow();
    EXPECT_TRUE(snapshot.listed());
    EXPECT_EQ(snapshot.count(), 1u);
    EXPECT_EQ(snapshot.entry(0).name, "d");
}
