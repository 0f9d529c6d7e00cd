/*
 * Checks how the system entry of the top level is split into named shares, what the strip of
 * system facts shows, and how the question before moving an entry to the Trash is worded. The
 * split draws on two sources: the volume sizes in MacInfo and the measured entries of the level.
 * What the shares leave of the system entry becomes a remainder, and small shares are left out, so
 * the tests work with sizes right at those limits.
 */
#include "SpaceMapNodes.h"
#include "ui/logic/spacemap/SystemFacts.h"
#include "ui/logic/spacemap/SystemParts.h"
#include "ui/logic/spacemap/TrashAlert.h"

#include <gtest/gtest.h>

namespace {
// Reduces the parts to name and bytes, keeping their order, so that a comparison also checks the
// sorting.
std::vector<std::pair<std::string, std::int64_t>> shares(const std::vector<SystemPart> &parts)
{
    std::vector<std::pair<std::string, std::int64_t>> result;
    for (const SystemPart &part : parts)
        result.emplace_back(part.name.toStdString(), part.bytes);
    return result;
}

// Sets the five volume sizes in a fixed order: system, preboot, vm, update, data. They share one
// type, so swapped arguments would compile without a word.
MacInfo volumes(std::int64_t system, std::int64_t preboot, std::int64_t vm, std::int64_t update, std::int64_t data)
{
    MacInfo info;
    info.systemVolumeUsed = system;
    info.prebootUsed = preboot;
    info.vmUsed = vm;
    info.updateUsed = update;
    info.dataVolumeUsed = data;
    return info;
}
} // namespace

TEST(SpaceMapSystemParts, TheWorkedExampleKeepsFourRolesAndTheRemainderLargestFirst)
{
    // The protected share is the data volume less the measured entries: 300 - 200 - 50 = 50 GB.
    // The update volume's 40 MB is too small to be listed and isn't taken off either, so the
    // remainder is exactly 80 - 50 - 11 - 7 - 2 = 10 GB.
    const MacInfo info = volumes(11 * GB, 7 * GB, 2 * GB, 40'000'000, 300 * GB);
    const std::vector<MapNode> entries = {mapNode("home", 200 * GB), mapNode("apps", 50 * GB), systemMapNode(80 * GB)};
    const auto parts = SystemParts::systemParts(true, info, entries);
    EXPECT_EQ(shares(parts), (std::vector<std::pair<std::string, std::int64_t>>{
                                 {"Protected folders & other users", 50 * GB},
                                 {"macOS (read-only system)", 11 * GB},
                                 {"Snapshots, recovery & other", 10 * GB},
                                 {"Boot files, Rosetta & system add-ons", 7 * GB},
                                 {"Swap & sleep image", 2 * GB},
                             }));
    EXPECT_EQ(parts[2].icon, "clock.arrow.circlepath");
    EXPECT_EQ(parts[0].icon, "lock");
}

TEST(SpaceMapSystemParts, ThresholdsAndWhenThereIsNothingToSplit)
{
    // With a data volume of 0 and 10 GB measured, the protected share would be negative and is
    // left out, so nothing is taken off the 2 GB.
    const std::vector<MapNode> sized = {mapNode("home", 10 * GB), systemMapNode(2 * GB)};
    // This platform reports no volume roles: the remainder carries the whole entry.
    EXPECT_EQ(shares(SystemParts::systemParts(true, volumes(0, 0, 0, 0, 0), sized)),
              (std::vector<std::pair<std::string, std::int64_t>>{{"Snapshots, recovery & other", 2 * GB}}));

    // A role of exactly 50,000,000 bytes is dropped, one byte more is kept.
    auto names = [](const std::vector<SystemPart> &parts) {
        std::vector<std::string> result;
        for (const SystemPart &part : parts)
            result.push_back(part.name.toStdString());
        return result;
    };
    // Sized so that one entry tests both limits: after the kept role of 50,000,001 bytes exactly
    // 500,000,000 remain, which is still too little for a remainder to be listed.
    const std::vector<MapNode> small = {mapNode("home", 1), systemMapNode(50'000'001 + 500'000'000)};
    EXPECT_EQ(names(SystemParts::systemParts(true, volumes(50'000'000, 50'000'001, 0, 0, 0), small)),
              (std::vector<std::string>{"Boot files, Rosetta & system add-ons"}));
    // A remainder of exactly 500,000,000 adds nothing; 500,000,001 does.
    EXPECT_EQ(names(SystemParts::systemParts(true, volumes(0, 0, 0, 0, 0), {systemMapNode(500'000'000)})),
              (std::vector<std::string>{}));
    EXPECT_EQ(names(SystemParts::systemParts(true, volumes(0, 0, 0, 0, 0), {systemMapNode(500'000'001)})),
              (std::vector<std::string>{"Snapshots, recovery & other"}));
    // Shares beyond the entry leave a negative rest: no remainder.
    EXPECT_EQ(names(SystemParts::systemParts(true, volumes(3 * GB, 0, 0, 0, 0), {systemMapNode(1 * GB)})),
              (std::vector<std::string>{"macOS (read-only system)"}));
    // A data volume below what was measured gives the protected share nothing.
    EXPECT_EQ(
        names(SystemParts::systemParts(true, volumes(0, 0, 0, 0, 5 * GB), {mapNode("home", 9 * GB), systemMapNode(1)})),
        (std::vector<std::string>{}));

    // The 11 GB system volume would give a share in each call below, so an empty result comes from
    // the condition under test.
    const MacInfo info = volumes(11 * GB, 0, 0, 0, 0);
    EXPECT_TRUE(SystemParts::systemParts(false, info, sized).empty());        // inside a folder
    EXPECT_TRUE(SystemParts::systemParts(true, std::nullopt, sized).empty()); // before the probe
    // Without a system entry in the level there is nothing to split, whatever the volumes say.
    EXPECT_TRUE(SystemParts::systemParts(true, info, {mapNode("home", 1)}).empty());
    // An entry still without a size isn't split either; it is not treated as 0 bytes.
    EXPECT_TRUE(SystemParts::systemParts(true, info, {systemMapNode(std::nullopt)}).empty());
}

TEST(SpaceMapSystemStrip, ThreeTilesWithTheSnapshotSingular)
{
    MacInfo info;
    info.purgeable = 3'200'000'000;
    info.swapUsed = 512'000'000;
    info.swapTotal = 2'000'000'000;
    // Only a count of exactly 1 takes the singular; 0 has the plural like 2.
    for (const auto &[count, label] : std::vector<std::pair<int, std::string>>{
             {0, "Local snapshots"}, {1, "Local snapshot"}, {2, "Local snapshots"}}) {
        info.snapshots = count;
        const auto facts = SystemFacts::facts(info);
        ASSERT_EQ(facts.size(), 3u);
        EXPECT_EQ(facts[1].value.toStdString(), std::to_string(count));
        EXPECT_EQ(facts[1].label.toStdString(), label);
    }
    // Order matters to the callers of facts: purgeable space first, snapshots second, swap third.
    const auto facts = SystemFacts::facts(info);
    EXPECT_EQ(facts[0].value, "3.2 GB");
    EXPECT_EQ(facts[0].label, "Purgeable");
    EXPECT_EQ(facts[0].color, 0x10B981u);
    EXPECT_EQ(facts[2].value, "512 MB");
    // The total is part of the label, while the value holds only what is in use.
    EXPECT_EQ(facts[2].label, "Swap on disk of 2 GB");
    EXPECT_EQ(facts[2].symbol, "memorychip");
    // A default MacInfo still gives its tiles, with sizes of 0 written as "Zero KB".
    const auto zero = SystemFacts::facts(MacInfo());
    EXPECT_EQ(zero[0].value, "Zero KB");
    EXPECT_EQ(zero[2].label, "Swap on disk of Zero KB");
}

TEST(SpaceMapTrashAlert, TitleAndMessageWithAndWithoutASize)
{
    MapNode node = mapNode("old-builds", 1'500'000'000);
    EXPECT_EQ(TrashAlert::title(node), "Move “old-builds” to the Trash?");
    EXPECT_EQ(TrashAlert::message(node),
              "1.5 GB · You can restore it from the Trash, or empty the Trash to free the space.");
    // Without a size the part before the dot is empty, while the separator and the sentence stay
    // as they are.
    node.size.reset();
    EXPECT_EQ(TrashAlert::message(node), " · You can restore it from the Trash, or empty the Trash to free the space.");
}
