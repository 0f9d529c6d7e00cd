#include "app/AppModel.h"
#include "core/model/Preferences.h"
#include "core/scan/Size.h"
#include "support/FixtureHome.h"
#include "ui/spacemap/SpaceMapView.h"
#include "ui/spacemap/TreemapView.h"
#include "ui/style/Motion.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QListView>
#include <QTest>
#include <QToolButton>
#include <algorithm>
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
        model = std::make_unique<AppModel>();
        model->setSizeWalker([](const std::filesystem::path &folder) { return Scanner::sizeBreakdown(folder); });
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->mapProgress().empty(); }, 20000));
        QTest::qWait(40); // the page redraws on the next frame
    }

    QListView *list() const { return view->findChild<QListView *>("spaceMap.list"); }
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
    EXPECT_NE(std::find(rowNames().begin(), rowNames().end(), ".hidden"), rowNames().end());

    // The hidden switch leaves out names that begin with ".".
    view->findChild<QAbstractButton *>("spaceMap.hidden")->click();
    QTest::qWait(40);
    const auto shown = rowNames();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), ".hidden"), shown.end());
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
