#include "app/AppModel.h"
#include "app/MapCache.h"
#include "core/model/Preferences.h"
#include "core/scan/Size.h"
#include "support/FixtureHome.h"
#include "support/LoopWait.h"
#include "ui/components/FadingSnapshot.h"
#include "ui/logic/spacemap/LevelEntries.h"
#include "ui/logic/spacemap/RowPresentation.h"
#include "ui/spacemap/MapListView.h"
#include "ui/spacemap/SpaceMapView.h"
#include "ui/spacemap/TreemapView.h"
#include "ui/style/Motion.h"
#include "ui/style/TypeScale.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QListView>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class SpaceMapPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("XDG_CACHE_HOME");
        Motion::setEnabled(false);
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
        Preferences::registerDefaults();
        home.writeFile("Projects/app/big.bin", 3'000'000);
        home.writeFile("Downloads/file.iso", 1'000'000);
        home.writeFile(".hidden/secret", 500'000);
        for (int i = 0; i < 3; ++i)
            home.writeFile("note-" + std::to_string(i) + ".txt", 1'000);
        model = std::make_unique<AppModel>();
        model->setSizeWalker([](const std::filesystem::path &folder) { return Scanner::sizeBreakdown(folder); });
        // No system-wide places: the top level is the home folder and the system's share.
        model->setSystemRoot(home.root() / "system");
        view = std::make_unique<SpaceMapView>(*model);
        view->resize(1000, 800);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        settle();
    }
    void TearDown() override
    {
        view.reset();
        model.reset();
        Motion::setEnabled(true);
    }

    void settle()
    {
        // The page redraws at most once a frame, a little after the model has changed.
        ASSERT_TRUE(LoopWait::until([&] { return model->mapProgress().empty() && view->caughtUp(); }));
    }

    MapListView *list() const { return view->findChild<MapListView *>("spaceMap.list"); }
    std::vector<std::string> rowNames() const
    {
        std::vector<std::string> names;
        for (int row = 0; row < list()->model()->rowCount(); ++row)
            names.push_back(list()->model()->index(row, 0).data().toString().toStdString());
        return names;
    }
    void clickRow(const std::string &name)
    {
        auto names = rowNames();
        // Entries that are small beside the whole disk wait behind the smaller items toggle.
        const auto toggle = std::find(names.begin(), names.end(), "toggle");
        if (std::find(names.begin(), names.end(), name) == names.end() && toggle != names.end()) {
            const QModelIndex index = list()->model()->index(static_cast<int>(toggle - names.begin()), 0);
            list()->scrollTo(index);
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(index).center());
            names = rowNames();
        }
        const auto found = std::find(names.begin(), names.end(), name);
        ASSERT_NE(found, names.end()) << name;
        const QModelIndex index = list()->model()->index(static_cast<int>(found - names.begin()), 0);
        list()->scrollTo(index);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(index).center());
    }

    void openHome()
    {
        for (const MapNode &node : model->map().at("")) {
            if (node.url && *node.url == home.path())
                view->open(node);
        }
        settle();
        ASSERT_EQ(view->path(), std::vector<std::filesystem::path>{home.path()});
    }

    // The row of the entry named `name`, scrolled into view; -1 when there is none. Entries small
    // beside the whole disk are found behind the smaller items toggle.
    int rowOf(const std::string &name)
    {
        if (const auto names = rowNames(); std::find(names.begin(), names.end(), name) == names.end()) {
            view->setShowSmall(true);
        }
        const auto names = rowNames();
        const auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end())
            return -1;
        const int row = static_cast<int>(found - names.begin());
        list()->scrollTo(list()->model()->index(row, 0));
        return row;
    }

    // The tooltip that the list shows with the pointer resting at `point` of its viewport, or
    // an empty text when none shows.
    QString toolTipAt(const QPointF &point)
    {
        // A tip shown for an earlier point goes first (after its fade), so that a tip seen now
        // is this point's own: a tip is shown at once, a hidden one only goes after the fade.
        QToolTip::hideText();
        if (!LoopWait::until([] { return !QToolTip::isVisible(); }))
            return QStringLiteral("(an earlier tip never went)");
        const QPoint at = point.toPoint();
        QHelpEvent event(QEvent::ToolTip, at, list()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list()->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    FixtureHome home;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<SpaceMapView> view;
};

} // namespace

TEST_F(SpaceMapPageTest, OpensAFolderAndComesBackByBackAndByCrumb)
{
    // The home folder is a row of the top level; open it with a click.
    std::string homeRow;
    for (const MapNode &node : model->map().at("")) {
        if (node.url && *node.url == home.path())
            homeRow = node.name;
    }
    ASSERT_FALSE(homeRow.empty());
    clickRow(homeRow);
    settle();
    ASSERT_EQ(view->path().size(), 1u);
    EXPECT_EQ(rowNames().front(), "Projects"); // biggest first, sizes filled in
    const auto all = rowNames();
    EXPECT_NE(std::find(all.begin(), all.end(), ".hidden"), all.end());

    // The hidden switch leaves out names that begin with ".".
    view->findChild<QAbstractButton *>("spaceMap.hidden")->click();
    ASSERT_TRUE(LoopWait::until([&] {
        const auto shown = rowNames();
        return std::find(shown.begin(), shown.end(), ".hidden") == shown.end();
    }));
    EXPECT_FALSE(Preferences::boolean(Preferences::Key::mapShowsHidden));

    // A folder row goes one level down; Back comes up again, and so does the first crumb.
    clickRow("Projects");
    settle();
    ASSERT_EQ(view->path().size(), 2u);
    QTest::mouseClick(view->findChild<QAbstractButton *>("spaceMap.back"), Qt::LeftButton);
    EXPECT_EQ(view->path().size(), 1u);
    clickRow("Projects");
    settle();
    QTest::mouseClick(view->findChild<QAbstractButton *>("spaceMap.crumb.0"), Qt::LeftButton);
    EXPECT_TRUE(view->path().empty());
    EXPECT_FALSE(view->findChild<QAbstractButton *>("spaceMap.back")->isEnabled());
}

TEST_F(SpaceMapPageTest, TheTreemapNamesItsTilesAndOpensAFolderTile)
{
    for (const MapNode &node : model->map().at("")) {
        if (node.url && *node.url == home.path())
            view->open(node);
    }
    settle();
    auto *treemap = view->findChild<TreemapView *>();
    ASSERT_TRUE(treemap);
    const TreemapTiles::Tile *projects = nullptr;
    for (const TreemapTiles::Tile &tile : treemap->tiles()) {
        if (tile.node && tile.node->name == "Projects")
            projects = &tile;
    }
    ASSERT_TRUE(projects);
    const QPoint centre = projects->inset.center().toPoint();
    QTest::mouseMove(treemap, centre);
    EXPECT_EQ(treemap->hovered(), projects->key());
    EXPECT_EQ(treemap->helpAt(centre).toStdString().rfind("Projects \u00B7 ", 0), 0u);
    QTest::mouseClick(treemap, Qt::LeftButton, {}, centre);
    settle();
    ASSERT_EQ(view->path().size(), 2u);
    EXPECT_EQ(view->path().back(), home / "Projects");
}

TEST_F(SpaceMapPageTest, TheNoteSymbolAndThePartlyMeasuredTagShowTheirHelpAndNothingElseOnTheRowDoes)
{
    // A file where a watched folder should be cannot be listed: the home holds a blocked
    // folder, so its row reads "Partly measured".
    home.writeText("Desktop", "not a folder");
    // The page shows the blocked folder once it has redrawn after the check found it.
    bool shownBlocked = false;
    QObject::connect(view.get(), &SpaceMapView::levelShown, view.get(),
                     [&] { shownBlocked = shownBlocked || !model->blockedFolders().empty(); });
    model->recheckAccess();
    ASSERT_TRUE(LoopWait::until([&] { return shownBlocked; }));

    std::string homeName;
    std::string systemName;
    std::string note;
    for (const MapNode &node : model->map().at("")) {
        if (node.url && *node.url == home.path())
            homeName = node.name;
        if (!node.url) {
            systemName = node.name;
            note = node.note.value_or("");
        }
    }
    ASSERT_FALSE(note.empty());

    struct Case {
        std::string row;
        std::string expected; // what shows over the symbol or tag
    };
    const std::vector<Case> cases{
        {systemName, note},
        {homeName, "Some folders inside are blocked by the system, so the real size is larger."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        const int row = rowOf(c.row);
        ASSERT_GE(row, 0);
        const RowLayout::NameLine parts = list()->nameLine(row);
        const QRect cell = list()->rowRect(row);
        ASSERT_TRUE(list()->viewport()->rect().contains(cell));

        // Over the name, the empty part of the row after the name line's last part, and the
        // bar: nothing.
        const QRectF last = parts.note.isEmpty() ? parts.tags.back() : parts.note;
        for (const QPointF &point : {parts.name.center(), QPointF(last.right() + 30, last.center().y()),
                                     QPointF(last.right() + 30, cell.bottom() - 16.0)})
            EXPECT_EQ(toolTipAt(point), QString()) << point.x() << "," << point.y();

        const QRectF spot = parts.note.isEmpty() ? parts.tags.back() : parts.note;
        ASSERT_FALSE(spot.isEmpty());
        EXPECT_EQ(toolTipAt(spot.center()).toStdString(), c.expected);
        EXPECT_EQ(toolTipAt(spot.topLeft() + QPointF(1, 1)).toStdString(), c.expected);
        // Just past the spot the help is gone again.
        EXPECT_EQ(toolTipAt(QPointF(spot.right() + 3, spot.center().y())), QString());
    }
}

TEST_F(SpaceMapPageTest, ClickingTheOthersTileOpensNothing)
{
    // The notes are far below 1.5 % of the home folder: the others tile.
    openHome();
    const auto rowsBefore = rowNames();
    auto *treemap = view->findChild<TreemapView *>();
    ASSERT_TRUE(treemap);
    const auto others = std::find_if(treemap->tiles().begin(), treemap->tiles().end(),
                                     [](const TreemapTiles::Tile &tile) { return !tile.node; });
    ASSERT_NE(others, treemap->tiles().end());
    const QPoint centre = others->inset.center().toPoint();

    QTest::mouseMove(treemap, centre);
    EXPECT_EQ(treemap->hovered(), TreemapTiles::othersKey);
    QTest::mouseClick(treemap, Qt::LeftButton, {}, centre);
    settle();
    EXPECT_EQ(view->path(), std::vector<std::filesystem::path>{home.path()});
    EXPECT_EQ(rowNames(), rowsBefore);
}

TEST_F(SpaceMapPageTest, TheTreemapSaysMeasuringFromTheMomentTheLevelIsOpened)
{
    // A first launch whose walks take their time: the level is listed at once and its sizes
    // wait. Neither on the top level nor in a folder, nor while a folder is being listed or
    // its first order made, does the treemap call it empty meanwhile.
    view.reset();
    model.reset();
    std::filesystem::remove(MapCache::file());
    std::atomic<bool> hold{true};
    auto slow = std::make_unique<AppModel>();
    slow->setSystemRoot(home.root() / "system");
    slow->setSizeWalker([&hold](const std::filesystem::path &location) {
        while (hold.load())
            QThread::msleep(2);
        return Scanner::sizeBreakdown(location);
    });
    auto page = std::make_unique<SpaceMapView>(*slow);
    page->setOrderLaterFrom(1);
    page->resize(1000, 800);
    page->show();
    auto *treemap = page->findChild<TreemapView *>();
    ASSERT_TRUE(treemap);
    ASSERT_TRUE(LoopWait::until([&] { return page->level().listed(); }));
    EXPECT_GT(page->level().pendingCount(), 0);
    EXPECT_EQ(treemap->placeholderText().toStdString(), "Measuring\u2026");

    // A folder this big is listed in the background and arrives after the page has turned to it.
    for (int i = 0; i < 1200; ++i)
        home.writeFile("Many/file-" + std::to_string(i), 100);
    MapNode many;
    many.name = "Many";
    many.url = home / "Many";
    many.isDirectory = true;
    page->open(many);
    EXPECT_FALSE(page->level().listed());
    EXPECT_EQ(treemap->placeholderText().toStdString(), "Measuring\u2026");
    ASSERT_TRUE(LoopWait::until([&] { return page->level().listed(); }));
    EXPECT_EQ(page->level().count(), 1200u);
    EXPECT_EQ(treemap->placeholderText().toStdString(), "Measuring\u2026");

    hold = false;
    ASSERT_TRUE(LoopWait::until([&] { return slow->mapProgress().empty() && page->shownLevelComplete(); }));
    ASSERT_TRUE(LoopWait::until([&] { return treemap->placeholderText().isEmpty(); }));
    page.reset();
}

TEST_F(SpaceMapPageTest, TheTogglesAndTheEmptyFolderTextsRowsAreAsTallAsTheirTextAndPadding)
{
    openHome();
    const auto names = rowNames();
    const int toggle = static_cast<int>(std::find(names.begin(), names.end(), "toggle") - names.begin());
    ASSERT_LT(toggle, static_cast<int>(names.size()));
    view->setShowSmall(true);
    const QRect entry = list()->rowRect(0);
    const QRect toggleRow = list()->rowRect(toggle);
    const QRect firstSmall = list()->rowRect(toggle + 1);
    ASSERT_TRUE(firstSmall.isValid());

    // 10 above and below one line of callout text, then the list's gap of 8; no more, whatever
    // an entry row takes. The rows that follow start right below it.
    const int callout = int(std::ceil(QFontMetricsF(Type::font(TextStyle::callout)).height()));
    EXPECT_GE(toggleRow.height(), 10 + callout + 10 + 8);
    EXPECT_LE(toggleRow.height(), 10 + callout + 10 + 8 + 1);
    EXPECT_LT(toggleRow.height(), entry.height());
    EXPECT_EQ(firstSmall.top(), toggleRow.bottom() + 1);
    EXPECT_EQ(firstSmall.height(), entry.height());

    // An empty folder: 30 around one line of body text.
    home.mkdir("Nothing");
    MapNode nothing;
    nothing.name = "Nothing";
    nothing.url = home / "Nothing";
    nothing.isDirectory = true;
    view->open(nothing);
    settle();
    ASSERT_EQ(rowNames(), std::vector<std::string>{RowPresentation::emptyFolderText.toStdString()});
    const int body = int(std::ceil(QFontMetricsF(Type::font(TextStyle::body)).height()));
    const QRect empty = list()->rowRect(0);
    EXPECT_GE(empty.height(), 30 + body + 30 + 8);
    EXPECT_LE(empty.height(), 30 + body + 30 + 8 + 1);
}

TEST_F(SpaceMapPageTest, TheSmallerItemsToggleFadesItsRowsInAndOut)
{
    openHome();
    const auto fading = [&] {
        for (QObject *child : list()->viewport()->children()) {
            if (dynamic_cast<FadingSnapshot *>(child))
                return true;
        }
        return false;
    };
    Motion::setEnabled(true);
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "opening" : "closing");
        const auto names = rowNames();
        const auto toggle = std::find(names.begin(), names.end(), "toggle");
        ASSERT_NE(toggle, names.end());
        const QModelIndex index = list()->model()->index(static_cast<int>(toggle - names.begin()), 0);
        list()->scrollTo(index);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(index).center());
        EXPECT_EQ(view->showSmall(), open);
        EXPECT_TRUE(fading());
        ASSERT_TRUE(LoopWait::until([&] { return !fading(); }));
    }
}

TEST_F(SpaceMapPageTest, ALevelOrderedInTheBackgroundEndsInTheOrderOfItsSizes)
{
    // Every level ordered on the page's worker as sizes come in, as a big one is.
    view->setOrderLaterFrom(1);
    for (int i = 0; i < 40; ++i)
        home.writeFile("Many/file-" + std::to_string(i), static_cast<std::size_t>((i * 7919) % 40) * 4096);
    home.writeFile("Many/big", 60'000'000);
    MapNode many;
    many.name = "Many";
    many.url = home / "Many";
    many.isDirectory = true;
    view->open(many);
    ASSERT_TRUE(LoopWait::until([&] { return model->mapProgress().empty() && view->caughtUp(); }));

    const LevelSnapshot &level = view->level();
    ASSERT_EQ(level.count(), 41u);
    const std::vector<MapNode> entries = level.visibleEntries();
    EXPECT_EQ(entries, LevelEntries::visibleEntries(&model->map().at((home / "Many").native()), true));
    EXPECT_EQ(entries.front().name, "big");
    // Beside the big file the others are small: one main row, the toggle, no more.
    EXPECT_EQ(level.mainCount(), 1u);
    EXPECT_EQ(level.smallCount(), 40u);
    const auto names = rowNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "big");
    EXPECT_EQ(names[1], "toggle");
}
