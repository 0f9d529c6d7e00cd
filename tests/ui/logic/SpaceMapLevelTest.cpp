/*
 * Checks how one level of the Space Map is turned from a raw listing into what is shown: entries
 * are filtered and sorted, then totals, pending counts and colours are worked out from the result.
 * The later steps take the filtered list, so a hidden entry affects neither the sum nor the
 * colours. A size without a value means not yet measured, which is different from a measured size
 * of zero. The last test links paths on the map to the cleanup items that touch them.
 */
#include "SpaceMapNodes.h"
#include "ui/logic/spacemap/CleanableItems.h"
#include "ui/logic/spacemap/ColorMap.h"
#include "ui/logic/spacemap/LevelEntries.h"

#include <gtest/gtest.h>

namespace {
// Reduces entries to their names, so that order and filtering can be compared at a glance.
std::vector<std::string> names(const std::vector<MapNode> &nodes)
{
    std::vector<std::string> result;
    for (const MapNode &node : nodes)
        result.push_back(node.name);
    return result;
}
} // namespace

TEST(SpaceMapLevel, VisibleEntriesSortBiggestFirstWithUnmeasuredLastAndTiesInListingOrder)
{
    const std::vector<MapNode> listing = {mapNode("a", 5 * GB), mapNode("b", std::nullopt), mapNode("c", 0),
                                          mapNode("d", 5 * GB)};
    // "a" and "d" are both 5 GB and keep their listing order, which takes a stable sort. "c" with
    // 0 bytes comes before the unmeasured "b". A null listing, below, gives an empty result.
    EXPECT_EQ(names(LevelEntries::visibleEntries(&listing, true)), (std::vector<std::string>{"a", "d", "c", "b"}));
    EXPECT_TRUE(LevelEntries::visibleEntries(nullptr, true).empty());
}

TEST(SpaceMapLevel, HiddenEntriesLeaveTheListTheTotalsAndTheColours)
{
    const std::vector<MapNode> listing = {mapNode(".Trash", 9 * GB), mapNode("Music", 3 * GB),
                                          mapNode(".cache", 2 * GB), mapNode("Notes", 1 * GB),
                                          mapNode("new", std::nullopt)};
    const std::vector<MapNode> all = LevelEntries::visibleEntries(&listing, true);
    const std::vector<MapNode> shown = LevelEntries::visibleEntries(&listing, false);
    EXPECT_EQ(names(shown), (std::vector<std::string>{"Music", "Notes", "new"}));
    // 9 + 3 + 2 + 1 = 15 GB with everything shown, and 3 + 1 = 4 GB without the dot entries. The
    // unmeasured entry adds nothing to either sum.
    EXPECT_EQ(LevelEntries::levelTotal(all), 15 * GB);
    EXPECT_EQ(LevelEntries::levelTotal(shown), 4 * GB);
    EXPECT_EQ(ColorMap::colorIndices(shown), (std::vector<int>{0, 1, 2}));
    // Colours follow the position among the entries passed in, so Music moves from 1 to 0 once the
    // larger .Trash is hidden.
    EXPECT_EQ(ColorMap::colorMap(all).at("/data/Music"), 1);
    EXPECT_EQ(ColorMap::colorMap(shown).at("/data/Music"), 0);
    EXPECT_FALSE(ColorMap::colorMap(shown).contains("/data/.Trash"));

    const std::vector<MapNode> onlyDots = {mapNode(".git", 1), mapNode(".env", 2)};
    EXPECT_TRUE(LevelEntries::visibleEntries(&onlyDots, false).empty());
}

TEST(SpaceMapLevel, HeaderTotalAndDenominatorByLevel)
{
    const DiskInfo disk{1000 * GB, 400 * GB, 450 * GB};
    struct Case {
        bool atTop;
        DiskInfo disk;
        std::int64_t levelTotal;
        std::int64_t header;
        std::int64_t denominator;
    };
    // At the top level the header is total minus available, 1000 - 400 = 600 GB; inside a folder
    // it is the sum of the entries. The denominator is the same figure but at least 1, so that
    // shares can be divided by it: 10 - 20 = -10 stays in the header and becomes 1 here.
    const Case cases[] = {
        {true, disk, 7 * GB, 600 * GB, 600 * GB}, // the volume's used space, whatever the entries
        {false, disk, 7 * GB, 7 * GB, 7 * GB},    // the folder's shown entries
        {false, disk, 0, 0, 1},                   // an empty or unmeasured folder
        {true, DiskInfo{}, 7 * GB, 0, 1},         // unreadable volume figures
        {true, DiskInfo{10, 20, 0}, 5, -10, 1},   // the header is not clamped, the denominator is
    };
    for (const Case &c : cases) {
        EXPECT_EQ(LevelEntries::headerTotal(c.atTop, c.disk, c.levelTotal), c.header);
        EXPECT_EQ(LevelEntries::levelDenominator(c.atTop, c.disk, c.levelTotal), c.denominator);
    }
    EXPECT_EQ(LevelEntries::levelKey(std::nullopt), "");
    EXPECT_EQ(LevelEntries::levelKey(std::filesystem::path("/home/ann/Projects")), "/home/ann/Projects");
}

TEST(SpaceMapLevel, PendingCountsOnlyEntriesThatWillBeMeasured)
{
    MapNode blocked = mapNode("Secret", std::nullopt);
    blocked.blocked = true;
    MapNode managed = mapNode("Messages", std::nullopt);
    managed.managedBy = "Messages";
    // A missing size alone does not make an entry pending: blocked and managed ones have none and
    // are not waited for. In the longer list "a" and the system entry make 2, as "b" already has
    // its size of 0.
    EXPECT_EQ(LevelEntries::pendingCount({blocked, managed}), 0);
    EXPECT_EQ(LevelEntries::pendingCount(
                  {blocked, managed, mapNode("a", std::nullopt), mapNode("b", 0), systemMapNode(std::nullopt)}),
              2);
}

TEST(SpaceMapLevel, ColoursFollowPositionsAndTheFirstOfAnIdKeepsItsPair)
{
    std::vector<MapNode> fifteen;
    for (int i = 0; i < 15; ++i)
        fifteen.push_back(mapNode("e" + std::to_string(i), 100 - i));
    // The palette repeats after 12 colours: position 12 starts again at 0 and position 14 gets 2.
    const std::vector<int> indices = ColorMap::colorIndices(fifteen);
    EXPECT_EQ(indices[11], 11);
    EXPECT_EQ(indices[12], 0);
    EXPECT_EQ(indices[14], 2);

    const std::vector<MapNode> twice = {mapNode("x", 3), mapNode("y", 2), mapNode("x", 1)};
    // The second "x" takes the colour of the first, 0, and not the 2 its position would give, so
    // one path has one colour.
    EXPECT_EQ(ColorMap::colorIndices(twice), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(ColorMap::colorMap(twice).at("/data/x"), 0);
    // The system entry has no location: its name is its id.
    EXPECT_EQ(ColorMap::colorMap({mapNode("x", 3), systemMapNode(1)}).at("Linux, System Data & snapshots"), 1);
}

TEST(SpaceMapLevel, CleanableItemsMapEveryTouchedPathToTheLastItemNamingIt)
{
    CleanupItem first;
    first.id = "cache:a";
    first.action = CleanAction::remove({"/home/ann/.cache/a", "/home/ann/.cache/shared"});
    CleanupItem command;
    command.id = "cmd:docker-prune";
    command.action = CleanAction::command("/usr/bin/docker", {"system", "prune"});
    CleanupItem later;
    later.id = "junk:shared";
    later.action = CleanAction::combo({CleanAction::trash({"/home/ann/.cache/shared"})});

    // The map gives positions in the list passed in, so they hold only as long as that list keeps
    // its order. The command names no paths and adds no entry, yet still takes position 1. The
    // shared path is first set to 0, then replaced by 2 from the trash action nested in the combo.
    const auto map = CleanableItems::cleanableItems({first, command, later});
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("/home/ann/.cache/a"), 0u);
    EXPECT_EQ(map.at("/home/ann/.cache/shared"), 2u);
    EXPECT_FALSE(map.contains("/home/ann/.cache/shared/")); // exact strings only
}
