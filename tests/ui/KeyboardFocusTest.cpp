// Tab through the real window as a keyboard user would: the welcome, the confirmation and every
// page of the main window, at the default and the smallest window size. Every stop must be a
// control that can be seen, lies wholly in view (scrolled there if need be) and shows that it
// has the focus: the picture around it changes when it gets the focus. Where the program moves
// the focus itself (a page or the window under a sheet taking it, a control going), it never
// lands on a control that removes something, and Tab goes on from there.
#include "support/LoopWait.h"
#include "support/RingsOnScreen.h"
#include "support/ScopedEnvironment.h"
#include "support/WindowFixture.h"
#include "ui/components/FocusRing.h"
#include "ui/components/RemovingControl.h"
#include "ui/pages/category/CategoryListView.h"
#include "ui/pages/category/CategoryView.h"
#include "ui/pages/category/SafetyHeader.h"
#include "ui/pages/overview/Hero.h"
#include "ui/pages/overview/HogRow.h"
#include "ui/pages/overview/OverviewView.h"
#include "ui/pages/overview/SmartCleanButton.h"
#include "ui/sheet/Sheet.h"
#include "ui/sheets/ConfirmSheet.h"
#include "ui/sheets/FolderAccessSheet.h"
#include "ui/sheets/UpdateCheckSheet.h"
#include "ui/sheets/confirm/BreakdownChip.h"
#include "ui/spacemap/MapListView.h"
#include "ui/spacemap/SpaceMapView.h"
#include "ui/spacemap/TrashSheet.h"
#include "ui/style/Style.h"
#include "ui/style/SystemColorScheme.h"
#include "ui/window/CleanBar.h"
#include "ui/window/ContentView.h"
#include "ui/window/SettingsRow.h"
#include "ui/window/Sidebar.h"
#include "ui/window/SidebarRow.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

constexpr QSize defaultSize(1180, 760);
constexpr QSize smallestSize(960, 560);

QString describe(const QWidget *widget)
{
    return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
}

std::string text(const QRect &r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

// Whether `page` shows a control that Tab stops at: a page that was hidden is rebuilt a frame
// after it is shown.
bool hasStops(const QWidget *page)
{
    if (!page)
        return false;
    for (const QWidget *widget : page->findChildren<QWidget *>()) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            return true;
    }
    return false;
}

// Pixels of two equally large pictures that differ by more than a faint shade.
int changedPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 30)
                ++count;
        }
    }
    return count;
}

class KeyboardFocusTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        SystemColorScheme::setPrefersDarkForTesting(false);
        Style::install({.followDesktopScheme = false, .translucentPopups = true});
        found[Category::caches] = {item("gradle", Category::caches, 3'000'000'000),
                                   item("npm", Category::caches, 2'000'000'000)};
        CleanupItem old = item("old.iso", Category::largeFiles, 4'000'000'000, Safety::review);
        old.action = CleanAction::trash({home / "old.iso"});
        found[Category::largeFiles] = {old};
        found[Category::projects] = {item("target", Category::projects, 1'000'000'000)};
    }

    // Every item found is selected.
    void selectEverything()
    {
        std::set<std::string> everything;
        for (const CleanupItem &i : model->items())
            everything.insert(i.id);
        model->replaceSelection(everything);
    }

    void resizeWindow(QSize size)
    {
        window->resize(size);
        QApplication::processEvents();
    }

    // Every scroll bar of the window at its start or its end, so that the stops out of view at
    // the other end have to be brought into it.
    void scrollEverything(bool toTheEnd)
    {
        for (QScrollBar *bar : window->findChildren<QScrollBar *>())
            bar->setValue(toTheEnd ? bar->maximum() : bar->minimum());
        QApplication::processEvents();
    }

    // Presses Tab until the focus comes back to the first stop; the stops in order. Fails when
    // the round does not close within `limit` presses.
    std::vector<QWidget *> tabRound(int limit = 80)
    {
        std::vector<QWidget *> stops;
        for (int i = 0; i < limit; ++i) {
            press(Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            if (!now) {
                ADD_FAILURE() << "Tab left nothing with the focus";
                return stops;
            }
            if (!stops.empty() && now == stops.front())
                return stops;
            stops.push_back(now);
            expectVisibleStop(now);
        }
        ADD_FAILURE() << "Tab never came back to " << describe(stops.front()).toStdString();
        return stops;
    }

    // The stop that has the focus now: shown, wholly in view, and drawn differently with the
    // focus than without it.
    void expectVisibleStop(QWidget *stop)
    {
        const std::string name = describe(stop).toStdString();
        ASSERT_TRUE(stop->isVisible()) << name;
        const QRect inWindow(stop->mapTo(window.get(), QPoint()), stop->size());
        QRect seen = inWindow;
        for (QWidget *above = stop->parentWidget(); above && above != window.get(); above = above->parentWidget())
            seen &= QRect(above->mapTo(window.get(), QPoint()), above->size());
        seen &= window->rect();
        EXPECT_TRUE(seen == inWindow) << name << " is not wholly in view: " << text(seen) << " of " << text(inWindow);
        if (sheets().isPresenting()) {
            EXPECT_TRUE(sheets().current()->isAncestorOf(stop)) << name << " lies outside the sheet";
        }

        // Its ring may lie just outside it.
        const QRect around = inWindow.adjusted(-6, -6, 6, 6) & window->rect();
        const QImage focused = window->grab(around).toImage();
        stop->clearFocus();
        QApplication::processEvents();
        const QImage plain = window->grab(around).toImage();
        stop->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), stop) << name;
        EXPECT_GE(changedPixels(focused, plain), 40) << name << " shows no sign of the focus";
    }

    // A click on the shown widget of this name (a page shown before may still be there, hidden).
    void clickShown(const char *name)
    {
        for (QWidget *candidate : window->findChildren<QWidget *>(QString::fromLatin1(name))) {
            if (candidate->isVisible()) {
                clickAt(candidate->mapTo(window.get(), candidate->rect().center()));
                return;
            }
        }
        ADD_FAILURE() << name << " is not shown";
    }

    // Tab (at most 80 times) until the widget named `name` has the focus.
    void tabTo(const char *name)
    {
        for (int i = 0; i < 80; ++i) {
            if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == QLatin1String(name))
                return;
            press(Qt::Key_Tab);
        }
        ADD_FAILURE() << "Tab never reached " << name;
    }

    // A key event as the window system hands it to the window, at `at` of its milliseconds and
    // not marked as a repeat: to the focus widget, else to the window.
    void sendKey(QEvent::Type type, Qt::Key key, std::uint64_t at)
    {
        QWidget *focus = QApplication::focusWidget();
        QWidget *target = focus && focus->window() == window.get() ? focus : window.get();
        QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
        event.setTimestamp(at);
        QApplication::sendEvent(target, &event);
    }

    // Holds `key` down: pressed, then repeated every 33 ms of the window system's time while the
    // event loop runs, as the window system repeats a held key, until `enough` holds. Each repeat
    // is a release and a press at one moment, neither marked as a repeat: as they reach the window
    // on X11 when its thread was busy. The key stays down.
    void holdKey(Qt::Key key, const std::function<bool()> &enough)
    {
        sendKey(QEvent::KeyPress, key, keyTime);
        QTimer repeat;
        QObject::connect(&repeat, &QTimer::timeout, [&] {
            keyTime += 33;
            sendKey(QEvent::KeyRelease, key, keyTime);
            sendKey(QEvent::KeyPress, key, keyTime);
            ++repeats;
        });
        repeat.start(5);
        EXPECT_TRUE(LoopWait::until(enough));
    }

    // Lets the held key go and, a moment later, presses it once more.
    void letGoAndPressAgain(Qt::Key key)
    {
        keyTime += 20;
        sendKey(QEvent::KeyRelease, key, keyTime);
        keyTime += 180;
        sendKey(QEvent::KeyPress, key, keyTime);
        keyTime += 80;
        sendKey(QEvent::KeyRelease, key, keyTime);
        QApplication::processEvents();
    }

    CategoryView *categoryPage() const { return qobject_cast<CategoryView *>(window->content()->page()); }

    // The row of the shown category page's first item.
    int firstItemRow() const
    {
        const CategoryPageData &data = categoryPage()->page();
        const auto first = std::find_if(data.rows.begin(), data.rows.end(),
                                        [](const PageRow &row) { return row.kind == PageRowKind::item; });
        return first == data.rows.end() ? -1 : static_cast<int>(first - data.rows.begin());
    }

    std::uint64_t keyTime = 10'000; // the window system's clock for the keys sendKey sends
    int repeats = 0;                // repeats sent by holdKey

    static std::set<std::string> names(const std::vector<QWidget *> &stops)
    {
        std::set<std::string> result;
        for (const QWidget *stop : stops)
            result.insert(stop->objectName().toStdString());
        return result;
    }
};

} // namespace

TEST_F(KeyboardFocusTest, TheWelcomeOpensAtItsHeadingInTheSmallestWindow)
{
    Preferences::d().remove(Preferences::Key::welcomeSeen);
    window = std::make_unique<MainWindow>(*model, *updates);
    window->resize(smallestSize);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();
    ASSERT_TRUE(window->welcoming());
    auto *scroll = inWindow<QAbstractScrollArea>("welcome.scroll");
    ASSERT_NE(scroll, nullptr);
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
    // The panel has the focus, no control.
    EXPECT_EQ(QApplication::focusWidget(), sheets().current());
}

TEST_F(KeyboardFocusTest, TheWelcomeTabsThroughItsThreeControlsInViewAtBothSizes)
{
    Preferences::d().remove(Preferences::Key::welcomeSeen);
    openWindow();
    ASSERT_TRUE(window->welcoming());
    for (const QSize size : {smallestSize, defaultSize}) {
        SCOPED_TRACE(size.height());
        resizeWindow(size);
        for (const bool toTheEnd : {false, true}) {
            scrollEverything(toTheEnd);
            EXPECT_EQ(names(tabRound()), (std::set<std::string>{"welcome.openFullDiskAccess",
                                                                "welcome.shareAnonymousUsage", "welcome.startScan"}));
        }
        // Escape never closes the welcome.
        press(Qt::Key_Escape);
        EXPECT_TRUE(sheets().isPresenting());
    }
}

TEST_F(KeyboardFocusTest, TheConfirmationTabsThroughItsControlsInViewAtBothSizes)
{
    openWindow();
    scanAndWait();
    selectEverything();
    for (const QSize size : {smallestSize, defaultSize}) {
        SCOPED_TRACE(size.height());
        resizeWindow(size);
        window->content()->presentConfirmation();
        QApplication::processEvents();
        ASSERT_TRUE(sheets().isPresenting());
        for (const bool toTheEnd : {false, true}) {
            scrollEverything(toTheEnd);
            const std::set<std::string> reached = names(tabRound());
            for (const char *control : {"confirm.cancel", "confirm.cleanNow", "confirm.skipTrash",
                                        "confirm.chip.caches", "confirm.chip.largeFiles", "confirm.chip.projects"})
                EXPECT_TRUE(reached.contains(control)) << control;
        }
        // Escape still closes it.
        press(Qt::Key_Escape);
        EXPECT_FALSE(sheets().isPresenting());
    }
}

TEST_F(KeyboardFocusTest, EveryPageOfTheWindowTabsThroughVisibleControlsInView)
{
    openWindow();
    scanAndWait();
    const std::vector<Category> pages{Category::overview, Category::caches, Category::spaceMap, Category::settings};
    for (const QSize size : {smallestSize, defaultSize}) {
        resizeWindow(size);
        for (Category page : pages) {
            SCOPED_TRACE(std::string(rawValue(page)) + " at " + std::to_string(size.height()));
            model->setRoute(page);
            QApplication::processEvents();
            if (page == Category::spaceMap) {
                // Measured and redrawn: a redraw due later would move the stops between the looks.
                ASSERT_TRUE(LoopWait::until([&] {
                    auto *map = qobject_cast<SpaceMapView *>(window->content()->page());
                    return model->mapProgress().empty() && map && map->caughtUp();
                }));
            }
            ASSERT_TRUE(LoopWait::until([&] { return hasStops(window->content()->page()); }));
            for (const bool toTheEnd : {false, true}) {
                scrollEverything(toTheEnd);
                EXPECT_TRUE(names(tabRound()).contains("sidebar"));
            }
            if (page == Category::settings) {
                for (const char *tab : {"settings.tab.cleaning", "settings.tab.folders", "settings.tab.permissions",
                                        "settings.tab.about", "settings.tab.general"}) {
                    SCOPED_TRACE(tab);
                    clickShown(tab);
                    for (const bool toTheEnd : {false, true}) {
                        scrollEverything(toTheEnd);
                        tabRound();
                    }
                }
            }
        }
    }
}

TEST_F(KeyboardFocusTest, TheFocusedSidebarRingsTheRowOfTheShownPageAndTheRingFollowsDown)
{
    openWindow();
    scanAndWait();
    model->setRoute(Category::overview);
    QApplication::processEvents();
    auto *sidebar = inWindow("sidebar");
    ASSERT_NE(sidebar, nullptr);
    // The rows that show the sidebar's focus.
    const auto ringed = [&] {
        QStringList rows;
        for (SidebarRow *row : sidebar->findChildren<SidebarRow *>()) {
            if (row->showsFocus())
                rows << row->objectName();
        }
        if (auto *settings = inWindow<SettingsRow>("sidebar.settings"); settings && settings->showsFocus())
            rows << settings->objectName();
        return rows.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(ringed(), "");

    // Round the window with Tab, from the page back to the sidebar.
    int presses = 0;
    while (QApplication::focusWidget() == sidebar && ++presses < 80)
        press(Qt::Key_Tab);
    while (QApplication::focusWidget() != sidebar && ++presses < 80)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), sidebar);
    EXPECT_EQ(ringed(), "sidebar.overview");
    press(Qt::Key_Down);
    EXPECT_EQ(model->route(), Category::spaceMap);
    EXPECT_EQ(ringed(), "sidebar.spaceMap");
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(ringed(), "sidebar.overview");

    // The last row is Settings, pinned below the list.
    model->setRoute(Category::settings);
    QApplication::processEvents();
    EXPECT_EQ(ringed(), "sidebar.settings");

    // Tab on to the page: the ring goes with the focus.
    press(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), sidebar);
    EXPECT_EQ(ringed(), "");

    // A click on a row gives the sidebar the focus but no ring; its keys bring the ring back.
    click("sidebar.caches");
    EXPECT_EQ(QApplication::focusWidget(), sidebar);
    EXPECT_EQ(model->route(), Category::caches);
    EXPECT_EQ(ringed(), "");
    press(Qt::Key_Down);
    EXPECT_EQ(model->route(), Category::projects);
    EXPECT_EQ(ringed(), "sidebar.projects");
}

TEST_F(KeyboardFocusTest, ListsRingTheirCurrentRowOnlyWhileDrivenFromTheKeyboard)
{
    for (int n = 0; n < 30; ++n)
        found[Category::caches].push_back(item("more" + std::to_string(n), Category::caches, 1'000'000 + n));
    openWindow();
    scanAndWait();
    resizeWindow(smallestSize);
    model->setRoute(Category::caches);
    QApplication::processEvents();
    CategoryListView *list = nullptr;
    for (auto *candidate : window->findChildren<CategoryListView *>("category.list")) {
        if (candidate->isVisible())
            list = candidate;
    }
    ASSERT_NE(list, nullptr);
    auto *surfaceRing = list->findChild<QWidget *>("category.list.focusRing");
    ASSERT_NE(surfaceRing, nullptr);

    // Tab rings a row in view; the ring around the whole list stays away meanwhile.
    int presses = 0;
    while (QApplication::focusWidget() != list && presses++ < 80)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list);
    const int first = list->ringedRow();
    ASSERT_GE(first, 0);
    EXPECT_TRUE(list->viewport()->rect().intersects(list->visualRect(list->model()->index(first, 0))));
    EXPECT_FALSE(surfaceRing->isVisible());

    // A click on another row: the list keeps the focus, the row is current, no ring.
    QScrollBar *bar = list->verticalScrollBar();
    const QPoint onRows(list->viewport()->width() / 2, list->viewport()->height() - 40);
    const int clicked = list->indexAt(onRows).row();
    ASSERT_NE(clicked, first);
    clickAt(list->viewport()->mapTo(window.get(), onRows));
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(list->currentRow(), clicked);
    EXPECT_EQ(list->ringedRow(), -1);
    EXPECT_FALSE(surfaceRing->isVisible());

    // The keys bring the ring back, going on from the clicked row and scrolling with it.
    const int before = bar->value();
    press(Qt::Key_PageDown);
    EXPECT_GT(list->ringedRow(), clicked);
    press(Qt::Key_PageDown);
    EXPECT_GT(bar->value(), before);

    // Tab away: gone.
    press(Qt::Key_Tab);
    EXPECT_EQ(list->ringedRow(), -1);
}

namespace {

// The confirmation over the window, with every found item selected.
class ConfirmByKeyboardTest : public KeyboardFocusTest {
protected:
    void SetUp() override
    {
        KeyboardFocusTest::SetUp();
        // The cache the clean would delete, to show it is still there.
        gradle = home.writeFile("gradle", 1000);
        openWindow();
        scanAndWait();
        selectEverything();
    }

    ConfirmSheet *present()
    {
        window->content()->presentConfirmation();
        QApplication::processEvents();
        return qobject_cast<ConfirmSheet *>(sheets().current());
    }

    // The confirmation went away and cleaned nothing.
    void expectClosedWithNothingCleaned()
    {
        EXPECT_FALSE(sheets().isPresenting());
        EXPECT_FALSE(model->isCleaning());
        EXPECT_TRUE(std::filesystem::exists(gradle));
        EXPECT_EQ(model->items().size(), 4u);
    }

    std::filesystem::path gradle;
};

} // namespace

TEST_F(ConfirmByKeyboardTest, OpensWithNothingRingedAndTabsInTheOrderItIsSeen)
{
    ConfirmSheet *sheet = present();
    ASSERT_NE(sheet, nullptr);
    auto *skipTrash = sheet->findChild<QAbstractButton *>("confirm.skipTrash");
    ASSERT_NE(skipTrash, nullptr);
    ASSERT_TRUE(skipTrash->isVisible());
    // The panel has the focus, no control: a Space turns nothing on.
    EXPECT_EQ(QApplication::focusWidget(), sheet);
    press(Qt::Key_Space);
    EXPECT_FALSE(skipTrash->isChecked());
    EXPECT_FALSE(sheet->skipTrash());
    EXPECT_EQ(sheet->phase(), ConfirmSheet::Phase::confirm);

    // Tab reads from the top: the chips as they stand, the switch under them, then the buttons.
    std::vector<QWidget *> chips;
    for (QWidget *chip : sheet->findChildren<QWidget *>()) {
        if (chip->objectName().startsWith(QStringLiteral("confirm.chip.")) && chip->isVisible())
            chips.push_back(chip);
    }
    ASSERT_EQ(chips.size(), 3u);
    std::sort(chips.begin(), chips.end(), [&](QWidget *a, QWidget *b) {
        const QPoint p = a->mapTo(sheet, QPoint()), q = b->mapTo(sheet, QPoint());
        return std::pair(p.y(), p.x()) < std::pair(q.y(), q.x());
    });
    std::vector<std::string> expected;
    for (QWidget *chip : chips)
        expected.push_back(chip->objectName().toStdString());
    for (const char *control : {"confirm.skipTrash", "confirm.cancel", "confirm.cleanNow"})
        expected.emplace_back(control);
    std::vector<std::string> order;
    for (QWidget *stop : tabRound())
        order.push_back(stop->objectName().toStdString());
    EXPECT_EQ(order, expected);
    // Backtab goes the other way round.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "confirm.cleanNow");
}

TEST_F(ConfirmByKeyboardTest, ReturnPressesTheRingedButtonOrChip)
{
    // Return on the ringed Cancel cancels.
    ASSERT_NE(present(), nullptr);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "confirm.cancel");
    press(Qt::Key_Return);
    expectClosedWithNothingCleaned();

    // Enter on the ringed chip opens its category.
    ConfirmSheet *sheet = present();
    ASSERT_NE(sheet, nullptr);
    press(Qt::Key_Tab);
    auto *chip = qobject_cast<BreakdownChip *>(QApplication::focusWidget());
    ASSERT_NE(chip, nullptr);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    expectClosedWithNothingCleaned();
    EXPECT_EQ(model->route(), chip->category());

    // The switch: Return turns it, as Space does, and the sheet stays.
    sheet = present();
    ASSERT_NE(sheet, nullptr);
    while (QApplication::focusWidget()->objectName() != "confirm.skipTrash")
        press(Qt::Key_Tab);
    press(Qt::Key_Return);
    EXPECT_TRUE(sheet->skipTrash());
    EXPECT_EQ(sheets().current(), sheet);
    EXPECT_EQ(sheet->phase(), ConfirmSheet::Phase::confirm);
}

TEST_F(ConfirmByKeyboardTest, ReturnFromThePanelCleansAndTheDonePageTabsToItsFirstControl)
{
    ConfirmSheet *sheet = present();
    ASSERT_NE(sheet, nullptr);
    press(Qt::Key_Return);
    ASSERT_TRUE(LoopWait::until([&] { return sheet->phase() == ConfirmSheet::Phase::done; }));
    EXPECT_FALSE(std::filesystem::exists(gradle));
    // The done page opens as a sheet does, with the panel focused.
    EXPECT_EQ(QApplication::focusWidget(), sheet);

    // The first Tab rings the first control; Space presses it.
    press(Qt::Key_Tab);
    QWidget *first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), "done.viewOverview");
    expectVisibleStop(first);
    model->setRoute(Category::caches);
    QApplication::processEvents();
    press(Qt::Key_Space);
    EXPECT_FALSE(sheets().isPresenting());
    EXPECT_EQ(model->route(), Category::overview);
}

// Return held down on "Clean now" cleans once: neither the cleaning page nor the result takes its
// repeats, however they come, and the result stays open until Return is pressed anew.
TEST_F(ConfirmByKeyboardTest, AReturnHeldFromCleanNowLeavesTheResultOpen)
{
    ConfirmSheet *sheet = present();
    ASSERT_NE(sheet, nullptr);
    std::optional<int> repeatsAtDone;
    holdKey(Qt::Key_Return, [&] {
        if (!repeatsAtDone && sheet->phase() == ConfirmSheet::Phase::done)
            repeatsAtDone = repeats;
        return sheets().current() != sheet || (repeatsAtDone && repeats - *repeatsAtDone >= 20);
    });
    EXPECT_FALSE(std::filesystem::exists(gradle));
    ASSERT_EQ(sheets().current(), sheet) << "the result closed while Return was still down";
    EXPECT_EQ(sheet->phase(), ConfirmSheet::Phase::done);
    letGoAndPressAgain(Qt::Key_Return);
    EXPECT_FALSE(sheets().isPresenting());
}

// Space held down on Cancel closes the confirmation once: its repeats do not press the Smart
// Clean button that the focus goes back to, which would open it again.
TEST_F(ConfirmByKeyboardTest, ASpaceHeldOnCancelDoesNotOpenTheConfirmationAgain)
{
    model->setRoute(Category::overview);
    QApplication::processEvents();
    ASSERT_TRUE(LoopWait::until([&] { return hasStops(window->content()->page()); }));
    tabTo("overview.smartClean");
    press(Qt::Key_Space);
    ASSERT_TRUE(sheets().isPresenting());
    tabTo("confirm.cancel");
    holdKey(Qt::Key_Space, [&] { return repeats >= 20; });
    EXPECT_FALSE(sheets().isPresenting());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "overview.smartClean");
    EXPECT_TRUE(std::filesystem::exists(gradle));
    // Let go and pressed anew, it presses Smart Clean.
    letGoAndPressAgain(Qt::Key_Space);
    EXPECT_TRUE(qobject_cast<ConfirmSheet *>(sheets().current()));
}

// Return on a row of the overview opens its category and cleans nothing: the page takes the
// focus, its list with the first item current and ringed, so a Space ticks that item. Nothing
// leaves the focus to Clean, which would confirm another category's selection.
TEST_F(KeyboardFocusTest, ReturnOnAnOverviewRowOpensItsCategoryWithTheFocusOnItsFirstRow)
{
    openWindow();
    scanAndWait();
    // Something is selected, so Clean would clean.
    ASSERT_FALSE(model->selectedItems().empty());
    for (const char *row : {"overview.legend.projects", "overview.hog.0"}) {
        SCOPED_TRACE(row);
        model->setRoute(Category::overview);
        QApplication::processEvents();
        ASSERT_TRUE(LoopWait::until([&] { return hasStops(window->content()->page()); }));
        tabTo(row);
        const std::set<std::string> selectedBefore = model->selection();
        press(Qt::Key_Return);
        EXPECT_FALSE(sheets().isPresenting());
        CategoryView *page = categoryPage();
        ASSERT_NE(page, nullptr) << (model->route() ? rawValue(*model->route()) : "none") << " focus "
                                 << describe(QApplication::focusWidget()).toStdString();
        EXPECT_EQ(model->route(), page->category());
        EXPECT_EQ(model->selection(), selectedBefore);

        EXPECT_EQ(QApplication::focusWidget(), page->list());
        ASSERT_GE(firstItemRow(), 0);
        EXPECT_EQ(page->list()->currentRow(), firstItemRow());
        EXPECT_EQ(page->list()->ringedRow(), firstItemRow());
        press(Qt::Key_Space);
        EXPECT_FALSE(sheets().isPresenting());
        const std::string &first = page->page().items.front()->id;
        EXPECT_TRUE(model->selection().contains(first)) << first;
        model->replaceSelection(selectedBefore);
    }
}

// Every other way of opening a page over the focus hands it to the new page: Settings by its
// shortcut, a chip of the confirmation (once the sheet has closed), another window's sidebar; a
// click does too, without a ring. The sidebar's own keys and clicks keep the focus in the sidebar.
TEST_F(KeyboardFocusTest, APageOpenedOverTheFocusTakesIt)
{
    openWindow();
    scanAndWait();
    Sidebar *sidebar = window->content()->sidebar();
    const auto focusInPage = [&] {
        QWidget *focus = QApplication::focusWidget();
        return focus && window->content()->page()->isAncestorOf(focus);
    };

    // Settings by Ctrl+, from the category list: its first stop, ringed.
    model->setRoute(Category::caches);
    QApplication::processEvents();
    tabTo("category.list");
    press(Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_EQ(model->route(), Category::settings);
    ASSERT_TRUE(focusInPage());
    EXPECT_TRUE(showsFocusRing(QApplication::focusWidget()));

    // A chip of the confirmation: the chip's page has the focus once the sheet is gone.
    model->setRoute(Category::caches);
    QApplication::processEvents();
    tabTo("category.list");
    selectEverything();
    window->content()->presentConfirmation();
    QApplication::processEvents();
    tabTo("confirm.chip.largeFiles");
    press(Qt::Key_Return);
    ASSERT_FALSE(sheets().isPresenting());
    ASSERT_EQ(model->route(), Category::largeFiles);
    EXPECT_EQ(QApplication::focusWidget(), categoryPage()->list());
    EXPECT_EQ(categoryPage()->list()->ringedRow(), firstItemRow());

    // The route changed by another window: the Space Map takes it in its list.
    model->setRoute(Category::spaceMap);
    QApplication::processEvents();
    auto *map = qobject_cast<SpaceMapView *>(window->content()->page());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), map->list());

    // A click on a row of the overview: the focus without a ring, the first item current.
    model->setRoute(Category::overview);
    QApplication::processEvents();
    ASSERT_TRUE(LoopWait::until([&] { return hasStops(window->content()->page()); }));
    click("overview.legend.projects");
    ASSERT_EQ(model->route(), Category::projects);
    EXPECT_EQ(QApplication::focusWidget(), categoryPage()->list());
    EXPECT_EQ(categoryPage()->list()->currentRow(), firstItemRow());
    EXPECT_EQ(categoryPage()->list()->ringedRow(), -1);

    // The sidebar's keys and rows keep the focus where it is.
    click("sidebar.caches");
    ASSERT_EQ(QApplication::focusWidget(), sidebar);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_Home}) {
        press(key);
        EXPECT_EQ(QApplication::focusWidget(), sidebar) << key;
    }
    EXPECT_EQ(model->route(), Category::overview);
}

// The Overview shown in place of the page that had the focus (as "View Overview" after a clean
// shows it) takes the focus past Smart Clean, which like Clean the user must go to: the next
// Return or Space there opens no confirmation.
TEST_F(KeyboardFocusTest, TheOverviewOpenedOverTheFocusLeavesSmartCleanToTheUser)
{
    openWindow();
    scanAndWait();
    model->setRoute(Category::caches);
    QApplication::processEvents();
    tabTo("category.list");

    model->setRoute(Category::overview);
    QApplication::processEvents();
    ASSERT_TRUE(LoopWait::until([&] { return hasStops(window->content()->page()); }));
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(window->content()->page()->isAncestorOf(focus));
    EXPECT_NE(focus->objectName(), "overview.smartClean");
    EXPECT_TRUE(showsFocusRing(focus));
    // Laid out at its own size before its stop was brought into view: the stop shows at the top
    // of the page, which is not scrolled as it would be in half the column.
    auto *overview = qobject_cast<OverviewView *>(window->content()->page());
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->scrollArea()->verticalScrollBar()->value(), 0);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        model->setRoute(Category::caches);
        QApplication::processEvents();
        tabTo("category.list");
        model->setRoute(Category::overview);
        QApplication::processEvents();
        press(key);
        EXPECT_FALSE(qobject_cast<ConfirmSheet *>(sheets().current())) << key;
        EXPECT_FALSE(model->isCleaning()) << key;
        while (sheets().isPresenting())
            press(Qt::Key_Escape);
    }
}

// A Return held down on a row of the overview opens its page and nothing else: its repeats are
// not pressed on the new page (where Return on the list would confirm what is selected). Let go
// and pressed again, it is.
TEST_F(KeyboardFocusTest, AReturnHeldOnAnOverviewRowOpensItsPageAndNothingMore)
{
    openWindow();
    scanAndWait();
    ASSERT_FALSE(model->selectedItems().empty());
    model->setRoute(Category::overview);
    QApplication::processEvents();
    ASSERT_TRUE(LoopWait::until([&] { return hasStops(window->content()->page()); }));
    tabTo("overview.legend.projects");
    holdKey(Qt::Key_Return, [&] { return sheets().isPresenting() || repeats >= 20; });
    EXPECT_EQ(model->route(), Category::projects);
    EXPECT_FALSE(sheets().isPresenting());
    letGoAndPressAgain(Qt::Key_Return);
    EXPECT_TRUE(qobject_cast<ConfirmSheet *>(sheets().current()));
}

TEST_F(KeyboardFocusTest, TabReadsTheCategoryPageAndTheSpaceMapNavigationInTheOrderTheyAreSeen)
{
    openWindow();
    scanAndWait();
    const auto at = [](const std::vector<QWidget *> &stops, const QString &name) {
        const auto found =
            std::find_if(stops.begin(), stops.end(), [&](const QWidget *stop) { return stop->objectName() == name; });
        return found == stops.end() ? -1 : static_cast<int>(found - stops.begin());
    };
    // A round of stops turned to begin at the sidebar, where the window's order begins.
    const auto fromTheSidebar = [&](std::vector<QWidget *> stops) {
        const int sidebar = at(stops, QStringLiteral("sidebar"));
        EXPECT_GE(sidebar, 0);
        std::rotate(stops.begin(), stops.begin() + std::max(sidebar, 0), stops.end());
        return stops;
    };

    // A category page: the list after the select-all row, its picks and the groups' buttons.
    model->setRoute(Category::largeFiles);
    QApplication::processEvents();
    ASSERT_TRUE(LoopWait::until([&] { return hasStops(window->content()->page()); }));
    std::vector<QWidget *> stops = fromTheSidebar(tabRound());
    const int list = at(stops, QStringLiteral("category.list"));
    ASSERT_GE(list, 0);
    int above = 0, lastAbove = -1;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        if (stops[i]->objectName().startsWith(QStringLiteral("selectionBar.")) ||
            qobject_cast<SafetyHeader *>(stops[i]->parentWidget())) {
            ++above;
            lastAbove = static_cast<int>(i);
        }
    }
    EXPECT_GE(above, 3); // select all, a pick, the group's button
    EXPECT_EQ(lastAbove + 1, list);
    EXPECT_LT(at(stops, QStringLiteral("selectionBar.selectAll")), at(stops, QStringLiteral("selectionBar.safeOnly")));

    // The Space Map, one folder down: Back, the crumbs, the switch, Show in File Manager, then the
    // rows under them.
    model->setRoute(Category::spaceMap);
    QApplication::processEvents();
    auto *map = qobject_cast<SpaceMapView *>(window->content()->page());
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(LoopWait::until([&] { return model->mapProgress().empty() && map->caughtUp(); }));
    const std::vector<MapNode> &top = model->map().at("");
    const auto homeNode =
        std::find_if(top.begin(), top.end(), [&](const MapNode &n) { return n.url && *n.url == home.path(); });
    ASSERT_NE(homeNode, top.end());
    map->open(*homeNode);
    ASSERT_TRUE(LoopWait::until([&] { return !map->path().empty() && map->caughtUp(); }));
    stops = fromTheSidebar(tabRound());
    const int back = at(stops, QStringLiteral("spaceMap.back"));
    ASSERT_GE(back, 0);
    std::vector<std::string> page;
    for (std::size_t i = std::size_t(back); i < stops.size() && page.size() < 6; ++i)
        page.push_back(stops[i]->objectName().toStdString());
    EXPECT_EQ(page, (std::vector<std::string>{"spaceMap.back", "spaceMap.crumb.0", "spaceMap.crumb.1",
                                              "spaceMap.hidden", "spaceMap.showInFileManager", "spaceMap.list"}));
    EXPECT_EQ(std::count_if(stops.begin(), stops.end(),
                            [](const QWidget *stop) { return stop->objectName().startsWith("spaceMap."); }),
              6);
}

// The small sheets: each opens on its panel with nothing ringed, Tab starts at its first control
// on screen, and Return presses the ringed button, else the default one.
TEST_F(KeyboardFocusTest, EverySmallSheetOpensOnItsPanelAndReturnPressesTheRingedButton)
{
    openWindow();
    const auto expectOpensOnItsPanel = [&](Sheet *sheet, const char *firstStop) {
        ASSERT_EQ(sheets().current(), sheet);
        EXPECT_EQ(QApplication::focusWidget(), sheet);
        press(Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), firstStop);
        expectVisibleStop(QApplication::focusWidget());
    };

    MapNode node{.name = "old", .url = home / "old", .size = 1'000'000, .isDirectory = true};
    // Return from the panel is the default Cancel.
    auto *trash = new TrashSheet(node);
    int confirmed = 0;
    QObject::connect(trash, &TrashSheet::confirmed, [&] { ++confirmed; });
    sheets().present(trash);
    EXPECT_EQ(QApplication::focusWidget(), trash);
    press(Qt::Key_Return);
    EXPECT_FALSE(sheets().isPresenting());
    EXPECT_EQ(confirmed, 0);
    // Return on the ringed "Move to Trash" is that button's, chosen by Tab.
    trash = new TrashSheet(node);
    QObject::connect(trash, &TrashSheet::confirmed, [&] { ++confirmed; });
    sheets().present(trash);
    expectOpensOnItsPanel(trash, "spaceMap.trash.cancel");
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "spaceMap.trash.confirm");
    press(Qt::Key_Return);
    EXPECT_FALSE(sheets().isPresenting());
    EXPECT_EQ(confirmed, 1);

    auto *access = new FolderAccessSheet(FolderAccess::Permission::fullDiskAccess, Access::Topic::permission);
    sheets().present(access);
    expectOpensOnItsPanel(access, "folderAccess.ok");
    press(Qt::Key_Return);
    EXPECT_FALSE(sheets().isPresenting());

    // Later, then the download page: Return on the ringed Later closes it and opens nothing.
    const UpdateCheckOutcome found{.kind = UpdateCheckOutcome::Kind::found,
                                   .title = QStringLiteral("Sorvane 2.0 is available"),
                                   .message = QStringLiteral("A new release."),
                                   .page = QUrl(QStringLiteral("https://example.org/release"))};
    auto *update = new UpdateCheckSheet(found);
    sheets().present(update);
    ASSERT_EQ(QApplication::focusWidget(), update);
    press(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "updateCheck.later");
    press(Qt::Key_Return);
    EXPECT_FALSE(sheets().isPresenting());
    EXPECT_TRUE(desktop->openedUrls.empty());
    // From the panel, Return is the default button's: the page opens.
    sheets().present(new UpdateCheckSheet(found));
    press(Qt::Key_Return);
    EXPECT_FALSE(sheets().isPresenting());
    EXPECT_EQ(desktop->openedUrls, std::vector<QUrl>{found.page});
}

// Once Tab has been pressed in the window, a control that a press of the mouse gives the focus
// shows no ring; Tab back to it shows one. The switch, the drop-down and a secondary button.
TEST_F(KeyboardFocusTest, AControlThatTheMouseFocusesAfterTabShowsNoRingUntilTabReachesIt)
{
    openWindow();
    scanAndWait();
    struct Case {
        std::function<void()> open; // shows the control
        const char *control;
    };
    const Case cases[] = {
        {[&] {
             model->setRoute(Category::settings);
             QApplication::processEvents();
             clickShown("settings.tab.general");
         },
         "settings.scanOnLaunch"},
        {[&] {
             model->setRoute(Category::settings);
             QApplication::processEvents();
             clickShown("settings.tab.cleaning");
         },
         "settings.largeFileMB"},
        {[&] {
             model->setRoute(Category::caches);
             QApplication::processEvents();
             window->content()->presentConfirmation();
             QApplication::processEvents();
         },
         "confirm.cancel"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        c.open();
        QWidget *control = nullptr;
        ASSERT_TRUE(LoopWait::until([&] {
            for (QWidget *candidate : window->findChildren<QWidget *>(QString::fromLatin1(c.control))) {
                if (candidate->isVisible())
                    control = candidate;
            }
            return control != nullptr;
        }));
        for (QWidget *up = control->parentWidget(); up; up = up->parentWidget()) {
            if (auto *area = qobject_cast<QScrollArea *>(up))
                area->ensureWidgetVisible(control);
        }
        QApplication::processEvents();
        // The window has seen Tab.
        press(Qt::Key_Tab);
        ASSERT_TRUE(window->testAttribute(Qt::WA_KeyboardFocusChange));

        // Pressed and let go beside it: the focus, and nothing else (no toggle, no click).
        const QRect inWindow(control->mapTo(window.get(), QPoint()), control->size());
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow.center());
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(2, window->height() - 2));
        QApplication::processEvents();
        // The drop-down opened its list on the press: Escape closes it and hands its focus back.
        if (QWidget *popup = QApplication::activePopupWidget()) {
            QTest::keyClick(popup, Qt::Key_Escape);
            ASSERT_TRUE(LoopWait::until([] { return QApplication::activePopupWidget() == nullptr; }));
        }
        ASSERT_EQ(QApplication::focusWidget(), control);

        const QRect around = inWindow.adjusted(-6, -6, 6, 6) & window->rect();
        const QImage clicked = window->grab(around).toImage();
        control->clearFocus();
        QApplication::processEvents();
        const QImage plain = window->grab(around).toImage();
        EXPECT_LT(changedPixels(clicked, plain), 8) << "a ring after a click";

        int presses = 0;
        while (QApplication::focusWidget() != control && presses++ < 80)
            press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), control);
        EXPECT_GE(changedPixels(window->grab(around).toImage(), plain), 40) << "no ring after Tab";

        if (sheets().isPresenting()) {
            press(Qt::Key_Escape);
            ASSERT_TRUE(LoopWait::until([&] { return !sheets().isPresenting(); }));
        }
    }
}

// Tab goes round the window as it reads: the sidebar, then the detail column from the top
// (Rescan, the page's controls, Clean where the page has the clean bar) and back to the sidebar.
// A window's first focus is the sidebar's, never Clean or Rescan.
TEST_F(KeyboardFocusTest, TabGoesRoundTheWindowAsItReads)
{
    openWindow();
    scanAndWait();
    ASSERT_FALSE(model->selection().empty());
    for (const Category route : {Category::overview, Category::caches, Category::settings}) {
        SCOPED_TRACE(rawValue(route));
        model->setRoute(route);
        QApplication::processEvents();
        ASSERT_TRUE(LoopWait::until([&] { return hasStops(window->content()->page()); }));
        std::vector<QWidget *> round = tabRound();
        const auto sidebar = std::find(round.begin(), round.end(), window->content()->sidebar());
        ASSERT_NE(sidebar, round.end());
        std::rotate(round.begin(), sidebar, round.end());
        ASSERT_GE(round.size(), 4u);
        EXPECT_EQ(round[1]->objectName(), "toolbar.rescan");
        const bool cleanBar = route != Category::settings;
        EXPECT_EQ(round.back()->objectName() == "cleanBar.clean", cleanBar);
        for (std::size_t i = 2; i + (cleanBar ? 1 : 0) < round.size(); ++i)
            EXPECT_TRUE(window->content()->page()->isAncestorOf(round[i])) << describe(round[i]).toStdString();
        // Backtab from the sidebar goes to the end of the round.
        window->content()->sidebar()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), round.back());
    }

    // A second window, opened now that Clean can clean.
    MainWindow *second = window->openNewWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(second));
    EXPECT_EQ(QApplication::focusWidget(), second->content()->sidebar());
}

// A sheet opened from the keyboard hands the focus back with its ring when it closes.
TEST_F(KeyboardFocusTest, ASheetOpenedByTheKeyboardHandsBackTheRing)
{
    openWindow();
    scanAndWait();
    model->setRoute(Category::overview);
    QApplication::processEvents();
    QWidget *smartClean = inWindow("overview.smartClean");
    ASSERT_NE(smartClean, nullptr);
    for (int i = 0; i < 80 && QApplication::focusWidget() != smartClean; ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), smartClean);
    EXPECT_TRUE(showsFocusRing(smartClean));
    press(Qt::Key_Space);
    ASSERT_TRUE(sheets().isPresenting());
    EXPECT_FALSE(showsFocusRing(smartClean));
    press(Qt::Key_Escape);
    ASSERT_FALSE(sheets().isPresenting());
    EXPECT_EQ(QApplication::focusWidget(), smartClean);
    EXPECT_TRUE(showsFocusRing(smartClean));
}

// A click clears the keyboard's rings everywhere, also a click on a control that takes no focus
// (a quick pick, the "Hidden folders" switch): a list keeps the focus, its current row loses its
// ring on screen, and its keys bring the ring back; the sidebar's ring goes too.
TEST_F(KeyboardFocusTest, AClickThatLeavesTheFocusWhereItIsTakesItsRingAway)
{
    openWindow();
    scanAndWait();
    const auto expectClickClears = [&](auto *list, const char *clicked) {
        ASSERT_NE(list, nullptr);
        int presses = 0;
        while (QApplication::focusWidget() != list && presses++ < 80)
            press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), list);
        press(Qt::Key_Down);
        const int ringed = list->ringedRow();
        ASSERT_GE(ringed, 0);
        EXPECT_EQ(ringsOnScreen(*window, *list), std::vector<int>{ringed});

        clickShown(clicked);
        EXPECT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(list->ringedRow(), -1);
        EXPECT_TRUE(ringsOnScreen(*window, *list).empty());
        auto *surfaceRing = list->template findChild<QWidget *>(list->objectName() + QStringLiteral(".focusRing"));
        ASSERT_NE(surfaceRing, nullptr);
        EXPECT_FALSE(surfaceRing->isVisible());

        press(Qt::Key_Down);
        EXPECT_GE(list->ringedRow(), 0);
    };

    model->setRoute(Category::caches);
    QApplication::processEvents();
    ASSERT_TRUE(LoopWait::until([&] { return hasStops(window->content()->page()); }));
    {
        SCOPED_TRACE("a quick pick");
        expectClickClears(window->content()->page()->findChild<CategoryListView *>("category.list"),
                          "selectionBar.safeOnly");
    }

    model->setRoute(Category::spaceMap);
    QApplication::processEvents();
    auto *map = qobject_cast<SpaceMapView *>(window->content()->page());
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(LoopWait::until([&] { return model->mapProgress().empty() && map->caughtUp(); }));
    {
        SCOPED_TRACE("the switch");
        expectClickClears(map->list(), "spaceMap.hidden");
    }

    // The sidebar's ring on the shown page's row goes the same way, for a click that leaves the
    // sidebar the focus (on the toolbar's title).
    model->setRoute(Category::caches);
    QApplication::processEvents();
    ASSERT_TRUE(LoopWait::until([&] { return hasStops(window->content()->page()); }));
    auto *sidebar = inWindow("sidebar");
    ASSERT_NE(sidebar, nullptr);
    int presses = 0;
    while (QApplication::focusWidget() != sidebar && presses++ < 80)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), sidebar);
    auto *caches = inWindow<SidebarRow>("sidebar.caches");
    ASSERT_NE(caches, nullptr);
    EXPECT_TRUE(caches->showsFocus());
    clickShown("toolbar.title");
    EXPECT_EQ(QApplication::focusWidget(), sidebar);
    EXPECT_FALSE(caches->showsFocus());
}

namespace {

// A clean of "Large & Old Files" by the keyboard alone, on a fixture home with real files and the
// real cleaner: the Overview's row, Return; Space ticks its file; Tab to Clean, Return, Return.
// The file goes to the fixture's Trash, the preselected caches and build output are deleted.
class AfterACleanTest : public KeyboardFocusTest {
protected:
    void SetUp() override
    {
        KeyboardFocusTest::SetUp();
        writeFiles();
        openWindow();
        scanAndWait();
    }

    // The files the fake scan finds, on disk (again after a clean).
    void writeFiles() const
    {
        for (const char *name : {"gradle", "npm", "target"})
            home.writeFile(name, 1000);
        home.writeFile("old.iso", 4000);
    }

    // Scans anew (the files written again) and cleans "Large & Old Files" by the keyboard, from
    // the Overview up to the done page; the sheet.
    ConfirmSheet *cleanLargeFilesByKeyboard()
    {
        writeFiles();
        scanAndWait();
        model->setRoute(Category::overview);
        QApplication::processEvents();
        EXPECT_TRUE(LoopWait::until([&] { return hasStops(window->content()->page()); }));
        tabTo("overview.legend.largeFiles");
        press(Qt::Key_Return);
        EXPECT_EQ(model->route(), Category::largeFiles);
        press(Qt::Key_Space);
        EXPECT_TRUE(model->selection().contains("old.iso"));
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), window->content()->cleanBar()->cleanButton());
        return confirmAndClean();
    }

    // Return opens the confirmation, Return cleans; the sheet, on its done page.
    ConfirmSheet *confirmAndClean()
    {
        press(Qt::Key_Return);
        auto *sheet = qobject_cast<ConfirmSheet *>(sheets().current());
        if (!sheet) {
            ADD_FAILURE() << "no confirmation";
            return nullptr;
        }
        press(Qt::Key_Return);
        EXPECT_TRUE(LoopWait::until([&] { return sheet->phase() == ConfirmSheet::Phase::done; }));
        trashed = model->lastResult() ? model->lastResult()->trashed : std::vector<std::filesystem::path>{};
        return sheet;
    }

    // What the last clean moved to the Trash is still there: nothing deleted it for good.
    void expectTrashStillHoldsIt()
    {
        ASSERT_TRUE(LoopWait::until([&] { return !model->isFreeingTrash(); }));
        for (const std::filesystem::path &copy : trashed)
            EXPECT_TRUE(std::filesystem::exists(copy)) << copy << " was deleted from the Trash";
    }

    // The focus is on a visible control that removes nothing, in the window's shown page or its
    // sidebar; no hidden widget (the sheet layer) keeps it.
    void expectFocusOnAVisibleControlThatRemovesNothing()
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const std::string name = describe(focus).toStdString();
        EXPECT_TRUE(focus->isVisible()) << name;
        EXPECT_FALSE(RemovingControl::isMarked(focus)) << name;
        EXPECT_TRUE(focus == window->content()->sidebar() || window->content()->page()->isAncestorOf(focus)) << name;
    }

    // The Trash's place in the fixture home, whatever the machine's environment names.
    ScopedEnvironment dataHome{"XDG_DATA_HOME", std::nullopt};
    std::vector<std::filesystem::path> trashed;
};

} // namespace

// After a clean that moved a file to the Trash, "View Overview" shows the Overview with the result
// card, whose "Free it now" deletes what the Trash holds of the clean at one press. Asked for by
// the keyboard or by a click, the Overview takes the focus elsewhere, so the next Space (many
// press it to scroll a page) deletes nothing.
TEST_F(AfterACleanTest, ViewOverviewLeavesFreeItNowToTheUser)
{
    for (const bool byKeyboard : {true, false}) {
        SCOPED_TRACE(byKeyboard ? "by the keyboard" : "by a click");
        ASSERT_NE(cleanLargeFilesByKeyboard(), nullptr);
        ASSERT_FALSE(trashed.empty());
        ASSERT_TRUE(std::filesystem::exists(trashed.front()));
        if (byKeyboard) {
            // Tab passes the done page's own "Free it now" on the way.
            tabTo("done.viewOverview");
            press(Qt::Key_Return);
        } else {
            click("done.viewOverview");
        }
        ASSERT_FALSE(sheets().isPresenting());
        ASSERT_EQ(model->route(), Category::overview);
        ASSERT_NE(inWindow("resultCard.freeNow"), nullptr);
        expectFocusOnAVisibleControlThatRemovesNothing();
        EXPECT_EQ(showsFocusRing(QApplication::focusWidget()), byKeyboard);

        press(Qt::Key_Space);
        expectTrashStillHoldsIt();
        while (sheets().isPresenting())
            press(Qt::Key_Escape);
    }
}

// Clean, pressed from the keyboard, is disabled once what it cleaned is gone. The done page that
// closes cannot hand it the focus back: the page takes it, and Tab and Shift+Tab go on from
// there. From a category page (its row on the Overview, Return) and from the Overview (Shift+Tab
// from the sidebar to Clean).
TEST_F(AfterACleanTest, TheKeyboardGoesOnAfterACleanBegunFromClean)
{
    for (const bool fromTheOverview : {false, true}) {
        SCOPED_TRACE(fromTheOverview ? "the Overview" : "a category page");
        if (fromTheOverview) {
            writeFiles();
            scanAndWait();
            model->setRoute(Category::overview);
            QApplication::processEvents();
            tabTo("sidebar");
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(QApplication::focusWidget(), window->content()->cleanBar()->cleanButton());
            ASSERT_NE(confirmAndClean(), nullptr);
        } else {
            ASSERT_NE(cleanLargeFilesByKeyboard(), nullptr);
        }
        EXPECT_TRUE(model->selection().empty());
        EXPECT_FALSE(window->content()->cleanBar()->cleanButton()->isEnabled());
        press(Qt::Key_Return); // Done
        ASSERT_FALSE(sheets().isPresenting());
        EXPECT_FALSE(sheets().isVisible());
        expectFocusOnAVisibleControlThatRemovesNothing();
        EXPECT_TRUE(showsFocusRing(QApplication::focusWidget()));
        if (!fromTheOverview) {
            // The category is empty now: nothing on its page takes keys, and nothing there is
            // ringed as if it did.
            ASSERT_NE(categoryPage(), nullptr);
            EXPECT_FALSE(categoryPage()->list()->findChild<QWidget *>("category.list.focusRing")->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), window->content()->sidebar());
        }

        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
            QWidget *before = QApplication::focusWidget();
            press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget *now = QApplication::focusWidget();
            ASSERT_NE(now, nullptr);
            EXPECT_NE(now, before) << key << " did not move from " << describe(before).toStdString();
            expectVisibleStop(now);
        }
    }
}

// Every move of the focus that the program makes on its own, each made where a control that
// removes something (Smart Clean, the result card's "Free it now", Clean) is the next stop at
// hand: the focus lands on a visible control that removes nothing, and Tab goes on from it.
TEST_F(AfterACleanTest, NoFocusThatTheProgramMovesLandsOnAControlThatRemoves)
{
    // Scans anew and moves the file alone to the Trash, so that the Overview's result card offers
    // "Free it now"; the other finds stay, none of them selected.
    const auto trashTheFileAlone = [&] {
        writeFiles();
        scanAndWait();
        model->replaceSelection({"old.iso"});
        model->clean(false);
        ASSERT_TRUE(LoopWait::until([&] { return model->lastResult() && !model->isCleaning(); }));
        ASSERT_FALSE(model->lastResult()->trashed.empty());
    };
    const auto showOverview = [&] {
        model->setRoute(Category::overview);
        QApplication::processEvents();
        ASSERT_TRUE(LoopWait::until([&] { return hasStops(window->content()->page()); }));
    };
    // Clean on the Overview, by Shift+Tab from the sidebar.
    const auto backtabToClean = [&] {
        showOverview();
        tabTo("sidebar");
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), window->content()->cleanBar()->cleanButton());
    };
    // The confirmation, opened from Clean by the keyboard on the Overview; Clean is disabled
    // meanwhile, as what it would clean is gone.
    const auto confirmFromCleanThatGoes = [&] {
        trashTheFileAlone();
        model->replaceSelection({"gradle"});
        backtabToClean();
        press(Qt::Key_Return);
        ASSERT_TRUE(sheets().isPresenting());
        model->replaceSelection({});
        ASSERT_FALSE(window->content()->cleanBar()->cleanButton()->isEnabled());
    };
    // A control of the Overview that Tab reaches just before Smart Clean, with the focus from Tab.
    QPointer<QPushButton> beforeSmartClean;
    const auto focusBeforeSmartClean = [&] {
        trashTheFileAlone();
        showOverview();
        Hero *hero = qobject_cast<OverviewView *>(window->content()->page())->hero();
        beforeSmartClean = new QPushButton(QStringLiteral("Before"), hero);
        beforeSmartClean->setObjectName("test.beforeSmartClean");
        beforeSmartClean->show();
        QWidget::setTabOrder(beforeSmartClean, hero->smartCleanButton());
        tabTo("test.beforeSmartClean");
    };

    struct Case {
        const char *move;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"View Overview by the keyboard",
         [&] {
             ASSERT_NE(cleanLargeFilesByKeyboard(), nullptr);
             tabTo("done.viewOverview");
             press(Qt::Key_Return);
         }},
        {"View Overview by a click",
         [&] {
             ASSERT_NE(cleanLargeFilesByKeyboard(), nullptr);
             click("done.viewOverview");
         }},
        {"Settings by its shortcut from a category list",
         [&] {
             Preferences::set(Preferences::Key::excludedPaths, std::vector<std::string>{(home / "Documents").native()});
             Preferences::set(Preferences::Key::settingsTab, std::string("Folders"));
             trashTheFileAlone();
             model->setRoute(Category::caches);
             QApplication::processEvents();
             tabTo("category.list");
             press(Qt::Key_Comma, Qt::ControlModifier);
             ASSERT_EQ(model->route(), Category::settings);
         }},
        {"the Overview shown over a category list by another window",
         [&] {
             trashTheFileAlone();
             model->setRoute(Category::caches);
             QApplication::processEvents();
             tabTo("category.list");
             showOverview();
         }},
        {"Done by Return, Clean disabled after the clean",
         [&] {
             writeFiles();
             scanAndWait();
             model->replaceSelection({"old.iso"});
             backtabToClean();
             ASSERT_NE(confirmAndClean(), nullptr);
             press(Qt::Key_Return);
         }},
        {"the confirmation closed by Escape, Clean disabled meanwhile",
         [&] {
             confirmFromCleanThatGoes();
             press(Qt::Key_Escape);
         }},
        {"the confirmation closed by a click on Cancel, Clean disabled meanwhile",
         [&] {
             confirmFromCleanThatGoes();
             clickShown("confirm.cancel");
         }},
        {"the confirmation closed by a click beside it, Clean disabled meanwhile",
         [&] {
             confirmFromCleanThatGoes();
             clickAt(QPoint(window->width() - 4, window->height() - 4));
         }},
        {"the focused control hidden",
         [&] {
             focusBeforeSmartClean();
             beforeSmartClean->hide();
         }},
        {"the focused control disabled",
         [&] {
             focusBeforeSmartClean();
             beforeSmartClean->setEnabled(false);
         }},
        {"the focused control deleted",
         [&] {
             focusBeforeSmartClean();
             delete beforeSmartClean;
             QApplication::processEvents();
         }},
        {"the focused category list emptied by a scan",
         [&] {
             writeFiles();
             scanAndWait();
             model->setRoute(Category::largeFiles);
             QApplication::processEvents();
             tabTo("category.list");
             found[Category::largeFiles].clear();
             scanAndWait();
             QApplication::processEvents();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.move);
        c.make();
        ASSERT_FALSE(sheets().isPresenting());
        if (model->route() == Category::overview) {
            // The controls to pass by are there.
            EXPECT_TRUE(inWindow("overview.smartClean")->isVisible());
            const QList<QWidget *> freeNow = window->content()->page()->findChildren<QWidget *>("resultCard.freeNow");
            EXPECT_TRUE(std::any_of(freeNow.begin(), freeNow.end(), [](QWidget *w) { return w->isVisible(); }));
        }
        expectFocusOnAVisibleControlThatRemovesNothing();
        QWidget *landed = QApplication::focusWidget();
        press(Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_NE(QApplication::focusWidget(), landed);
        EXPECT_TRUE(QApplication::focusWidget()->isVisible()) << describe(QApplication::focusWidget()).toStdString();
        delete beforeSmartClean;
    }
}

// The sidebar has the window's first focus, with no ring until a key is pressed there. Return
// there presses the window's default button, Clean: the confirmation opens. Closed by the
// keyboard, it hands the focus back to the sidebar ringed, as the keyboard's focus is everywhere;
// closed by a click, without a ring. Down then goes to the next page, as it shows.
TEST_F(KeyboardFocusTest, TheSidebarGetsItsRingBackFromASheetThatTheKeyboardClosed)
{
    openWindow();
    scanAndWait();
    Sidebar *sidebar = window->content()->sidebar();
    ASSERT_EQ(QApplication::focusWidget(), sidebar);
    auto *overviewRow = inWindow<SidebarRow>("sidebar.overview");
    ASSERT_NE(overviewRow, nullptr);
    EXPECT_FALSE(overviewRow->showsFocus());

    struct Case {
        const char *close;
        std::function<void()> make;
        bool ringed;
    };
    const Case cases[] = {
        {"Return on Cancel",
         [&] {
             tabTo("confirm.cancel");
             press(Qt::Key_Return);
         },
         true},
        {"a click on Cancel", [&] { clickShown("confirm.cancel"); }, false},
        {"Escape", [&] { press(Qt::Key_Escape); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.close);
        ASSERT_EQ(model->route(), Category::overview);
        press(Qt::Key_Return);
        ASSERT_TRUE(qobject_cast<ConfirmSheet *>(sheets().current()));
        c.make();
        ASSERT_FALSE(sheets().isPresenting());
        EXPECT_EQ(QApplication::focusWidget(), sidebar);
        EXPECT_EQ(overviewRow->showsFocus(), c.ringed);
    }
    press(Qt::Key_Down);
    EXPECT_EQ(model->route(), Category::spaceMap);
    EXPECT_TRUE(inWindow<SidebarRow>("sidebar.spaceMap")->showsFocus());
}
