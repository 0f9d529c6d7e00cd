/*
 * Checks what one row of the space map shows and offers: its percentage and bar, its place among
 * the main or small entries, its tags, second line and size column, the geometry of its name line,
 * and its menu. The functions under test are called with plain values and hand-built nodes, so no
 * window or disk scan is needed. Most limits are tested from both sides, and the expected texts
 * are compared whole, so a change of wording fails here too. Paths are judged folder by folder,
 * not by their leading characters.
 */
#include "SpaceMapNodes.h"
#include "ui/logic/spacemap/RowFigures.h"
#include "ui/logic/spacemap/RowLayout.h"
#include "ui/logic/spacemap/RowPresentation.h"
#include "ui/logic/spacemap/SmallEntries.h"

#include <gtest/gtest.h>

using RowPresentation::SecondLine;
using RowPresentation::SizeColumn;
using RowPresentation::Tone;

TEST(SpaceMapRow, PercentTextRoundsLikePrintfAndFloorsAtOneThousandth)
{
    struct Case {
        std::optional<std::int64_t> size;
        std::int64_t denominator;
        const char *text;
    };
    // The share is a fraction of the denominator: 12,345 / 100,000 = 0.12345 gives "12.3%". Below
    // 0.001 the text stops at "<0.1%", which a measured 0 gets too, while a missing size gives an
    // empty text.
    const Case cases[] = {
        {9, 10'000, "<0.1%"},       // 0.0009
        {10, 10'000, "0.1%"},       // exactly 0.001
        {12'345, 100'000, "12.3%"}, // 0.12345
        {0, 1, "<0.1%"},            // measured at 0 bytes
        {std::nullopt, 100, ""},    // not measured yet
        {5, 1, "500.0%"},           // beyond the whole: no clamp
        {2 * GB, 3 * GB, "66.7%"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RowFigures::percentText(c.size, c.denominator).toStdString(), c.text) << c.size.value_or(-1);
}

TEST(SpaceMapRow, TheFullBarStandsForTheFirstMeasuredEntry)
{
    EXPECT_EQ(RowFigures::listMaxSize({}), 1);
    // The entry in front decides alone: with no size there the result is 1, although b has 4.
    EXPECT_EQ(RowFigures::listMaxSize({mapNode("a", std::nullopt), mapNode("b", 4)}), 1);
    EXPECT_EQ(RowFigures::listMaxSize({mapNode("a", 400), mapNode("b", 100)}), 400);
    // A plain quotient, 100 / 400. The maximum is raised to at least 1 before dividing, so 3 over
    // 0 is 3 / 1.
    EXPECT_EQ(RowFigures::barFraction(100, 400), 0.25);
    EXPECT_EQ(RowFigures::barFraction(0, 400), 0);
    EXPECT_EQ(RowFigures::barFraction(3, 0), 3); // a full bar below one byte counts as one
}

TEST(SpaceMapRow, SmallEntriesSplitAtFiftyMegabytesAndHalfAPercent)
{
    MapNode blocked = mapNode("blocked", std::nullopt);
    blocked.blocked = true;
    // Half a per cent of this folder is 0.5 GB, far above 50 MB, so here the byte limit alone
    // parts main from small.
    const std::int64_t denominator = 100 * GB;
    const std::vector<MapNode> entries = {
        mapNode("exactly50MB", 50'000'000),  // main by size although its share is below 0.5 %
        mapNode("justBelow", 49'999'999),    // small: below both
        mapNode("unmeasured", std::nullopt), // main: no size
        blocked,                             // main: never measured
        mapNode("zero", 0),                  // small
    };
    const SmallEntries::Split split = SmallEntries::split(entries, denominator);
    // Both lists hold positions in the entries, in their original order, not copies of the nodes.
    EXPECT_EQ(split.main, (std::vector<std::size_t>{0, 2, 3}));
    EXPECT_EQ(split.small, (std::vector<std::size_t>{1, 4}));
    // The zero entry counts as small but adds nothing to the sum.
    EXPECT_EQ(split.smallBytes, 49'999'999);

    // Below 50 MB an entry of at least half a per cent of its folder is a main row.
    EXPECT_FALSE(SmallEntries::isSmall(mapNode("a", 10), 1'000)); // share 0.01
    EXPECT_FALSE(SmallEntries::isSmall(mapNode("a", 5), 1'000));  // share exactly 0.005
    EXPECT_TRUE(SmallEntries::isSmall(mapNode("a", 4), 1'000));   // share 0.004
    // The same entry falls on either side as the folder changes: 0.005 × 10,000,000,000 is
    // 50,000,000, one byte more than it has, while 0.005 × 9,999,999,800 is exactly 49,999,999,
    // and a share right at the limit stays main.
    EXPECT_TRUE(SmallEntries::isSmall(mapNode("a", 49'999'999), 10'000'000'000));
    EXPECT_FALSE(SmallEntries::isSmall(mapNode("a", 49'999'999), 9'999'999'800)); // share 0.005...

    // 450 lies above the row cap of 400, and the text still gives the full count.
    EXPECT_EQ(SmallEntries::toggleText(450, 212'400'000).toStdString(), "450 smaller items · 212.4 MB");
    EXPECT_EQ(SmallEntries::rowCap, 400u);
}

TEST(SpaceMapRow, TagsComeInTheirFixedOrder)
{
    // One node that earns a tag of every sort, so that a single comparison fixes their order.
    MapNode everything = mapNode(".hiddenStore", 10);
    everything.blocked = true;
    everything.managedBy = "Photos";
    auto texts = [](const std::vector<RowPresentation::Tag> &tags) {
        std::vector<std::string> result;
        for (const auto &tag : tags)
            result.push_back(tag.text.toStdString());
        return result;
    };
    // Blocked wins over partly measured.
    EXPECT_EQ(texts(RowPresentation::tags(everything, true, Safety::caution)),
              (std::vector<std::string>{"hidden", "No access", "Managed by Photos", "Cleanable · Caution"}));

    // Without a block the same flag does yield the partly measured tag. Whole tags are compared
    // here, so tone, safety level, symbol and explanation are fixed as well as the text.
    const auto tags = RowPresentation::tags(mapNode("Home", 10), true, Safety::review);
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0],
              (RowPresentation::Tag{"Partly measured", Tone::orange, std::nullopt, "lock.trianglebadge.exclamationmark",
                                    "Some folders inside are blocked by the system, so the real size is larger."}));
    EXPECT_EQ(tags[1], (RowPresentation::Tag{"Cleanable · Review", Tone::safety, Safety::review, "sparkles", ""}));
    EXPECT_TRUE(RowPresentation::tags(mapNode("plain", 1), false, std::nullopt).empty());
    // The leading dot puts a "hidden" tag first, so the cleanable one is looked for at the back.
    EXPECT_EQ(RowPresentation::tags(mapNode(".cache", 1), false, Safety::safe).back().text, "Cleanable · Safe");
}

TEST(SpaceMapRow, NameLinePartsFollowTheNameSixApartAndAreCutAtTheLinesEnd)
{
    // The line runs from x = 100 to 400 and from y = 20 to 38, and the expected rectangles below
    // follow from that.
    const QRectF line(100, 20, 300, 18);
    const std::vector<QSizeF> tags{{80, 16}, {50, 16}};

    // The name gives up room for the tags and the note's symbol, down to 40.
    struct Room {
        std::vector<QSizeF> tags;
        qreal noteSide;
        qreal room;
    };
    // Each part costs its width and a gap of 6: two tags leave 300 - 6 - 80 - 6 - 50 = 158, and
    // the symbol brings that to 138. The last case would come to 300 - 296 - 20 = -16 and is held
    // at 40.
    const Room rooms[] = {
        {{}, 0, 300},
        {tags, 0, 300 - 6 - 80 - 6 - 50},
        {tags, 14, 300 - 6 - 80 - 6 - 50 - 6 - 14},
        {{{290, 16}}, 14, 40},
    };
    for (const Room &r : rooms)
        EXPECT_EQ(RowLayout::nameRoom(line, r.tags, r.noteSide), r.room) << r.tags.size() << " tags";

    // The first tag starts at 100 + 70 + 6 = 176, the second at 176 + 80 + 6 = 262 and the note at
    // 262 + 50 + 6 = 318. Parts are centred in the height of 18: a tag 16 high sits 1 below the
    // top, the symbol of 14 sits 2 below.
    const RowLayout::NameLine parts = RowLayout::nameLine(line, 70, tags, 14);
    EXPECT_EQ(parts.name, QRectF(100, 20, 70, 18));
    ASSERT_EQ(parts.tags.size(), 2u);
    EXPECT_EQ(parts.tags[0], QRectF(176, 21, 80, 16));
    EXPECT_EQ(parts.tags[1], QRectF(262, 21, 50, 16));
    EXPECT_EQ(parts.note, QRectF(318, 22, 14, 14));
    // A side of 0 means there is no note, and its rectangle comes back empty.
    EXPECT_TRUE(RowLayout::nameLine(line, 70, tags, 0).note.isEmpty());

    // A long name pushes the parts past the end: the one across it is cut there, the one beyond
    // it is gone, so neither answers the pointer outside the line.
    const RowLayout::NameLine cut = RowLayout::nameLine(line, 200, tags, 14);
    // The name's width is taken as given, even though 200 is more than the 138 that nameRoom
    // allows. The second tag starts at 306 + 80 + 6 = 392 and keeps 8 of its 50 up to 400; the
    // note would start at 448.
    EXPECT_EQ(cut.tags[0], QRectF(306, 21, 80, 16));
    EXPECT_EQ(cut.tags[1], QRectF(392, 21, 8, 16));
    EXPECT_TRUE(cut.note.isEmpty());
}

TEST(SpaceMapRow, SecondLineAndSizeColumnByState)
{
    MapNode managed = mapNode("Messages", std::nullopt);
    managed.managedBy = "Messages";
    MapNode blocked = mapNode("Secret", std::nullopt);
    blocked.blocked = true;
    struct Case {
        MapNode node;
        SecondLine line;
        SizeColumn size;
    };
    // The first three nodes all lack a size, so the missing size alone doesn't settle the state:
    // managed and blocked nodes get their own texts, and only the plain one is shown as being
    // measured. A size of 0 is a finished measurement and gets a bar.
    const Case cases[] = {
        {managed,
         {SecondLine::Kind::text, "Private to Messages. Sorvane never opens it — manage it from the Messages app."},
         {SizeColumn::Kind::dash, "—"}},
        {blocked,
         {SecondLine::Kind::text,
          "The system hasn't given Sorvane permission to read this folder, so its size is unknown."},
         {SizeColumn::Kind::allow, "Allow…"}},
        {mapNode("new", std::nullopt), {SecondLine::Kind::shimmer, ""}, {SizeColumn::Kind::measuring, "measuring…"}},
        {mapNode("done", 1'500'000), {SecondLine::Kind::bar, ""}, {SizeColumn::Kind::bytes, "1.5 MB"}},
        {mapNode("empty", 0), {SecondLine::Kind::bar, ""}, {SizeColumn::Kind::bytes, "Zero KB"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(RowPresentation::secondLine(c.node), c.line) << c.node.name;
        EXPECT_EQ(RowPresentation::sizeColumn(c.node), c.size) << c.node.name;
    }
}

TEST(SpaceMapRow, PartlyMeasuredNeedsABlockedFolderStrictlyInsideTheEntry)
{
    // Only the path is filled in, as the check turns on where the blocked folder lies.
    auto blockedAt = [](const char *path) {
        FolderAccess folder;
        folder.url = path;
        return folder;
    };
    MapNode home = mapNode("ann", 1);
    home.url = "/home/ann";
    EXPECT_TRUE(RowPresentation::isPartlyMeasured(home, {blockedAt("/home/ann/Documents")}));
    // "/home/anna" begins with the characters of "/home/ann" but is a different folder, so a bare
    // prefix comparison would fail here.
    EXPECT_FALSE(RowPresentation::isPartlyMeasured(home, {blockedAt("/home/anna/Documents")}));
    EXPECT_FALSE(RowPresentation::isPartlyMeasured(home, {blockedAt("/home/ann")}));
    EXPECT_FALSE(RowPresentation::isPartlyMeasured(home, {}));
    // The system entry isn't marked, even with a blocked folder in the list.
    EXPECT_FALSE(RowPresentation::isPartlyMeasured(systemMapNode(1), {blockedAt("/home/ann/Documents")}));
}

TEST(SpaceMapRow, MoveToTrashOnlyStrictlyInsideHomeAndNeverForAProtectedFolder)
{
    const std::filesystem::path home = "/home/ann";
    // The home folder is in this set as well, so the first case below is refused on two counts. A
    // protected path bars itself, not what lies under it.
    const std::set<std::string> protectedPaths = {"/home/ann", "/home/ann/Documents", "/home/ann/Library"};
    struct Case {
        const char *path;
        bool allowed;
    };
    const Case cases[] = {
        {"/home/ann", false},           // the home folder itself
        {"/home/ann/Documents", false}, // protected
        {"/home/ann/Library", false},   // protected
        {"/home/anna/big.iso", false},  // beside home, sharing its prefix
        {"/home/annex", false},
        {"/usr/local/share", false},           // outside home
        {"/home/ann/Documents/old.zip", true}, // inside a protected folder is fine
        {"/home/ann/Projects", true},
        {"/home/ann/.cache", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RowPresentation::canMoveToTrash(c.path, home, protectedPaths), c.allowed) << c.path;
    // A home of "/" admits nothing rather than everything.
    EXPECT_FALSE(RowPresentation::canMoveToTrash("/etc", "/", {"/"}));

    MapNode projects = mapNode("Projects", 1);
    projects.url = "/home/ann/Projects";
    MapNode documents = mapNode("Documents", 1);
    documents.url = "/home/ann/Documents";
    using Menu = RowPresentation::Menu;
    // The two menus differ in the third flag alone, the one that matches what canMoveToTrash
    // answers for the same paths.
    EXPECT_EQ(RowPresentation::menu(projects, home, protectedPaths), (Menu{true, true, true}));
    EXPECT_EQ(RowPresentation::menu(documents, home, protectedPaths), (Menu{true, true, false}));
    // The system entry gets the same menu as one built by default.
    EXPECT_EQ(RowPresentation::menu(systemMapNode(1), home, protectedPaths), (Menu{}));
}
