// A long level hands the treemap its first entries and only the sum of the rest: the tiles
// come out as they would from every entry.
#include "SpaceMapNodes.h"
#include "ui/logic/treemap/TreemapTiles.h"

#include <gtest/gtest.h>

TEST(TreemapRest, EntriesOnlyCountedGiveTheSameTilesAsEveryEntry)
{
    std::vector<MapNode> all;
    for (int i = 0; i < 40; ++i)
        all.push_back(mapNode("e" + std::to_string(i), (40 - i) * std::int64_t{1'000'000}));
    const std::vector<MapNode> first(all.begin(), all.begin() + TreemapTiles::maximumNamed);
    std::int64_t restSize = 0;
    for (std::size_t i = TreemapTiles::maximumNamed; i < all.size(); ++i)
        restSize += *all[i].size;
    const std::size_t restCount = all.size() - TreemapTiles::maximumNamed;

    const TreemapTiles::Selection whole = TreemapTiles::select(all);
    const TreemapTiles::Selection counted = TreemapTiles::select(first, restCount, restSize);
    EXPECT_EQ(counted.shown, whole.shown);
    EXPECT_EQ(counted.otherCount, whole.otherCount);
    EXPECT_EQ(counted.otherSize, whole.otherSize);
    EXPECT_EQ(counted.values, whole.values);

    const auto wholeTiles = TreemapTiles::tiles(all, 600, 320);
    const auto countedTiles = TreemapTiles::tiles(first, 600, 320, restCount, restSize);
    ASSERT_EQ(countedTiles.size(), wholeTiles.size());
    for (std::size_t i = 0; i < wholeTiles.size(); ++i) {
        EXPECT_EQ(countedTiles[i].rect, wholeTiles[i].rect) << i;
        EXPECT_EQ(countedTiles[i].key(), wholeTiles[i].key()) << i;
    }
}
