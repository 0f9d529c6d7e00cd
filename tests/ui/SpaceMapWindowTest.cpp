// The Space Map page in the real window on a fixture home: sizes filling in, opening folders
// and coming back, the hidden-entries switch, and moving a folder to the Trash.
#include "core/model/Access.h"
#include "core/model/FolderAccess.h"
#include "platform/Home.h"
#include "platform/TrashLocation.h"
#include "support/LoopWait.h"
#include "support/RingsOnScreen.h"
#include "support/ScopedEnvironment.h"
#include "support/WindowFixture.h"
#include "ui/components/SymbolLabel.h"
#include "ui/components/TextLabel.h"
#include "ui/sheet/Sheet.h"
#include "ui/spacemap/FactTile.h"
#include "ui/spacemap/MapListView.h"
#include "ui/spacemap/MapStatusLine.h"
#include "ui/spacemap/SpaceMapView.h"
#include "ui/spacemap/SystemDataStrip.h"
#include "ui/spacemap/TrashFailureCard.h"
#include "ui/spacemap/TreemapView.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <atomic>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class SpaceMapWindowTest : public WindowFixture {
protected:
    void SetUp() override
    {
        unsetenv("XDG_DATA_HOME");
        WindowFixture::SetUp();
        home.writeFile("Projects/app/big.bin", 3'000'000);
        home.writeFile("Projects/notes.txt", 20'000);
        home.writeFile("Old/archive.tar", 2'000'000);
        home.writeFile("Documents/thesis.odt", 1'000'000);
        home.writeFile(".cache/tool/blob", 600'000);
        // The home is measured for real; anything outside it counts a fixed size, so nothing
        // depends on the machine's own folders. While `hold` is set, walks of the home wait.
        model->setSizeWalker([this](const fs::path &location) {
            while (hold.load() && location == home.path())
                QThread::msleep(2);
            if (!Home::contains(home.root(), location))
                return Scanner::SizeBreakdown{4'000'000'000, {}};
            return Scanner::sizeBreakdown(location);
        });
    }
    void TearDown() override
    {
        hold = false;
        WindowFixture::TearDown();
    }

    SpaceMapView *page() const { return inWindow<SpaceMapView>("page.spaceMap"); }
    MapListView *list() const { return inWindow<MapListView>("spaceMap.list"); }

    void openSpaceMap()
    {
        openWindow();
        click("sidebar.spaceMap");
        ASSERT_NE(page(), nullptr);
    }

    // Waits until the shown level is listed, measured and drawn.
    void settle()
    {
        ASSERT_TRUE(LoopWait::until([&] { return model->mapProgress().empty() && page()->caughtUp(); }));
    }

    std::vector<std::string> rowNames() const
    {
        std::vector<std::string> names;
        for (int row = 0; row < list()->model()->rowCount(); ++row)
            names.push_back(list()->model()->index(row, 0).data().toString().toStdString());
        return names;
    }
    int rowOf(const std::string &name) const
    {
        const auto names = rowNames();
        const auto found = std::find(names.begin(), names.end(), name);
        return found == names.end() ? -1 : static_cast<int>(found - names.begin());
    }
    // The middle of a row, in the window's coordinates, scrolled into view first.
    QPoint rowPoint(int row) const
    {
        list()->scrollTo(list()->model()->index(row, 0));
        return list()->viewport()->mapTo(window.get(), list()->rowRect(row).center());
    }
    void clickRow(const std::string &name)
    {
        // Entries small beside the whole disk wait behind the smaller items toggle.
        if (rowOf(name) < 0 && rowOf("toggle") >= 0)
            clickAt(rowPoint(rowOf("toggle")));
        const int row = rowOf(name);
        ASSERT_GE(row, 0) << name;
        clickAt(rowPoint(row));
    }
    void openHome()
    {
        const auto &top = model->map().at("");
        const auto homeNode =
            std::find_if(top.begin(), top.end(), [&](const MapNode &n) { return n.url && *n.url == home.path(); });
        ASSERT_NE(homeNode, top.end());
        clickRow(homeNode->name);
        ASSERT_EQ(page()->path(), std::vector<fs::path>{home.path()});
        settle();
    }

    // Once the menu pops up (in a loop of its own): `use` runs while it is open, then it closes.
    void whenMenuOpens(const std::function<void(QMenu &)> &use, bool &seen)
    {
        QTimer::singleShot(0, [this, use, &seen] {
            auto *menu = page()->findChild<QMenu *>("spaceMap.menu");
            if (!menu)
                return;
            seen = true;
            use(*menu);
            menu->close();
        });
    }

    // The context menu of a row, as it pops up; `use` runs while it is open and closes it.
    void withMenu(const std::string &name, const std::function<void(QMenu &)> &use)
    {
        const int row = rowOf(name);
        ASSERT_GE(row, 0) << name;
        list()->scrollTo(list()->model()->index(row, 0));
        const QPoint at = list()->rowRect(row).center();
        bool seen = false;
        whenMenuOpens(use, seen);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list()->viewport(), &event);
        QApplication::processEvents();
        EXPECT_TRUE(seen) << "no menu for " << name;
    }
    static QAction *action(QMenu &menu, const char *name)
    {
        for (QAction *candidate : menu.actions()) {
            if (candidate->objectName() == QLatin1String(name))
                return candidate;
        }
        return nullptr;
    }

    // Tab (at least once) round the window until the list has the focus, as a keyboard user gets there.
    void tabToList()
    {
        int presses = 0;
        do
            press(Qt::Key_Tab);
        while (QApplication::focusWidget() != list() && ++presses < 80);
        ASSERT_EQ(QApplication::focusWidget(), list());
    }
    // The name of the row drawn with the ring ("toggle" for the smaller items); empty for none.
    std::string ringedName() const
    {
        const int row = list()->ringedRow();
        return row < 0 ? std::string() : rowNames()[std::size_t(row)];
    }
    // The names of the rows ringed on screen (RingsOnScreen), in list order.
    std::vector<std::string> ringedOnScreen() const
    {
        std::vector<std::string> names;
        for (const int row : ringsOnScreen(*window, *list()))
            names.push_back(rowNames()[std::size_t(row)]);
        return names;
    }
    // Whether the whole of `row`'s ring lies in the list's viewport.
    bool ringInView(int row) const
    {
        const QRect ring = list()->ringArea(row);
        return ring.isValid() && list()->viewport()->rect().contains(ring);
    }
    // Down until the ring is on `name`, opening the smaller items on the way if it waits there.
    void keyTo(const std::string &name)
    {
        for (int presses = 0; ringedName() != name && presses < 40; ++presses) {
            const std::string before = ringedName();
            press(before == "toggle" && rowOf(name) < 0 ? Qt::Key_Right : Qt::Key_Down);
        }
        ASSERT_EQ(ringedName(), name);
    }
    // Presses the key that shows the current row's menu; `use` runs while it is open and closes
    // it. Returns where the list asked for the menu, in the viewport's coordinates.
    QPoint withKeyMenu(QKeyCombination key, const std::function<void(QMenu &)> &use)
    {
        bool seen = false;
        whenMenuOpens(use, seen);
        QSignalSpy asked(list(), &MapListView::entryMenuRequested);
        press(key.key(), key.keyboardModifiers());
        EXPECT_TRUE(seen) << "no menu for " << ringedName();
        // The offscreen platform leaves no window active once a menu run in a loop of its own
        // has closed; a desktop hands the activation back to the window, and with it the focus.
        if (!QApplication::focusWidget()) {
            window->activateWindow();
            EXPECT_TRUE(LoopWait::until([] { return QApplication::focusWidget() != nullptr; }));
        }
        EXPECT_EQ(QApplication::focusWidget(), list());
        return asked.empty() ? QPoint(-1, -1) : list()->viewport()->mapFromGlobal(asked[0][1].toPoint());
    }

    std::atomic<bool> hold{false};
};

} // namespace

TEST_F(SpaceMapWindowTest, TheTopLevelListsAtOnceAndItsSizesFillIn)
{
    hold = true;
    openSpaceMap();
    ASSERT_TRUE(LoopWait::until([&] { return page()->level().listed() && page()->level().pendingCount() == 1; }));
    // The home waits for its walk: it is listed, unmeasured, counted in the header.
    const int waiting = rowOf(model->map().at("").front().name);
    EXPECT_GE(waiting, 0);
    auto *status = inWindow<QWidget>("spaceMap.status");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(inWindow<QLabel>("spaceMap.title")->text(), "Your Computer");
    EXPECT_TRUE(inWindow<QWidget>("spaceMap.banner")->isVisible());
    const std::vector<std::string> before = rowNames();

    hold = false;
    settle();
    // Every entry has its size now, the home's from its walk, and the system entry is there.
    const auto &top = model->map().at("");
    for (std::size_t i = 0; i < page()->level().count(); ++i)
        EXPECT_TRUE(page()->level().entry(i).size) << page()->level().entry(i).name;
    const auto homeNode =
        std::find_if(top.begin(), top.end(), [&](const MapNode &n) { return n.url && *n.url == home.path(); });
    ASSERT_NE(homeNode, top.end());
    EXPECT_GT(*homeNode->size, 6'000'000);
    EXPECT_TRUE(std::any_of(top.begin(), top.end(), [](const MapNode &n) { return !n.url; }));
    EXPECT_FALSE(inWindow<QWidget>("spaceMap.banner")->isVisible());
    EXPECT_NE(before, rowNames());
}

TEST_F(SpaceMapWindowTest, OpensFoldersAndComesBackByTheBackKeyAndByACrumb)
{
    openSpaceMap();
    settle();
    auto *back = inWindow<QAbstractButton>("spaceMap.back");
    EXPECT_FALSE(back->isEnabled());
    EXPECT_EQ(inWindow<QWidget>("spaceMap.showInFileManager")->isVisible(), false);

    openHome();
    EXPECT_EQ(rowNames().front(), "Projects"); // biggest first
    EXPECT_TRUE(back->isEnabled());
    EXPECT_EQ(inWindow<QLabel>("spaceMap.subtitle")->text(), "~");
    clickRow("Projects");
    settle();
    EXPECT_EQ(page()->path().size(), 2u);
    EXPECT_EQ(inWindow<QLabel>("spaceMap.title")->text(), "Projects");
    EXPECT_EQ(inWindow<QLabel>("spaceMap.subtitle")->text(), "~/Projects");
    // A file is not opened.
    clickRow("notes.txt");
    EXPECT_EQ(page()->path().size(), 2u);
    // Show in File Manager reveals the shown folder itself.
    click("spaceMap.showInFileManager");
    ASSERT_FALSE(desktop->revealed.empty());
    EXPECT_EQ(desktop->revealed.back(), home / "Projects");

    // The platform's Back key goes one level up.
    QTest::keySequence(window.get(), QKeySequence(QKeySequence::Back));
    QApplication::processEvents();
    EXPECT_EQ(page()->path(), std::vector<fs::path>{home.path()});
    clickRow("Projects");
    settle();
    // The first crumb goes back to the top level.
    click("spaceMap.crumb.0");
    EXPECT_TRUE(page()->path().empty());
    EXPECT_FALSE(back->isEnabled());
    // At the top the Back key does nothing.
    QTest::keySequence(window.get(), QKeySequence(QKeySequence::Back));
    EXPECT_TRUE(page()->path().empty());
}

TEST_F(SpaceMapWindowTest, TheHoveredRowIsTheOneUnderTheStillPointerAfterAScrollAndAfterOpeningAFolder)
{
    openSpaceMap();
    window->resize(window->minimumSize());
    QApplication::processEvents();
    settle();
    openHome();
    QWidget *viewport = list()->viewport();
    const auto rowUnder = [&](QPoint inWindow) {
        return list()->indexAt(viewport->mapFrom(window.get(), inWindow)).row();
    };

    // The pointer rests on a row.
    if (rowOf("Old") < 0 && rowOf("toggle") >= 0)
        clickAt(rowPoint(rowOf("toggle")));
    const int rested = rowOf("Old");
    ASSERT_GE(rested, 0);
    const QPoint at = rowPoint(rested);
    QTest::mouseMove(window->windowHandle(), at);
    ASSERT_TRUE(LoopWait::until([&] { return list()->hoveredRow() == rested; }));

    // The wheel moves the rows under it.
    QScrollBar *bar = list()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const int before = bar->value();
    const QPoint inViewport = viewport->mapFrom(window.get(), at);
    QWheelEvent wheel(inViewport, viewport->mapToGlobal(inViewport), QPoint(),
                      QPoint(0, before < bar->maximum() ? -120 : 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(viewport, &wheel);
    ASSERT_NE(bar->value(), before);
    EXPECT_NE(rowUnder(at), rested);
    EXPECT_EQ(list()->hoveredRow(), rowUnder(at));

    // Opening the folder under the pointer puts other rows, or none, under it.
    const QPoint onOld = rowPoint(rested);
    QTest::mouseMove(window->windowHandle(), onOld);
    ASSERT_TRUE(LoopWait::until([&] { return list()->hoveredRow() == rested; }));
    clickAt(onOld);
    settle();
    ASSERT_EQ(page()->path().size(), 2u);
    EXPECT_EQ(list()->hoveredRow(), rowUnder(onOld));
    EXPECT_NE(list()->hoveredRow(), rested) << "Old holds one file";

    // Back again, with the pointer gone: no row is hovered.
    QTest::mouseMove(window->windowHandle(), QPoint(4, 4));
    QTest::keySequence(window.get(), QKeySequence(QKeySequence::Back));
    settle();
    EXPECT_EQ(list()->hoveredRow(), -1);
}

TEST_F(SpaceMapWindowTest, TheHoveredTileIsTheOneUnderTheStillPointerAfterTheMapScrolls)
{
    openSpaceMap();
    window->resize(window->minimumSize());
    QApplication::processEvents();
    settle();
    auto *treemap = inWindow<TreemapView>("spaceMap.treemap");
    ASSERT_NE(treemap, nullptr);
    ASSERT_FALSE(treemap->tiles().empty());
    const auto tileUnder = [&](QPoint inWindow) -> std::optional<std::string> {
        const QPointF local = treemap->mapFrom(window.get(), QPointF(inWindow));
        if (!QRectF(treemap->rect()).contains(local))
            return std::nullopt;
        const auto index = TreemapTiles::tileAt(treemap->tiles(), local);
        return index ? std::optional(treemap->tiles()[*index].key()) : std::nullopt;
    };

    // The pointer rests on the first tile, a little above its lower edge.
    const TreemapTiles::Tile first = treemap->tiles().front();
    const QPoint at =
        treemap->mapTo(window.get(), QPointF(first.inset.center().x(), first.inset.bottom() - 12).toPoint());
    QTest::mouseMove(window->windowHandle(), at);
    ASSERT_TRUE(LoopWait::until([&] { return treemap->hovered() == first.key(); }));

    // The page scrolls a little under it: the tile below it is hovered (another, or none).
    QScrollBar *bar = list()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 30);
    bar->setValue(bar->value() + 30);
    EXPECT_NE(tileUnder(at), std::optional(first.key()));
    EXPECT_EQ(treemap->hovered(), tileUnder(at));

    // And back: the first tile again, though the pointer never moved.
    bar->setValue(bar->value() - 30);
    EXPECT_EQ(treemap->hovered(), std::optional(first.key()));

    // Scrolled until the map has gone from under the pointer: nothing is hovered.
    bar->setValue(bar->maximum());
    ASSERT_FALSE(tileUnder(at));
    EXPECT_FALSE(treemap->hovered());
}

TEST_F(SpaceMapWindowTest, TheSystemFactsShowTheirLabelsWholeInTheSmallestWindow)
{
    openSpaceMap();
    window->resize(window->minimumSize());
    scanAndWait();
    ASSERT_TRUE(LoopWait::until([&] { return model->macInfo().has_value(); }));
    settle();
    auto *strip = inWindow<SystemDataStrip>("spaceMap.systemData");
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->isVisible());
    // Wide figures: a long swap label beside two short ones.
    MacInfo info = *model->macInfo();
    info.purgeable = 123'450'000'000;
    info.snapshots = 12;
    info.swapUsed = 10'740'000'000;
    info.swapTotal = 137'440'000'000;
    strip->setInfo(info);
    LoopWait::settle();
    const auto tiles = strip->findChildren<FactTile *>();
    ASSERT_EQ(tiles.size(), 3);
    for (const FactTile *tile : tiles) {
        for (const TextLabel *label : tile->findChildren<TextLabel *>()) {
            EXPECT_EQ(label->text(), label->fullText());
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->fullText()), label->width());
        }
    }
}

TEST_F(SpaceMapWindowTest, TheHiddenSwitchFiltersAtOnceAndFollowsTheSettingWrittenElsewhere)
{
    openSpaceMap();
    settle();
    openHome();
    EXPECT_GE(rowOf(".cache"), 0);
    auto *hidden = inWindow<QAbstractButton>("spaceMap.hidden");
    EXPECT_TRUE(hidden->isChecked());

    click("spaceMap.hidden");
    EXPECT_FALSE(Preferences::boolean(Preferences::Key::mapShowsHidden));
    EXPECT_LT(rowOf(".cache"), 0);
    EXPECT_FALSE(model->mapProgress().contains(home.path().native())); // filtered, not listed again

    // The General settings tab (or anything else) writes the setting: the page follows.
    Preferences::set(Preferences::Key::mapShowsHidden, true);
    QApplication::processEvents();
    EXPECT_TRUE(hidden->isChecked());
    EXPECT_GE(rowOf(".cache"), 0);
}

TEST_F(SpaceMapWindowTest, MoveToTrashAsksFirstAndMovesTheFolderIntoTheTrash)
{
    openSpaceMap();
    settle();
    openHome();
    const fs::path old = home / "Old";

    // Cancel leaves everything as it was.
    withMenu("Old", [&](QMenu &menu) {
        QAction *trash = action(menu, "spaceMap.menu.moveToTrash");
        ASSERT_NE(trash, nullptr);
        EXPECT_EQ(trash->text(), "Move to Trash…");
        trash->trigger();
    });
    ASSERT_TRUE(LoopWait::until([&] { return sheets().current() != nullptr; }));
    ASSERT_TRUE(page()->pendingTrash());
    EXPECT_EQ(inWindow<QLabel>("spaceMap.trash.title")->text(), "Move “Old” to the Trash?");
    EXPECT_TRUE(inWindow<QLabel>("spaceMap.trash.message")
                    ->text()
                    .endsWith(" · You can restore it from the Trash, or empty the Trash to free the space."));
    click("spaceMap.trash.cancel");
    ASSERT_TRUE(LoopWait::until([&] { return sheets().current() == nullptr && !page()->pendingTrash(); }));
    EXPECT_TRUE(fs::exists(old));
    EXPECT_GE(rowOf("Old"), 0);

    // Confirmed, the folder goes to the desktop's Trash and the level is listed again.
    withMenu("Old", [&](QMenu &menu) { action(menu, "spaceMap.menu.moveToTrash")->trigger(); });
    ASSERT_TRUE(LoopWait::until([&] { return sheets().current() != nullptr; }));
    click("spaceMap.trash.confirm");
    ASSERT_TRUE(LoopWait::until([&] { return !fs::exists(old); }));
    EXPECT_TRUE(fs::exists(*TrashLocation::filesFolder() / "Old/archive.tar"));
    EXPECT_TRUE(fs::exists(*TrashLocation::infoFolder() / "Old.trashinfo"));
    EXPECT_TRUE(Home::contains(home.path(), *TrashLocation::filesFolder()));
    settle();
    EXPECT_LT(rowOf("Old"), 0);
    EXPECT_GE(rowOf("Projects"), 0);
    EXPECT_FALSE(page()->pendingTrash());
    EXPECT_EQ(page()->path(), std::vector<fs::path>{home.path()});
}

// A move that fails is shown on the page, in the words and the look of a failed item of a clean,
// and the entry stays listed. The next move that works takes the notice away.
TEST_F(SpaceMapWindowTest, AMoveToTheTrashThatFailsShowsWhyOnThePage)
{
    openSpaceMap();
    settle();
    openHome();
    auto *notice = inWindow<TrashFailureCard>("spaceMap.trashFailure");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isVisible());

    {
        // With the data folder variable set to the home itself there is no Trash.
        ScopedEnvironment noTrash("XDG_DATA_HOME", home.path().native());
        withMenu("Old", [&](QMenu &menu) { action(menu, "spaceMap.menu.moveToTrash")->trigger(); });
        ASSERT_TRUE(LoopWait::until([&] { return sheets().current() != nullptr; }));
        click("spaceMap.trash.confirm");
        ASSERT_TRUE(LoopWait::until([&] { return notice->isVisible(); }));
    }
    ASSERT_NE(notice->line(), nullptr);
    EXPECT_EQ(notice->line()->label()->text(), "Old: There is no Trash: XDG_DATA_HOME does not name a folder inside "
                                               "your home folder, so nothing was moved.");
    EXPECT_TRUE(fs::exists(home / "Old/archive.tar"));
    settle();
    EXPECT_GE(rowOf("Old"), 0);

    withMenu("Old", [&](QMenu &menu) { action(menu, "spaceMap.menu.moveToTrash")->trigger(); });
    ASSERT_TRUE(LoopWait::until([&] { return sheets().current() != nullptr; }));
    click("spaceMap.trash.confirm");
    ASSERT_TRUE(LoopWait::until([&] { return !notice->isVisible(); }));
    EXPECT_FALSE(fs::exists(home / "Old"));
}

TEST_F(SpaceMapWindowTest, ProtectedFoldersAndTheHomeItselfOfferNoMoveToTrash)
{
    openSpaceMap();
    settle();
    // The home folder at the top level: reveal and copy, never the Trash.
    const auto &top = model->map().at("");
    const auto homeNode =
        std::find_if(top.begin(), top.end(), [&](const MapNode &n) { return n.url && *n.url == home.path(); });
    if (rowOf(homeNode->name) < 0)
        clickAt(rowPoint(rowOf("toggle")));
    withMenu(homeNode->name, [&](QMenu &menu) {
        EXPECT_NE(action(menu, "spaceMap.menu.reveal"), nullptr);
        EXPECT_EQ(action(menu, "spaceMap.menu.moveToTrash"), nullptr);
    });

    openHome();
    withMenu("Documents", [&](QMenu &menu) {
        EXPECT_EQ(action(menu, "spaceMap.menu.moveToTrash"), nullptr);
        QAction *copy = action(menu, "spaceMap.menu.copyPath");
        ASSERT_NE(copy, nullptr);
        copy->trigger();
    });
    ASSERT_FALSE(desktop->copied.empty());
    EXPECT_EQ(desktop->copied.back(), QString::fromStdString((home / "Documents").native()));
    withMenu("Projects", [&](QMenu &menu) { EXPECT_NE(action(menu, "spaceMap.menu.moveToTrash"), nullptr); });
    // Asking anyway for a protected folder presents nothing.
    MapNode documents;
    documents.name = "Documents";
    documents.url = home / "Documents";
    documents.isDirectory = true;
    page()->requestTrash(documents);
    EXPECT_EQ(sheets().current(), nullptr);
}

TEST_F(SpaceMapWindowTest, ARescanListsTheShownFolderAndEachFolderOnItsWayAgain)
{
    openSpaceMap();
    settle();
    openHome();
    clickRow("Projects");
    settle();
    ASSERT_EQ(page()->path(), (std::vector<fs::path>{home.path(), home / "Projects"}));
    const std::vector<std::string> before = rowNames();
    ASSERT_GE(rowOf("app"), 0);

    // The scan empties every listing; the folder on screen comes back by itself.
    click("toolbar.rescan");
    ASSERT_TRUE(LoopWait::until([&] { return model->scanning().empty(); }));
    settle();
    EXPECT_EQ(rowNames(), before);
    EXPECT_EQ(page()->level().count(), 2u);
    EXPECT_EQ(inWindow<MapStatusLine>("spaceMap.status")->text(), "2 items in this folder");
    // So does every step back, without waiting for a listing.
    EXPECT_TRUE(model->map().contains(home.path().native()));
    EXPECT_TRUE(model->map().contains(""));
    QTest::keySequence(window.get(), QKeySequence(QKeySequence::Back));
    QApplication::processEvents();
    EXPECT_GE(rowOf("Projects"), 0);
}

TEST_F(SpaceMapWindowTest, AMoveToTheTrashStillEmptiesTheListingsWhenThePageIsLeftBeforeItIsOver)
{
    openSpaceMap();
    settle();
    openHome();
    const fs::path old = home / "Old";
    withMenu("Old", [&](QMenu &menu) { action(menu, "spaceMap.menu.moveToTrash")->trigger(); });
    ASSERT_TRUE(LoopWait::until([&] { return sheets().current() != nullptr; }));
    QSignalSpy emptied(model.get(), &AppModel::mapListingsDropped);
    click("spaceMap.trash.confirm");
    // Away to the Overview at once: the page goes, the move goes on. The listings are emptied
    // when it is over (a page still on screen then lists its folders again at once, so the
    // signal is what is waited for, not an empty map).
    click("sidebar.overview");
    ASSERT_TRUE(LoopWait::until([&] { return page() == nullptr && !fs::exists(old); }));
    ASSERT_TRUE(LoopWait::until([&] { return emptied.count() > 0; }));

    // Back on the Space Map, the home is listed afresh, without the moved folder.
    click("sidebar.spaceMap");
    settle();
    openHome();
    EXPECT_LT(rowOf("Old"), 0);
    EXPECT_GE(rowOf("Projects"), 0);
}

TEST_F(SpaceMapWindowTest, TheKeysRingARowOpenItsFolderAndShowItsMenuAtTheRow)
{
    openSpaceMap();
    settle();
    openHome();
    tabToList();
    EXPECT_EQ(ringedName(), rowNames().front());
    keyTo("Old");

    // Return opens the ringed folder; the ring starts again on the new folder's first row.
    press(Qt::Key_Return);
    ASSERT_EQ(page()->path(), (std::vector<fs::path>{home.path(), home / "Old"}));
    settle();
    EXPECT_EQ(ringedName(), "archive.tar");
    // A file does not open, and Return on it goes nowhere else either.
    press(Qt::Key_Return);
    EXPECT_EQ(page()->path().size(), 2u);
    EXPECT_FALSE(sheets().isPresenting());

    // The Menu key: the ringed row's menu, asked for at that row.
    const QPoint at = withKeyMenu(QKeyCombination(Qt::Key_Menu), [&](QMenu &menu) {
        EXPECT_NE(action(menu, "spaceMap.menu.moveToTrash"), nullptr);
        action(menu, "spaceMap.menu.copyPath")->trigger();
    });
    EXPECT_TRUE(list()->rowRect(rowOf("archive.tar")).contains(at));
    ASSERT_FALSE(desktop->copied.empty());
    EXPECT_EQ(desktop->copied.back().toStdString(), (home / "Old" / "archive.tar").native());

    // Back a level by its key: the keys carry on from the first row there; Shift+F10 too.
    QTest::keySequence(window.get(), QKeySequence(QKeySequence::Back));
    settle();
    ASSERT_EQ(page()->path().size(), 1u);
    EXPECT_EQ(ringedName(), rowNames().front());
    keyTo("Documents");
    const QPoint again = withKeyMenu(QKeyCombination(Qt::ShiftModifier, Qt::Key_F10), [&](QMenu &menu) {
        EXPECT_EQ(action(menu, "spaceMap.menu.moveToTrash"), nullptr);
        action(menu, "spaceMap.menu.copyPath")->trigger();
    });
    EXPECT_TRUE(list()->rowRect(rowOf("Documents")).contains(again));
    EXPECT_EQ(desktop->copied.back().toStdString(), (home / "Documents").native());
}

TEST_F(SpaceMapWindowTest, ReturnOnABlockedFolderAsksForAccessAsItsAllowButtonDoes)
{
    // A place that cannot be listed (a file where /var stands) is a blocked folder at the top
    // level, for any user, root too.
    writeFileAt(home.root() / "system/var", 10);
    model->setSystemRoot(home.root() / "system");
    openSpaceMap();
    settle();
    tabToList();
    keyTo("/var");

    // Return does what a click on "Allow…" does, and opens nothing. Space stays the list's
    // no-op here, as on the smaller items toggle.
    press(Qt::Key_Space);
    EXPECT_TRUE(desktop->accessRequests.empty());
    press(Qt::Key_Return);
    ASSERT_EQ(desktop->accessRequests,
              std::vector<FolderAccess::Permission>{FolderAccess::Permission::filesAndFolders});
    EXPECT_EQ(desktop->accessTopics, std::vector<Access::Topic>{Access::Topic::blockedFolder});
    EXPECT_TRUE(page()->path().empty());
    EXPECT_FALSE(sheets().isPresenting());
    EXPECT_EQ(ringedName(), "/var");
    const QRect allow = list()->allowButtonRect(rowOf("/var"));
    ASSERT_TRUE(list()->viewport()->rect().contains(allow));
    clickAt(list()->viewport()->mapTo(window.get(), allow.center()));
    EXPECT_EQ(desktop->accessRequests.size(), 2u) << "the click asks the same";
    EXPECT_EQ(desktop->accessTopics.back(), Access::Topic::blockedFolder);

    // The clicked row stays current: the Menu key shows the blocked folder's menu at it.
    const QPoint at = withKeyMenu(QKeyCombination(Qt::Key_Menu),
                                  [&](QMenu &menu) { action(menu, "spaceMap.menu.copyPath")->trigger(); });
    EXPECT_TRUE(list()->rowRect(rowOf("/var")).contains(at));
    ASSERT_FALSE(desktop->copied.empty());
    EXPECT_EQ(desktop->copied.back().toStdString(), (home.root() / "system/var").native());
    EXPECT_EQ(desktop->accessRequests.size(), 2u);
}

TEST_F(SpaceMapWindowTest, RightAndLeftOpenAndCloseTheSmallerItemsAndAClickLeavesNoRing)
{
    openSpaceMap();
    window->resize(window->minimumSize());
    QApplication::processEvents();
    settle();
    const int toggle = rowOf("toggle");
    ASSERT_GE(toggle, 0) << "the home is small beside the whole disk";
    tabToList();

    // End: the last row, the toggle, brought into view with its ring.
    press(Qt::Key_End);
    EXPECT_EQ(ringedName(), "toggle");
    EXPECT_TRUE(list()->viewport()->rect().contains(list()->rowRect(toggle)));
    EXPECT_TRUE(ringInView(toggle));
    press(Qt::Key_Right);
    EXPECT_TRUE(page()->showSmall());
    // What opened comes into view under the toggle, as much as fits with the toggle in view.
    const int last = list()->model()->rowCount() - 1;
    ASSERT_GT(last, toggle);
    EXPECT_TRUE(ringInView(toggle));
    EXPECT_TRUE(list()->viewport()->rect().contains(list()->rowRect(toggle + 1)));
    if (list()->rowRect(last).bottom() - list()->ringArea(toggle).top() < list()->viewport()->height())
        EXPECT_TRUE(list()->viewport()->rect().contains(list()->rowRect(last)));
    press(Qt::Key_Right);
    EXPECT_TRUE(page()->showSmall()) << "Right only opens";
    EXPECT_EQ(ringedName(), "toggle");
    press(Qt::Key_Left);
    EXPECT_FALSE(page()->showSmall());
    press(Qt::Key_Return);
    EXPECT_TRUE(page()->showSmall()) << "Return presses the toggle as a click does";
    press(Qt::Key_Down);
    EXPECT_GT(list()->ringedRow(), toggle);
    press(Qt::Key_Left);
    EXPECT_TRUE(page()->showSmall()) << "Left on an entry closes nothing";
    press(Qt::Key_Home);
    EXPECT_EQ(list()->ringedRow(), 0);
    EXPECT_TRUE(list()->viewport()->rect().contains(list()->rowRect(0)));

    // A click makes its row current with no ring; the keys bring the ring back from there.
    clickAt(rowPoint(toggle));
    EXPECT_FALSE(page()->showSmall());
    EXPECT_EQ(QApplication::focusWidget(), list());
    EXPECT_EQ(list()->currentRow(), toggle);
    EXPECT_EQ(list()->ringedRow(), -1);
    press(Qt::Key_Up);
    EXPECT_EQ(list()->ringedRow(), toggle - 1);
}

// A folder opened by Return while its sizes are still coming in: once they are in, the measuring
// banner goes and the rows move up under the ring. End and Up then leave one ring on screen, and
// the toggle's ring is whole, clear of the bottom edge.
TEST_F(SpaceMapWindowTest, AfterEndAndUpOneRowIsRingedOnScreen)
{
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        home.writeFile(std::string("Projects/") + name, 100);
    std::atomic<bool> holdProjects{false};
    model->setSizeWalker([&](const fs::path &location) {
        while (holdProjects.load() && location.parent_path() == home / "Projects")
            QThread::msleep(2);
        if (!Home::contains(home.root(), location))
            return Scanner::SizeBreakdown{4'000'000'000, {}};
        return Scanner::sizeBreakdown(location);
    });
    openSpaceMap();
    // Tall enough for the whole folder: the keys below move the ring without scrolling.
    window->resize(1180, 1000);
    QApplication::processEvents();
    settle();
    openHome();
    tabToList();
    keyTo("Projects");
    holdProjects = true;
    press(Qt::Key_Return);
    ASSERT_EQ(page()->path(), (std::vector<fs::path>{home.path(), home / "Projects"}));
    auto *banner = inWindow<QWidget>("spaceMap.banner");
    ASSERT_TRUE(LoopWait::until([&] { return banner->isVisible() && list()->ringedRow() == 0; }));
    // The banner leaves as it does on a desktop, shrinking away over a few frames.
    Motion::setEnabled(true);
    holdProjects = false;
    ASSERT_TRUE(LoopWait::until([&] { return !banner->isVisible(); }));
    Motion::setEnabled(false);
    settle();
    ASSERT_EQ(rowNames(), (std::vector<std::string>{"app", "notes.txt", "toggle"}));
    EXPECT_EQ(ringedOnScreen(), std::vector<std::string>{ringedName()});

    press(Qt::Key_End);
    EXPECT_EQ(ringedName(), "toggle");
    EXPECT_EQ(ringedOnScreen(), std::vector<std::string>{"toggle"});
    EXPECT_TRUE(ringInView(rowOf("toggle")));
    press(Qt::Key_Up);
    EXPECT_EQ(ringedName(), "notes.txt");
    EXPECT_EQ(ringedOnScreen(), std::vector<std::string>{"notes.txt"});
    press(Qt::Key_Up);
    EXPECT_EQ(ringedOnScreen(), std::vector<std::string>{"app"});
}

// After a move to the Trash the folder is listed anew; the current row is the removed row's
// neighbour there (the next row, else the one before), or the row itself when it could not move.
TEST_F(SpaceMapWindowTest, AfterAMoveToTheTrashTheRemovedRowsNeighbourIsCurrent)
{
    openSpaceMap();
    settle();
    openHome();
    ASSERT_EQ(rowNames(), (std::vector<std::string>{"Projects", "Old", "Documents", ".cache"}));
    tabToList();
    struct Case {
        const char *moved;
        bool trash; // the desktop's Trash is there
        const char *current;
    };
    const Case cases[] = {
        {"Old", true, "Documents"},     // the next row
        {".cache", true, "Documents"},  // the last: the one before
        {"Projects", false, "Projects"} // not moved: it stays current
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.moved);
        std::optional<ScopedEnvironment> noTrash;
        if (!c.trash)
            noTrash.emplace("XDG_DATA_HOME", home.path().native());
        press(Qt::Key_Home);
        keyTo(c.moved);
        QSignalSpy emptied(model.get(), &AppModel::mapListingsDropped);
        bool seen = false;
        whenMenuOpens([&](QMenu &menu) { action(menu, "spaceMap.menu.moveToTrash")->trigger(); }, seen);
        press(Qt::Key_Menu);
        ASSERT_TRUE(seen);
        ASSERT_TRUE(LoopWait::until([&] { return sheets().current() != nullptr; }));
        // As withKeyMenu: a desktop hands the activation back to the window once the menu is gone.
        if (!QApplication::focusWidget()) {
            window->activateWindow();
            ASSERT_TRUE(LoopWait::until([] { return QApplication::focusWidget() != nullptr; }));
        }
        // Tab to "Move to Trash" and press it.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), "spaceMap.trash.confirm");
        press(Qt::Key_Return);
        ASSERT_TRUE(LoopWait::until([&] { return emptied.count() > 0; }));
        settle();
        EXPECT_EQ(rowOf(c.moved) >= 0, !c.trash);
        EXPECT_EQ(QApplication::focusWidget(), list());
        EXPECT_EQ(ringedName(), c.current);
    }
}

// A move to the Trash near the bottom of a small window: the row that takes its place is current
// and seen whole with its ring, also while the folder's sizes are measured again under the
// banner, and also when the new listing came before the sheet had gone and handed the focus back.
TEST_F(SpaceMapWindowTest, AfterAMoveToTheTrashTheNewCurrentRowIsWhollyInView)
{
    for (int i = 0; i < 12; ++i)
        home.writeFile("Folder" + std::to_string(i) + "/data.bin", 100'000 * (20 - i));
    // While `holdEntries` is set, the walks of the home's entries wait.
    std::atomic<bool> holdEntries{false};
    model->setSizeWalker([&](const fs::path &location) {
        while (holdEntries.load() && location.parent_path() == home.path())
            QThread::msleep(2);
        if (!Home::contains(home.root(), location))
            return Scanner::SizeBreakdown{4'000'000'000, {}};
        return Scanner::sizeBreakdown(location);
    });
    openSpaceMap();
    window->resize(window->minimumSize());
    QApplication::processEvents();
    settle();
    openHome();
    tabToList();
    for (const bool motion : {false, true}) {
        SCOPED_TRACE(motion ? "animated" : "at once");
        // Down to the last row wholly in view, so that its neighbour lies at the bottom edge.
        press(Qt::Key_Home);
        for (int presses = 0; presses < 40; ++presses) {
            const int next = list()->ringedRow() + 1;
            if (next >= list()->model()->rowCount() || !ringInView(next))
                break;
            press(Qt::Key_Down);
        }
        // The Trash's own folder, which holds what the first case moved, cannot go.
        if (ringedName() == ".local")
            press(Qt::Key_Down);
        const std::string moved = ringedName();
        ASSERT_FALSE(moved.empty());
        const std::string neighbour = rowNames()[std::size_t(list()->ringedRow()) + 1];
        QSignalSpy emptied(model.get(), &AppModel::mapListingsDropped);
        bool seen = false;
        whenMenuOpens([&](QMenu &menu) { action(menu, "spaceMap.menu.moveToTrash")->trigger(); }, seen);
        press(Qt::Key_Menu);
        ASSERT_TRUE(seen);
        ASSERT_TRUE(LoopWait::until([&] { return sheets().current() != nullptr; }));
        if (!QApplication::focusWidget()) {
            window->activateWindow();
            ASSERT_TRUE(LoopWait::until([] { return QApplication::focusWidget() != nullptr; }));
        }
        // The walks of the entries wait, so the banner shows while the rows are listed anew.
        holdEntries = true;
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), "spaceMap.trash.confirm");
        Motion::setEnabled(motion);
        press(Qt::Key_Return);
        ASSERT_TRUE(LoopWait::until([&] { return emptied.count() > 0; }));
        auto *banner = inWindow<QWidget>("spaceMap.banner");
        ASSERT_TRUE(LoopWait::until(
            [&] { return banner->isVisible() && !sheets().isPresenting() && list()->ringedRow() >= 0; }));
        QApplication::processEvents();
        EXPECT_LT(rowOf(moved), 0);
        EXPECT_EQ(ringedName(), neighbour);
        EXPECT_TRUE(ringInView(list()->ringedRow())) << ringedName() << " while measuring";
        holdEntries = false;
        settle();
        Motion::setEnabled(false);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), list());
        EXPECT_EQ(ringedName(), neighbour);
        EXPECT_TRUE(ringInView(list()->ringedRow())) << ringedName();
    }
}

// Tab from the sidebar to the page's first stop (the "Computer" crumb at the top level, Back in
// a folder) leaves the page where it is: the folder's header stays in view above it.
TEST_F(SpaceMapWindowTest, TheFirstStopTakesTheFocusWithoutScrollingTheHeaderAway)
{
    openSpaceMap();
    settle();
    for (const char *first : {"spaceMap.crumb.0", "spaceMap.back"}) {
        SCOPED_TRACE(first);
        if (QLatin1String(first) == QLatin1String("spaceMap.back"))
            openHome();
        list()->verticalScrollBar()->setValue(0);
        click("sidebar.spaceMap");
        int presses = 0;
        do
            press(Qt::Key_Tab);
        while (QApplication::focusWidget() && !page()->isAncestorOf(QApplication::focusWidget()) && ++presses < 40);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), first);
        EXPECT_EQ(list()->verticalScrollBar()->value(), 0);
        auto *title = inWindow<QWidget>("spaceMap.title");
        EXPECT_GE(title->mapTo(list()->viewport(), QPoint()).y(), 0);
        // On along the row, the page stays put too.
        press(Qt::Key_Tab);
        EXPECT_EQ(list()->verticalScrollBar()->value(), 0);
    }
}

// Shift+Tab from rows far down the list back up to the first stop brings the page's top with it:
// the folder's header shows above the navigation row, as it did on the way in.
TEST_F(SpaceMapWindowTest, ShiftTabBackToTheFirstStopBringsTheHeaderWithIt)
{
    openSpaceMap();
    window->resize(window->minimumSize());
    QApplication::processEvents();
    settle();
    for (const char *first : {"spaceMap.crumb.0", "spaceMap.back"}) {
        SCOPED_TRACE(first);
        if (QLatin1String(first) == QLatin1String("spaceMap.back"))
            openHome();
        tabToList();
        press(Qt::Key_End);
        ASSERT_GT(list()->verticalScrollBar()->value(), 0) << "the list is long enough to scroll";
        int presses = 0;
        do
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        while (QApplication::focusWidget() && QApplication::focusWidget()->objectName() != QLatin1String(first) &&
               ++presses < 40);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), first);
        EXPECT_EQ(list()->verticalScrollBar()->value(), 0);
        auto *title = inWindow<QWidget>("spaceMap.title");
        EXPECT_GE(title->mapTo(list()->viewport(), QPoint()).y(), 0);
    }
}
