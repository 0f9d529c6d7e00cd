#include "ui/spacemap/TreemapView.h"
#include "app/AppModel.h"
#include "core/model/Preferences.h"
#include "core/scan/Size.h"
#include "support/AppBundleIcon.h"
#include "support/FixtureHome.h"
#include "support/LoopWait.h"
#include "ui/style/Motion.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr std::int64_t gigabyte = 1'000'000'000;

MapNode entry(const std::string &name, std::int64_t size, bool directory = true)
{
    MapNode node;
    node.name = name;
    node.url = std::filesystem::path("/home/u") / name;
    node.size = size;
    node.isDirectory = directory;
    return node;
}

class TreemapViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Motion::setEnabled(false);
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
        Preferences::registerDefaults();
        model = std::make_unique<AppModel>();
        view = std::make_unique<TreemapView>(*model);
        view->resize(900, 320);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    void TearDown() override { Motion::setEnabled(true); }

    // The centre of the tile with this key.
    QPoint centreOf(const std::string &key) const
    {
        for (const auto &tile : view->tiles()) {
            if (tile.key() == key)
                return tile.inset.center().toPoint();
        }
        ADD_FAILURE() << "no tile " << key;
        return {};
    }

    FixtureHome home;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<TreemapView> view;
};

} // namespace

TEST_F(TreemapViewTest, HoverNamesTheTileAndClicksOpenOnlyNamedTiles)
{
    TreemapLevel level;
    for (int i = 0; i < 20; ++i)
        level.nodes.push_back(entry("folder" + std::to_string(i), gigabyte * (30 - i)));
    view->setLevel(level);
    ASSERT_EQ(view->tiles().size(), 13u);
    QSignalSpy opened(view.get(), &TreemapView::openRequested);

    const QPoint first = centreOf("/home/u/folder0");
    QTest::mouseMove(view.get(), first);
    EXPECT_EQ(view->hovered(), "/home/u/folder0");
    EXPECT_EQ(view->helpAt(first), "folder0 \u00B7 30 GB");
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, first);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).value<MapNode>().name, "folder0");

    // The others tile names how many it holds and opens nothing.
    const QPoint others = centreOf(TreemapTiles::othersKey);
    QTest::mouseMove(view.get(), others);
    EXPECT_EQ(view->hovered(), TreemapTiles::othersKey);
    EXPECT_EQ(view->helpAt(others), "8 smaller items");
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, others);
    EXPECT_EQ(opened.count(), 1);
}

TEST_F(TreemapViewTest, HitTestsFollowANewSizeAtOnce)
{
    TreemapLevel level;
    level.nodes = {entry("big", 3 * gigabyte), entry("small", gigabyte)};
    view->setLevel(level);
    view->resize(400, 320);
    // After the resize the small tile sits where the new layout put it, not where it was.
    const QPoint small = centreOf("/home/u/small");
    EXPECT_LT(small.x(), 400);
    QSignalSpy opened(view.get(), &TreemapView::openRequested);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, small);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).value<MapNode>().name, "small");

    // Leaving the view clears the highlight; an empty level shows the placeholder only.
    QTest::mouseMove(view.get(), small);
    EXPECT_TRUE(view->hovered());
    view->setLevel({});
    EXPECT_TRUE(view->tiles().empty());
    EXPECT_FALSE(view->hovered());
}

TEST_F(TreemapViewTest, ANewPictureOfTheSameTilesIsPaintedBehindTheOneShownAndThenShown)
{
    // Sizes changing while a level is measured: the picture shown stays until the next one,
    // painted a few tiles at a time, is complete; then that one is shown.
    TreemapLevel level;
    level.nodes = {entry("big", 3 * gigabyte), entry("small", gigabyte)};
    level.colors = {{"/home/u/big", 0}, {"/home/u/small", 1}};
    view->setLevel(level);
    // Low in the big tile now, low in the small one once the two are as big.
    const QPoint probe(600, 300);
    const QColor before = view->grab().toImage().pixelColor(probe);

    level.nodes = {entry("big", gigabyte), entry("small", gigabyte)};
    view->setLevel(level);
    EXPECT_EQ(view->grab().toImage().pixelColor(probe), before);
    ASSERT_TRUE(LoopWait::until([&] { return view->grab().toImage().pixelColor(probe) != before; }));
    QTest::mouseMove(view.get(), probe);
    EXPECT_EQ(view->hovered(), "/home/u/small");
}

TEST_F(TreemapViewTest, ApplicationIconsReadOnAWorkerArePaintedIntoTheirTileWhenTheyArrive)
{
    // Still, the picture is painted at once; moving, the tiles grow in while their picture is
    // painted a few tiles at a time, and icons may arrive for tiles already painted.
    for (const bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "moving" : "still");
        Motion::setEnabled(moving);
        // A folder of applications (of its own, as icons are read once per process), listed and
        // measured by the model as the page would have it.
        const std::filesystem::path apps = home / (moving ? "Moving" : "Still") / "Applications";
        const std::map<std::string, QColor> colors{
            {"Red.app", QColor(Qt::red)}, {"Green.app", QColor(Qt::green)}, {"Blue.app", QColor(Qt::blue)}};
        std::int64_t payload = 30'000;
        for (const auto &[name, color] : colors)
            makeAppBundleWithIcon(apps / name, color, payload += 10'000);
        model->setSizeWalker([](const std::filesystem::path &folder) { return Scanner::sizeBreakdown(folder); });
        model->loadMap(apps);
        ASSERT_TRUE(
            LoopWait::until([&] { return model->map().contains(apps.native()) && model->mapProgress().empty(); }));

        view->setLevel({});
        TreemapLevel level;
        level.nodes = {entry("Applications", gigabyte)};
        level.nodes.front().url = apps;
        view->setLevel(level);

        // The first picture leaves the cells empty (the icons are being read); nothing else
        // changes afterwards, so only the icons' arrival can fill them in.
        const auto spots = [&] { return view->helpSpots(apps.native()); };
        ASSERT_TRUE(LoopWait::until([&] { return !spots().empty(); }));
        ASSERT_TRUE(LoopWait::until([&] {
            const auto now = spots();
            return std::none_of(now.begin(), now.end(), [](const auto &spot) { return spot.waiting; });
        }));
        const auto painted = spots();
        ASSERT_EQ(painted.size(), 3u);
        const QImage picture = view->grab().toImage();
        for (const TilePainter::HelpSpot &spot : painted) {
            const std::string name = std::filesystem::path(spot.bundle).filename().native();
            ASSERT_TRUE(colors.contains(name)) << spot.bundle;
            EXPECT_EQ(picture.pixelColor(spot.rect.center().toPoint()), colors.at(name)) << name;
            EXPECT_EQ(
                view->helpAt(spot.rect.center()).toStdString().rfind(name.substr(0, name.size() - 4) + " \u00B7 ", 0),
                0u);
        }
    }
}

TEST_F(TreemapViewTest, OpensOnlyWhenPressAndReleaseAreOnTheSameNamedTile)
{
    TreemapLevel level;
    for (int i = 0; i < 20; ++i)
        level.nodes.push_back(entry("folder" + std::to_string(i), gigabyte * (30 - i)));
    view->setLevel(level);
    const QPoint first = centreOf("/home/u/folder0");
    const QPoint second = centreOf("/home/u/folder1");
    const QPoint others = centreOf(TreemapTiles::othersKey);
    const QPoint gap(first.x(), 1); // the 2.5-point inset around every tile

    struct Case {
        const char *what;
        QPoint press;
        QPoint release;
        const char *opened; // the folder opened, or nullptr
    };
    const std::vector<Case> cases{
        {"carried onto another tile", first, second, nullptr},
        {"from the others tile onto a named one", others, second, nullptr},
        {"from a gap onto a tile", gap, second, nullptr},
        {"carried off a tile into a gap", second, gap, nullptr},
        {"on one tile", second, second + QPoint(10, 5), "folder1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy opened(view.get(), &TreemapView::openRequested);
        QTest::mousePress(view.get(), Qt::LeftButton, {}, c.press);
        QTest::mouseMove(view.get(), c.release);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, c.release);
        if (!c.opened) {
            EXPECT_EQ(opened.count(), 0);
            continue;
        }
        ASSERT_EQ(opened.count(), 1);
        EXPECT_EQ(opened.at(0).at(0).value<MapNode>().name, c.opened);
    }
}
