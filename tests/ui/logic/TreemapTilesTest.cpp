#include "ui/logic/treemap/TreemapTiles.h"
#include "ui/logic/treemap/TilePreviewLogic.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr std::int64_t gigabyte = 1'000'000'000;

MapNode node(std::string name, std::optional<std::int64_t> size, bool directory = true)
{
    MapNode n;
    n.name = name;
    n.url = std::filesystem::path("/home/u") / name;
    n.size = size;
    n.isDirectory = directory;
    return n;
}

} // namespace

TEST(TreemapTiles, SelectionNamesUpToTwelveLargeSharesAndGathersTheRest)
{
    std::vector<MapNode> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back(node("f" + std::to_string(i), gigabyte));
    const auto many = TreemapTiles::select(twenty);
    EXPECT_EQ(many.shown.size(), 12u);
    EXPECT_EQ(many.otherCount, 8u);
    EXPECT_EQ(many.otherSize, 8 * gigabyte);
    ASSERT_EQ(many.values.size(), 13u);
    EXPECT_EQ(many.values.back(), 8.0 * gigabyte); // laid out last, though larger than any named tile
    EXPECT_EQ(TreemapTiles::othersTitle(many.otherCount), "8 others");
    EXPECT_EQ(TreemapTiles::othersHelp(many.otherCount), "8 smaller items");

    // 15 of 1,015 bytes is just under 1.5 %: into the others tile.
    const auto under = TreemapTiles::select({node("a", 1000), node("b", 15)});
    EXPECT_EQ(under.shown.size(), 1u);
    EXPECT_EQ(under.otherCount, 1u);
    EXPECT_EQ(under.otherSize, 15);
    EXPECT_EQ(TreemapTiles::othersTitle(under.otherCount), "1 others");
    // 15 of 1,000 is exactly 1.5 %: named.
    const auto exact = TreemapTiles::select({node("a", 985), node("b", 15)});
    EXPECT_EQ(exact.shown.size(), 2u);
    EXPECT_FALSE(exact.hasOthersTile());

    // Unmeasured entries count as 0 and are gathered without giving the others tile a size.
    const auto waiting = TreemapTiles::select({node("a", 10), node("b", std::nullopt)});
    EXPECT_EQ(waiting.shown.size(), 1u);
    EXPECT_EQ(waiting.otherCount, 1u);
    EXPECT_FALSE(waiting.hasOthersTile());
    EXPECT_TRUE(TreemapTiles::select({}).values.empty());
}

TEST(TreemapTiles, GeometryInsetRadiusAndLabelsAtTheirBoundaries)
{
    struct Case {
        QRectF rect;
        bool drawn;
        double radius;
        TreemapTiles::Label label;
    };
    using L = TreemapTiles::Label;
    const std::vector<Case> cases{
        {QRectF(0, 0, 4.9, 100), false, 0, L::none},    {QRectF(0, 0, 100, 4.9), false, 0, L::none},
        {QRectF(0, 0, 95, 100), true, 12, L::small},  // 90 wide after the inset: not large
        {QRectF(0, 0, 96, 100), true, 12, L::large},  // 91 wide
        {QRectF(0, 0, 96, 57), true, 12, L::small},   // 52 high: not large
        {QRectF(0, 0, 96, 58), true, 12, L::large},   // 53 high
        {QRectF(0, 0, 55, 100), true, 12, L::none},   // 50 wide: no label
        {QRectF(0, 0, 56, 34), true, 7.25, L::small}, // 51 × 29
        {QRectF(0, 0, 56, 33), true, 7, L::none},     // 28 high
        {QRectF(10, 20, 300, 200), true, 12, L::large},
    };
    for (const Case &c : cases) {
        const QRectF inset = TreemapTiles::inset(c.rect);
        EXPECT_EQ(!inset.isEmpty(), c.drawn) << c.rect.width() << "x" << c.rect.height();
        if (!c.drawn)
            continue;
        EXPECT_EQ(inset, c.rect.adjusted(2.5, 2.5, -2.5, -2.5));
        EXPECT_DOUBLE_EQ(TreemapTiles::cornerRadius(inset), c.radius);
        EXPECT_EQ(TreemapTiles::labelFor(inset), c.label) << c.rect.width() << "x" << c.rect.height();
    }
    EXPECT_FALSE(TreemapTiles::smallLabelShowsSize(QRectF(0, 0, 60, 40)));
    EXPECT_TRUE(TreemapTiles::smallLabelShowsSize(QRectF(0, 0, 60, 41)));
}

TEST(TreemapTiles, TilesHitTestByTheirDrawnRectanglesAndNameTheirKeys)
{
    const auto tiles = TreemapTiles::tiles({node("big", 3 * gigabyte), node("small", gigabyte)}, 400, 100);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0].key(), "/home/u/big");
    EXPECT_EQ(TreemapTiles::tileAt(tiles, QPointF(10, 50)), 0u);
    EXPECT_EQ(TreemapTiles::tileAt(tiles, QPointF(350, 50)), 1u);
    // The 5-point gap between tiles belongs to neither.
    EXPECT_EQ(TreemapTiles::tileAt(tiles, QPointF(300, 50)), std::nullopt);
    EXPECT_EQ(TreemapTiles::namedHelp(tiles[0].node.value()), "big \u00B7 3 GB");

    std::vector<MapNode> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back(node("f" + std::to_string(i), gigabyte));
    const auto withOthers = TreemapTiles::tiles(twenty, 1200, 320);
    ASSERT_EQ(withOthers.size(), 13u);
    EXPECT_FALSE(withOthers.back().node);
    EXPECT_EQ(withOthers.back().key(), TreemapTiles::othersKey);

    EXPECT_EQ(TreemapTiles::placeholderText(0), "Nothing here");
    EXPECT_EQ(TreemapTiles::placeholderText(3), "Measuring\u2026");
}

TEST(TreemapTiles, OnlyTallLargeFolderAndSystemTilesPreview)
{
    TreemapTiles::Tile tile;
    tile.node = node("Library", gigabyte);
    tile.inset = QRectF(0, 0, 300, 121);
    tile.label = TreemapTiles::Label::large;
    EXPECT_EQ(TreemapTiles::previewFor(tile, false), TreemapTiles::Preview::folder);
    tile.inset = QRectF(0, 0, 300, 120);
    EXPECT_EQ(TreemapTiles::previewFor(tile, false), TreemapTiles::Preview::none);

    MapNode system;
    system.name = "Linux, System Data & snapshots";
    system.size = gigabyte;
    tile.node = system;
    tile.inset = QRectF(0, 0, 300, 200);
    EXPECT_EQ(TreemapTiles::previewFor(tile, true), TreemapTiles::Preview::system);
    EXPECT_EQ(TreemapTiles::previewFor(tile, false), TreemapTiles::Preview::none);
    tile.node = node("file.bin", gigabyte, false);
    EXPECT_EQ(TreemapTiles::previewFor(tile, true), TreemapTiles::Preview::none);
    tile.node.reset();
    EXPECT_EQ(TreemapTiles::previewFor(tile, true), TreemapTiles::Preview::none);
}

TEST(TilePreview, WaitingAppsOrRows)
{
    using C = TilePreviewLogic::Content;
    EXPECT_EQ(TilePreviewLogic::content(std::nullopt), C::waiting);
    // No listing and none coming (listed ahead with its parent, or a bundle): nothing to wait for.
    EXPECT_EQ(TilePreviewLogic::content(std::nullopt, false), C::rows);
    EXPECT_EQ(TilePreviewLogic::content(std::vector<MapNode>{node("a", std::nullopt)}, false), C::rows);
    EXPECT_EQ(TilePreviewLogic::content(std::vector<MapNode>{node("a", std::nullopt)}), C::waiting);
    EXPECT_EQ(TilePreviewLogic::content(std::vector<MapNode>{}), C::rows);
    EXPECT_EQ(TilePreviewLogic::content(std::vector<MapNode>{node("a", 0)}), C::rows);
    EXPECT_TRUE(TilePreviewLogic::biggest(std::vector<MapNode>{node("a", 0)}).empty());

    // One measured entry is enough to show it, holding only the measured entries.
    const std::vector<MapNode> partly{node("a", std::nullopt), node("b", 5), node("c", 9), node("d", 5)};
    EXPECT_EQ(TilePreviewLogic::content(partly), C::rows);
    const auto order = TilePreviewLogic::biggest(partly);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].name, "c");
    EXPECT_EQ(order[1].name, "b"); // equal sizes keep listing order
    EXPECT_EQ(order[2].name, "d");

    const std::vector<MapNode> apps{node("Xcode.app", 30), node("Docker.app", 20), node("Slack.app", 10),
                                    node("Docs", 5)};
    EXPECT_EQ(TilePreviewLogic::content(apps), C::apps);
    const std::vector<MapNode> mixed{node("Xcode.app", 30), node("Docs", 20)};
    EXPECT_EQ(TilePreviewLogic::content(mixed), C::rows);
    EXPECT_EQ(TilePreviewLogic::content(std::vector<MapNode>{node("Tool.APP", 3)}), C::rows);

    EXPECT_EQ(TilePreviewLogic::displayName(node("Xcode.app", 1)), "Xcode");
    EXPECT_EQ(TilePreviewLogic::largestCaption(node("Xcode.app", 12 * gigabyte)), "Largest: Xcode \u00B7 12 GB");
}

TEST(TilePreview, GridRowsAndBarArithmetic)
{
    struct GridCase {
        double width, height;
        int columns, rows;
    };
    for (const GridCase &c : std::vector<GridCase>{{200, 140, 4, 3}, {30, 20, 1, 1}, {-50, -50, 1, 1}}) {
        const auto grid = TilePreviewLogic::grid(c.width, c.height);
        EXPECT_EQ(grid.columns, c.columns) << c.width;
        EXPECT_EQ(grid.rows, c.rows) << c.height;
    }
    EXPECT_EQ(TilePreviewLogic::rowCount(100), 4);
    EXPECT_EQ(TilePreviewLogic::rowCount(20), 1);

    const MapNode folder = node("f", 1000);
    EXPECT_DOUBLE_EQ(TilePreviewLogic::rowBarWidth(node("all", 1000), folder, 200), 200);
    EXPECT_DOUBLE_EQ(TilePreviewLogic::rowBarWidth(node("tiny", 1), folder, 200), 4);
    EXPECT_DOUBLE_EQ(TilePreviewLogic::rowBarWidth(node("more", 5000), folder, 200), 200);
    EXPECT_DOUBLE_EQ(TilePreviewLogic::rowBarWidth(node("half", 500), node("unsized", std::nullopt), 200), 200);

    EXPECT_EQ(TilePreviewLogic::systemPartCount(96), 2);
    EXPECT_EQ(TilePreviewLogic::systemPartCount(50), 1);
    EXPECT_DOUBLE_EQ(TilePreviewLogic::systemBarWidth(50, 10, 100), 100);
    EXPECT_DOUBLE_EQ(TilePreviewLogic::systemBarWidth(1, 1000, 100), 6);
    EXPECT_DOUBLE_EQ(TilePreviewLogic::systemBarWidth(5, 0, 100), 100);
}

TEST(TilePreview, ANameAtItsShortestKeepsThreeCharactersAtEachEnd)
{
    struct Case {
        const char *what;
        QString name;
        QString shortest;
    };
    const std::vector<Case> cases{
        {"a long name", QStringLiteral("node_modules"), QStringLiteral("nod\u2026les")},
        {"wide letters as narrow ones", QStringLiteral("mmmmmmmmmm"), QStringLiteral("mmm\u2026mmm")},
        {"six characters: whole", QStringLiteral("target"), QStringLiteral("target")},
        {"seven characters", QStringLiteral("Desktop"), QStringLiteral("Des\u2026top")},
        {"short: whole", QStringLiteral("bin"), QStringLiteral("bin")},
        {"empty", QString(), QString()},
        {"a letter with its mark stays whole", QStringLiteral("e\u0301tudes-2024"),
         QStringLiteral("e\u0301tu\u2026024")},
        {"a pair of code units stays whole", QStringLiteral("\U0001F4C1 photos \U0001F4F7"),
         QStringLiteral("\U0001F4C1 p\u2026s \U0001F4F7")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TilePreviewLogic::rowNameShortest(c.name), c.shortest) << c.what;
}

TEST(TilePreview, RowsWhoseNamesWouldNotKeepTheirShortestFormAreLeftOut)
{
    // A row gives its name the width less 25 (symbol, gaps) and less its size text; each name
    // needs the width of its own shortest form.
    EXPECT_DOUBLE_EQ(TilePreviewLogic::rowNameRoom(200, 40), 135);
    struct Case {
        const char *what;
        int fitting;
        double width;
        std::vector<double> sizeWidths;
        std::vector<double> nameRooms;
        int shown;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases{
        {"a wide tile shows every row that fits", 4, 200, {40, 40, 35, 30}, {41, 41, 41, 41}, 4},
        {"the height still limits them", 2, 200, {40, 40, 35, 30}, {41, 41, 41, 41}, 2},
        {"fewer entries than fit", 4, 200, {40}, {41}, 1},
        {"exactly the room a name needs", 3, 106, {40, 40, 40}, {41, 41, 41}, 3},
        {"a point short of it: no rows", 3, 105, {40, 40, 40}, {41, 41, 41}, 0},
        {"a name of wide letters needs more than one of narrow ones", 3, 106, {40, 40, 40}, {41, 58, 30}, 1},
        {"a short name needs only its own width", 3, 80, {40, 40, 40}, {12, 14, 41}, 2},
        {"a narrow tile: no rows at all", 4, 60, {30, 30, 30, 30}, {41, 41, 41, 41}, 0},
        {"a wider size text ends the rows there", 4, 110, {38, 46, 30, 30}, {41, 41, 41, 41}, 1},
        {"rows after a left-out one stay out", 4, 110, {30, 50, 30, 30}, {41, 41, 41, 41}, 1},
        {"no room to speak of", 4, 0, {20, 20, 20, 20}, {41, 41, 41, 41}, 0},
        {"a width that is not a number", 4, nan, {20, 20, 20, 20}, {41, 41, 41, 41}, 0},
        {"nothing fits in the height", 0, 200, {40, 40}, {41, 41}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TilePreviewLogic::readableRowCount(c.fitting, c.width, c.sizeWidths, c.nameRooms), c.shown) << c.what;
}
