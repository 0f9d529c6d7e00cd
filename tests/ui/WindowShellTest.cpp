/*
 * Drives a whole main window with synthetic clicks and key presses and checks the model's route
 * against what the window shows. The route lives in the model and decides the page, the window
 * title, the highlighted sidebar row and whether the clean bar shows, so one change is seen in
 * each open window. Tests that need items scan before opening the window, and a held scan keeps
 * the busy state still while it is looked at. A second fixture starts with the welcome unseen, so
 * its window opens beneath a sheet.
 */
#include "support/LoopWait.h"
#include "support/WindowFixture.h"
#include "ui/pages/category/CategoryView.h"
#include "ui/pages/overview/OverviewView.h"
#include "ui/pages/settings/SettingsView.h"
#include "ui/sheets/ConfirmSheet.h"
#include "ui/spacemap/SpaceMapView.h"
#include "ui/window/CleanBar.h"
#include "ui/window/ContentView.h"
#include "ui/window/SettingsRow.h"
#include "ui/window/Sidebar.h"
#include "ui/window/SidebarRow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

class WindowShellTest : public WindowFixture {
protected:
    // Looked up again on each call, because a change of route puts another page widget in place.
    // Don't keep the pointer across a click or a setRoute.
    QWidget *page() const { return window->content()->page(); }
    CleanBar *cleanBar() const { return window->content()->cleanBar(); }
    // QWidget::isVisible is false while any ancestor is hidden, so this means something only once
    // the window has been shown.
    bool cleanBarShown() const { return cleanBar()->isVisible(); }

    // Fills three categories and scans, with two items selected afterwards.
    void scanWithFindings()
    {
        // The two sizes add up to 3'000'000 bytes, which the sidebar's total is later expected to
        // show as "3 MB".
        found[Category::caches] = {item("cache:a", Category::caches, 2'000'000),
                                   item("cache:b", Category::caches, 1'000'000)};
        found[Category::projects] = {item("project:a", Category::projects, 5'000'000)};
        // The one item marked for review; the others take the helper's default safety. Tests that
        // depend on an exact selection set it with replaceSelection instead of relying on what the
        // scan chose.
        found[Category::largeFiles] = {item("large:a", Category::largeFiles, 9'000'000, Safety::review)};
        // Has to come after `found` is filled, as the scan reports what is in it.
        scanAndWait();
    }
};

TEST_F(WindowShellTest, EachSidebarRowShowsItsPageAndTitle)
{
    openWindow();
    for (Category category : Categories::all()) {
        // Settings has its own row widget and page class and is checked after the loop.
        if (category == Category::settings)
            continue;
        SCOPED_TRACE(rawValue(category));
        click(QStringLiteral("sidebar.") + QString::fromUtf8(rawValue(category)));
        EXPECT_EQ(model->route(), category);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(title(category)));
        EXPECT_EQ(inWindow<QLabel>("toolbar.title")->text(), QString::fromUtf8(title(category)));
        EXPECT_EQ(page()->objectName(), QStringLiteral("page.") + QString::fromUtf8(rawValue(category)));
        EXPECT_TRUE(page()->isVisible());
        switch (category) {
        case Category::overview:
            EXPECT_TRUE(qobject_cast<OverviewView *>(page()));
            break;
        case Category::spaceMap:
            EXPECT_TRUE(qobject_cast<SpaceMapView *>(page()));
            break;
        // The remaining categories share one page class, so the object name checked above is what
        // tells their pages apart.
        default:
            EXPECT_TRUE(qobject_cast<CategoryView *>(page()));
        }
        EXPECT_EQ(cleanBarShown(), category != Category::spaceMap);
        for (Category other : Categories::all()) {
            // The lookup can give null for a category without an ordinary row, hence the guard.
            if (SidebarRow *row = window->content()->sidebar()->row(other)) {
                // Compares every row, not just the clicked one, so a highlight left behind on the
                // previous row fails too.
                EXPECT_EQ(row->isHighlighted(), other == category) << rawValue(other);
            }
        }
        EXPECT_FALSE(window->content()->sidebar()->settingsRow()->isSelected());
    }

    click("sidebar.settings");
    EXPECT_EQ(model->route(), Category::settings);
    EXPECT_TRUE(qobject_cast<SettingsView *>(page()));
    EXPECT_EQ(window->windowTitle(), "Settings");
    EXPECT_FALSE(cleanBarShown());
    EXPECT_TRUE(window->content()->sidebar()->settingsRow()->isSelected());
    for (Category other : Categories::all()) {
        if (SidebarRow *row = window->content()->sidebar()->row(other)) {
            EXPECT_FALSE(row->isHighlighted()) << rawValue(other);
        }
    }
}

TEST_F(WindowShellTest, ArrowHomeAndEndKeysMoveThroughTheSidebarRows)
{
    openWindow();
    // The click also gives the sidebar the keyboard focus, which the key presses below depend on.
    click("sidebar.overview");
    press(Qt::Key_Up); // already the first row
    EXPECT_EQ(model->route(), Category::overview);
    press(Qt::Key_Down);
    EXPECT_EQ(model->route(), Category::spaceMap);
    press(Qt::Key_Down);
    EXPECT_EQ(model->route(), Category::caches);
    click("sidebar.largeFiles");
    press(Qt::Key_Down); // Settings sits under the last row
    EXPECT_EQ(model->route(), Category::settings);
    // Already on the last row: the route stays, with no wrap round to the first.
    press(Qt::Key_Down);
    EXPECT_EQ(model->route(), Category::settings);
    press(Qt::Key_Up);
    EXPECT_EQ(model->route(), Category::largeFiles);
    // Home and End go to the first row and the last, Settings.
    press(Qt::Key_Home);
    EXPECT_EQ(model->route(), Category::overview);
    press(Qt::Key_End);
    EXPECT_EQ(model->route(), Category::settings);
    // The pages changed under the sidebar, which kept the focus throughout.
    EXPECT_EQ(QApplication::focusWidget(), window->content()->sidebar());
}

TEST_F(WindowShellTest, TheSmallestWindowsSidebarKeepsTheHighlightedRowInView)
{
    // Shown first at the smallest size with the last row's page, as after a relaunch.
    model->setRoute(Category::largeFiles);
    // Built here instead of through openWindow, so that the route and the smallest size are both
    // set before the first show.
    window = std::make_unique<MainWindow>(*model, *updates);
    window->resize(window->minimumSize());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Lets pending layout and scrolling finish before any geometry is read.
    QApplication::processEvents();

    Sidebar *sidebar = window->content()->sidebar();
    QWidget *viewport = sidebar->list()->viewport();
    // The maximum is 0 when all rows fit, and then every check below would pass without any
    // scrolling.
    ASSERT_GT(sidebar->list()->verticalScrollBar()->maximum(), 0) << "the rows fit: nothing to test";
    // Maps the row into the viewport's coordinates and asks for all of it to be inside. A row 30
    // high at y 280 in a viewport 300 high would end at 310 and count as out of view.
    const auto inView = [&](Category category) {
        const QWidget *row = sidebar->row(category);
        const QRect at(row->mapTo(viewport, QPoint(0, 0)), row->size());
        return viewport->rect().contains(at);
    };
    EXPECT_TRUE(inView(Category::largeFiles));

    // Routes set from elsewhere, by the keys and by a page's link, bring their rows in too, and
    // the first rows bring the list back to its top, where their section's header is.
    for (const Category route :
         {Category::overview, Category::largeFiles, Category::caches, Category::duplicates, Category::spaceMap}) {
        // The order jumps between the two ends of the list, so the scroll position has to move
        // both ways. It ends on a row near the top, which the check for a scroll value of 0 after
        // the loop relies on.
        model->setRoute(route);
        QApplication::processEvents();
        EXPECT_TRUE(inView(route)) << rawValue(route);
    }
    EXPECT_EQ(sidebar->list()->verticalScrollBar()->value(), 0);
    click("sidebar.duplicates");
    press(Qt::Key_Down);
    EXPECT_TRUE(inView(Category::largeFiles));

    // Growing and shrinking again keeps it in view as well.
    model->setRoute(Category::overview);
    // The last row is chosen while the window is large, so it is the shrinking that must keep the
    // row in view, with no further change of route to help.
    window->resize(1180, 900);
    QApplication::processEvents();
    model->setRoute(Category::largeFiles);
    QApplication::processEvents();
    window->resize(window->minimumSize());
    QApplication::processEvents();
    EXPECT_TRUE(inView(Category::largeFiles));
}

TEST_F(WindowShellTest, NoRouteShowsTheOverviewWithNothingHighlighted)
{
    openWindow();
    // An empty route shares the overview's page and title but is not the same as
    // Category::overview, which would highlight its row.
    model->setRoute(std::nullopt);
    EXPECT_TRUE(qobject_cast<OverviewView *>(page()));
    EXPECT_EQ(window->windowTitle(), "Overview");
    EXPECT_TRUE(cleanBarShown());
    EXPECT_FALSE(window->content()->sidebar()->row(Category::overview)->isHighlighted());
    EXPECT_FALSE(window->content()->sidebar()->settingsRow()->isSelected());
}

TEST_F(WindowShellTest, SettingsCommandShowsSettingsInEveryWindow)
{
    openWindow();
    click("sidebar.caches");
    press(Qt::Key_N, Qt::ControlModifier);
    MainWindow *second = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // Any other visible main window must be the one Ctrl+N opened. A hidden one is passed
        // over.
        if (auto *w = qobject_cast<MainWindow *>(top); w && w != window.get() && w->isVisible())
            second = w;
    }
    ASSERT_NE(second, nullptr);
    // The route is the model's, so the new window opens on the same page.
    EXPECT_EQ(second->windowTitle(), "Developer Caches");

    // Key presses go by the active window, and the new one may have taken that over.
    window->activateWindow();
    press(Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(model->route(), Category::settings);
    EXPECT_TRUE(qobject_cast<SettingsView *>(page()));
    // The second window got no input of its own; it follows because both read the same route.
    EXPECT_TRUE(qobject_cast<SettingsView *>(second->content()->page()));
    EXPECT_EQ(second->windowTitle(), "Settings");
}

TEST_F(WindowShellTest, EveryWindowHasItsOwnSheetsAndQuitClosesThemAll)
{
    openWindow();
    MainWindow *second = window->openNewWindow();
    window->content()->presentConfirmation();
    EXPECT_TRUE(sheets().isPresenting());
    EXPECT_FALSE(second->sheetHost()->isPresenting());

    QAction *quit = nullptr;
    for (QAction *menu : window->menuBar()->actions()) {
        // Finds Quit by its text. Each entry of the menu bar must carry a menu, as the result of
        // menu() is used unchecked.
        for (QAction *a : menu->menu()->actions()) {
            if (a->text() == "Quit")
                quit = a;
        }
    }
    ASSERT_NE(quit, nullptr);
    // Becomes null if quitting deletes the window, where a plain pointer would dangle.
    QPointer<MainWindow> guarded(second);
    quit->trigger();
    QApplication::processEvents();
    // processEvents leaves deferred deletions alone, so they are delivered explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window->isVisible());
    // Closed and deleted, or closed and merely hidden: either will do.
    EXPECT_TRUE(guarded.isNull() || !guarded->isVisible());
}

TEST_F(WindowShellTest, ReturnOnAnEnabledCleanButtonConfirmsExactlyAsAClick)
{
    scanWithFindings();
    openWindow();
    // One item from each of two categories, which gives the "2 items" and "2 categories" in the
    // label below.
    model->replaceSelection({"cache:a", "project:a"});
    ASSERT_TRUE(cleanBar()->cleanButton()->isEnabled());
    EXPECT_EQ(inWindow<QLabel>("cleanBar.selected")->text(), "2 items selected across 2 categories");

    // The sidebar has the focus after a click on a row; Return still reaches the clean bar.
    click("sidebar.caches");
    ASSERT_TRUE(window->content()->sidebar()->hasFocus());
    press(Qt::Key_Return);
    // The cast gives null both when no sheet is up and when it is some other kind of sheet.
    auto *byKey = qobject_cast<ConfirmSheet *>(sheets().current());
    ASSERT_NE(byKey, nullptr);
    // Return while the sheet is up is the sheet's ("Clean now", which the confirmation sheet's
    // own tests press), never a second confirmation.
    EXPECT_EQ(byKey->defaultButton(), byKey->findChild<QAbstractButton *>("confirm.cleanNow"));
    // Dismisses the sheet so that the click below starts from the same state as Return did.
    press(Qt::Key_Escape);
    EXPECT_FALSE(sheets().isPresenting());

    click("cleanBar.clean");
    auto *byClick = qobject_cast<ConfirmSheet *>(sheets().current());
    ASSERT_NE(byClick, nullptr);
    press(Qt::Key_Escape);
    EXPECT_FALSE(sheets().isPresenting());

    // With nothing selected neither Return nor a click opens anything.
    model->replaceSelection({});
    // Both ways are tried with the button having nothing to clean; neither may get past it.
    press(Qt::Key_Return);
    click("cleanBar.clean");
    EXPECT_FALSE(sheets().isPresenting());
}

TEST_F(WindowShellTest, ReturnInATextFieldStaysWithTheField)
{
    scanWithFindings();
    openWindow();
    // Something must be selected, or Return would open nothing anyway and the test would prove
    // nothing.
    model->replaceSelection({"cache:a"});
    // The page is the parent and deletes the field along with itself.
    auto *field = new QLineEdit(page());
    field->show();
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    press(Qt::Key_Return);
    EXPECT_FALSE(sheets().isPresenting());
}

TEST_F(WindowShellTest, NoCleanBarMeansNoDefaultAction)
{
    scanWithFindings();
    openWindow();
    // The selection is still there on the space map, so only the hidden clean bar can be what
    // stops Return.
    model->replaceSelection({"cache:a"});
    click("sidebar.spaceMap");
    press(Qt::Key_Return);
    EXPECT_FALSE(sheets().isPresenting());
}

TEST_F(WindowShellTest, WhileAScanRunsRescanAndCleanWaitAndSpinnersShow)
{
    scanWithFindings();
    openWindow();
    model->replaceSelection({"cache:a"});
    auto *rescan = inWindow<QToolButton>("toolbar.rescan");
    ASSERT_NE(rescan, nullptr);
    EXPECT_TRUE(rescan->isEnabled());
    EXPECT_EQ(rescan->toolTip(), "Scan again (Ctrl+R)");
    EXPECT_TRUE(inWindow("sidebar.caches.total")->isVisible());
    EXPECT_EQ(inWindow<QLabel>("sidebar.caches.total")->text(), "3 MB");
    EXPECT_FALSE(inWindow("sidebar.apps.total")->isVisible()); // nothing found there

    // Must come before the click, so that the scan cannot finish while the busy state is being
    // checked.
    holdScans();
    click("toolbar.rescan");
    // One entry for each category being scanned; the status text below counts the same 8.
    ASSERT_EQ(model->scanning().size(), 8u);
    EXPECT_FALSE(rescan->isEnabled());
    EXPECT_FALSE(window->rescanAction()->isEnabled());
    EXPECT_FALSE(cleanBar()->cleanButton()->isEnabled());
    EXPECT_DOUBLE_EQ(cleanBar()->cleanButtonOpacity(), 0.5);
    EXPECT_EQ(inWindow<QLabel>("cleanBar.status")->text(), "Scanning 8 areas\u2026");
    EXPECT_TRUE(inWindow("cleanBar.spinner")->isVisible());
    // In each scanned row the spinner takes the place of the total, so exactly one of the two
    // shows.
    for (Category category : Categories::cleanable()) {
        const QString row = QStringLiteral("sidebar.") + QString::fromUtf8(rawValue(category));
        EXPECT_TRUE(inWindow(row + ".spinner")->isVisible()) << rawValue(category);
        EXPECT_FALSE(inWindow(row + ".total")->isVisible()) << rawValue(category);
    }
    // The overview is not scanned itself, so its row never spins here.
    EXPECT_FALSE(inWindow("sidebar.overview.spinner")->isVisible());
    // Return does nothing while the button waits.
    press(Qt::Key_Return);
    EXPECT_FALSE(sheets().isPresenting());

    releaseScans();
    // Results arrive through the event loop, so the model empties its set some time after the
    // release.
    ASSERT_TRUE(LoopWait::until([this] { return model->scanning().empty(); }));
    EXPECT_TRUE(rescan->isEnabled());
    EXPECT_FALSE(inWindow("cleanBar.spinner")->isVisible());
    EXPECT_FALSE(inWindow("sidebar.caches.spinner")->isVisible());
    EXPECT_TRUE(inWindow("sidebar.caches.total")->isVisible());
    // The preselection picked the safe items again.
    EXPECT_TRUE(cleanBar()->cleanButton()->isEnabled());
    EXPECT_DOUBLE_EQ(cleanBar()->cleanButtonOpacity(), 1.0);
}

TEST_F(WindowShellTest, SmartCleanSelectsThenConfirmsEvenWithNothingToSelect)
{
    // No scan has run, so there is nothing to select and the sheet must open all the same.
    openWindow();
    window->content()->smartClean();
    EXPECT_TRUE(qobject_cast<ConfirmSheet *>(sheets().current()));
}

TEST_F(WindowShellTest, EachConfirmationIsAFreshSheet)
{
    openWindow();
    window->content()->presentConfirmation();
    QPointer<Sheet> first = sheets().current();
    click("confirm.cancel");
    // Runs the closed sheet's pending deletion, without which the guarded pointer would still be
    // set.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    window->content()->presentConfirmation();
    // The first sheet is known to be gone by now, so any sheet found here is a new one.
    EXPECT_NE(sheets().current(), nullptr);
}

// Starts from the base fixture's settings, then makes them those of a first launch. Each test
// opens its window afterwards, since that is when the settings are expected to take effect.
class WelcomeWindowTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        store->remove(Preferences::Key::welcomeSeen);
        // With scanning on launch switched on, the idle model seen behind the sheet shows that the
        // welcome holds the scan back.
        Preferences::set(Preferences::Key::scanOnLaunch, true);
    }
};

TEST_F(WelcomeWindowTest, TheWelcomeSheetIgnoresEscapeAndClicksOutsideAndBlocksTheWindow)
{
    openWindow();
    ASSERT_TRUE(window->welcoming());
    Sheet *welcome = sheets().current();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(model->scanning().empty());

    press(Qt::Key_Escape);
    EXPECT_EQ(sheets().current(), welcome);
    // Four pixels in from the left and bottom edges of the host, which lies outside the sheet
    // itself.
    clickAt(QPoint(4, sheets().geometry().bottom() - 4));
    EXPECT_EQ(sheets().current(), welcome);
    // The sidebar beneath takes no clicks, the toolbar neither.
    click("sidebar.caches");
    EXPECT_EQ(model->route(), Category::overview);
    click("toolbar.rescan");
    EXPECT_TRUE(model->scanning().empty());
    // Focus stays inside the sheet.
    EXPECT_TRUE(welcome->isAncestorOf(QApplication::focusWidget()) || sheets().hasFocus());

    // Return presses Start Scan: the sheet closes and the first scan starts.
    holdScans();
    // The scans are held first, so the 8 started by this key press are still running when counted.
    press(Qt::Key_Return);
    EXPECT_FALSE(sheets().isPresenting());
    EXPECT_FALSE(window->welcoming());
    EXPECT_TRUE(Preferences::boolean(Preferences::Key::welcomeSeen));
    EXPECT_EQ(model->scanning().size(), 8u);
}

} // namespace
