#include "app/AppModel.h"
#include "core/model/Preferences.h"
#include "support/FixtureHome.h"
#include "support/LoopWait.h"
#include "support/RingsOnScreen.h"
#include "support/WindowFixture.h"
#include "ui/pages/category/BlockedFoldersBanner.h"
#include "ui/pages/category/CategoryHeader.h"
#include "ui/pages/category/CategoryListView.h"
#include "ui/pages/category/CategoryStateView.h"
#include "ui/pages/category/CategoryView.h"
#include "ui/pages/category/SafetyHeader.h"
#include "ui/pages/category/SelectionBar.h"
#include "ui/services/RecordingDesktopServices.h"
#include "ui/sheet/Sheet.h"
#include "ui/sheets/ConfirmSheet.h"
#include "ui/style/Motion.h"
#include "ui/style/Style.h"
#include "ui/style/Symbols.h"
#include "ui/style/SystemColorScheme.h"
#include "ui/style/Tokens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/stat.h>

namespace {

// The category pages in the real window on a fixture home (WindowFixture), as a user meets
// them: the route set, the page built by the window, clicks delivered through the window.
class CategoryPageTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        Preferences::set(Preferences::Key::preselectSafe, false);
    }

    CleanupItem item(std::string id, Category category, std::int64_t size, Safety safety = Safety::safe,
                     bool stale = false) const
    {
        CleanupItem made = WindowFixture::item(id, category, size, safety);
        made.title = "Title of " + id;
        made.path = "~/Library/Caches/" + id;
        made.explanation = "Rebuilt on the next run.";
        made.action = CleanAction::remove({"/nonexistent/" + id});
        made.isStale = stale;
        return made;
    }

    void scan(const std::vector<CleanupItem> &items)
    {
        found.clear();
        for (const CleanupItem &i : items)
            found[i.category].push_back(i);
        scanAndWait();
    }

    // Opens the window (once) at `size` and shows the category's page.
    CategoryView &show(Category category, QSize size = {1200, 800})
    {
        if (!window) {
            openWindow();
            window->resize(size);
        }
        model->setRoute(category);
        QApplication::processEvents();
        // The page shown; one shown before (hidden now) waits for its deferred deletion.
        page = nullptr;
        const QString name = QStringLiteral("page.") + QString::fromUtf8(rawValue(category).data());
        for (CategoryView *candidate : window->findChildren<CategoryView *>(name)) {
            if (candidate->isVisible())
                page = candidate;
        }
        EXPECT_NE(page, nullptr);
        page->flush();
        return *page;
    }

    QWidget *viewport() const { return page->list()->viewport(); }

    // A real click at a point of the page's list, delivered through the window: whatever lies
    // on top there (a row, or a widget laid over the list) gets it.
    void click(QPoint inViewport) { clickAt(viewport()->mapTo(window.get(), inViewport)); }

    // Runs `action` and returns how many times the selection changed meanwhile.
    int selectionChanges(const std::function<void()> &action)
    {
        int changes = 0;
        auto connection = QObject::connect(model.get(), &AppModel::selectionChanged, [&] { ++changes; });
        action();
        QObject::disconnect(connection);
        return changes;
    }

    bool selected(const std::string &id) const { return model->selection().count(id) > 0; }

    // A part of the page shown, by objectName (pages shown before may still exist, hidden).
    template <typename T = QWidget>
    T *part(const char *name) const
    {
        return page->findChild<T *>(QString::fromLatin1(name));
    }
    // A real click at the centre of a visible part of the page, through the window.
    void clickPart(const char *name)
    {
        QWidget *target = part(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_TRUE(target->isVisible()) << name;
        clickAt(target->mapTo(window.get(), target->rect().center()));
    }

    // Tab (at least once) round the window until the page's list has the focus, as a keyboard user gets there.
    void tabToList()
    {
        int presses = 0;
        do
            press(Qt::Key_Tab);
        while (QApplication::focusWidget() != page->list() && ++presses < 80);
        ASSERT_EQ(QApplication::focusWidget(), page->list());
    }
    // The item of a row of the page's list; empty for none or a row that is no item.
    std::string itemAt(int row) const
    {
        const auto &rows = page->page().rows;
        if (row < 0 || std::size_t(row) >= rows.size() || rows[std::size_t(row)].kind != PageRowKind::item)
            return {};
        return page->page().items[rows[std::size_t(row)].item]->id;
    }
    std::string current() const { return itemAt(page->list()->currentRow()); }
    std::string ringed() const { return itemAt(page->list()->ringedRow()); }
    // The part of the list's viewport the rows show in: below the pinned bar.
    QRect rowsArea() const
    {
        QRect area = viewport()->rect();
        if (page->selectionBar()->isVisible())
            area.setTop(page->selectionBar()->geometry().bottom() + 1);
        return area;
    }
    QRect rowRect(const std::string &id) const
    {
        for (std::size_t r = 0; r < page->page().rows.size(); ++r) {
            if (itemAt(int(r)) == id)
                return page->list()->visualRect(page->list()->model()->index(int(r), 0));
        }
        return {};
    }

    CategoryView *page = nullptr;
};

} // namespace

TEST_F(CategoryPageTest, ARowClickAndACheckboxClickEachToggleOnce)
{
    scan({item("a", Category::caches, 300), item("b", Category::caches, 200)});
    CategoryView &view = show(Category::caches);

    const ItemRowRects a = view.revealItem("a");
    ASSERT_TRUE(a.card.isValid());
    // On the explanation, on the size, in the empty space of the card: one change each.
    for (QPoint at : {a.explanation.center(), a.sizeText.center(), QPoint(a.card.right() - 3, a.card.bottom() - 3)}) {
        const bool before = selected("a");
        EXPECT_EQ(selectionChanges([&] { click(at); }), 1);
        EXPECT_NE(selected("a"), before);
    }
    const ItemRowRects b = view.revealItem("b");
    EXPECT_EQ(selectionChanges([&] { click(b.checkbox.center()); }), 1);
    EXPECT_TRUE(selected("b"));
    EXPECT_EQ(selectionChanges([&] { click(b.checkbox.center()); }), 1);
    EXPECT_FALSE(selected("b"));

    // The gap between two cards belongs to no row.
    EXPECT_EQ(selectionChanges([&] { click(QPoint(b.card.center().x(), b.card.top() - 4)); }), 0);
}

TEST_F(CategoryPageTest, ShowAllExpandsTheDetailsWithoutTogglingAndDoubleClickMakesTheLocationSelectable)
{
    CleanupItem many = item("many", Category::caches, 500);
    many.details = {"one", "two", "three", "four", "five", "six"};
    CleanupItem four = item("four", Category::caches, 400);
    four.details = {"1", "2", "3", "4"};
    scan({many, four});
    CategoryView &view = show(Category::caches);

    ItemRowRects rows = view.revealItem("many");
    ASSERT_EQ(rows.details.size(), 3u);
    ASSERT_TRUE(rows.detailsButton.isValid());
    const int collapsed = rows.card.height();
    EXPECT_EQ(selectionChanges([&] { click(rows.detailsButton.center()); }), 0);
    EXPECT_TRUE(view.isExpanded("many"));
    rows = view.revealItem("many");
    EXPECT_EQ(rows.details.size(), 6u);
    EXPECT_GT(rows.card.height(), collapsed);
    EXPECT_EQ(selectionChanges([&] { click(rows.detailsButton.center()); }), 0);
    EXPECT_FALSE(view.isExpanded("many"));

    // Four lines: all shown, no button.
    const ItemRowRects fourRows = view.revealItem("four");
    EXPECT_EQ(fourRows.details.size(), 4u);
    EXPECT_FALSE(fourRows.detailsButton.isValid());

    rows = view.revealItem("many");
    EXPECT_LE(selectionChanges([&] { QTest::mouseDClick(viewport(), Qt::LeftButton, {}, rows.path.center()); }), 1);
    auto *location = part<QLineEdit>("item.location");
    ASSERT_NE(location, nullptr);
    EXPECT_TRUE(location->isVisible());
    EXPECT_TRUE(location->isReadOnly());
    EXPECT_EQ(location->text().toStdString(), "~/Library/Caches/many");
}

TEST_F(CategoryPageTest, SelectingTheLocationTextNeverChangesWhatIsPickedForCleaning)
{
    scan({item("a", Category::caches, 300), item("b", Category::caches, 200)});
    CategoryView &view = show(Category::caches);
    QWindow *handle = window->windowHandle();

    for (const bool pickedBefore : {false, true}) {
        SCOPED_TRACE(pickedBefore ? "picked" : "not picked");
        model->replaceSelection(pickedBefore ? std::set<std::string>{"a"} : std::set<std::string>{});
        const ItemRowRects a = view.revealItem("a");
        ASSERT_TRUE(a.path.isValid());
        const QPoint onPath = viewport()->mapTo(window.get(), a.path.center());

        // A click on the text alone, then a double click as the desktop delivers it (press,
        // release, press, double click, release): the text becomes selectable, nothing toggles.
        EXPECT_EQ(selectionChanges([&] { clickAt(onPath); }), 0);
        EXPECT_EQ(selectionChanges([&] {
                      QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, onPath);
                      QApplication::processEvents();
                  }),
                  0);
        auto *location = part<QLineEdit>("item.location");
        ASSERT_NE(location, nullptr);
        ASSERT_TRUE(location->isVisible());
        EXPECT_EQ(location->selectedText(), "~/Library/Caches/a");

        // Dragging across the text selects part of it, still without a change.
        const QPoint from = location->mapTo(window.get(), QPoint(4, location->height() / 2));
        const QPoint to = location->mapTo(window.get(), QPoint(location->width() / 2, location->height() / 2));
        EXPECT_EQ(selectionChanges([&] {
                      QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
                      QTest::mouseMove(handle, to);
                      QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, to);
                      QApplication::processEvents();
                  }),
                  0);
        EXPECT_TRUE(location->hasSelectedText());
        EXPECT_EQ(selected("a"), pickedBefore);

        press(Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(part<QLineEdit>("item.location"), nullptr);
    }

    // The rest of the row still picks the item with one click.
    const ItemRowRects a = view.revealItem("a");
    EXPECT_EQ(selectionChanges([&] { click(a.explanation.center()); }), 1);
}

TEST_F(CategoryPageTest, QuickPicksAndCtrlAReplaceOnlyThisCategorysSelection)
{
    scan({item("s1", Category::caches, 900), item("c1", Category::caches, 800, Safety::caution, true),
          item("r1", Category::caches, 700, Safety::review, true), item("s2", Category::caches, 600),
          item("app", Category::apps, 5)});
    model->replaceSelection({"app", "c1"});
    CategoryView &view = show(Category::caches);
    SelectionBar *bar = view.selectionBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->checkState(), CheckState::some);
    EXPECT_TRUE(part("selectionBar.clear")->isVisible());

    clickPart("selectionBar.safeOnly");
    EXPECT_EQ(model->selection(), (std::set<std::string>{"app", "s1", "s2"}));

    auto *stale = part<QAbstractButton>("selectionBar.notUsedRecently");
    ASSERT_TRUE(stale->isVisible());
    EXPECT_EQ(stale->text(), "Not used recently (2)");
    clickPart("selectionBar.notUsedRecently");
    EXPECT_EQ(model->selection(), (std::set<std::string>{"app", "c1", "r1"}));

    clickPart("selectionBar.clear");
    EXPECT_EQ(model->selection(), (std::set<std::string>{"app"}));
    EXPECT_EQ(bar->checkState(), CheckState::none);
    EXPECT_FALSE(part("selectionBar.clear")->isVisible());

    view.list()->setFocus();
    QApplication::processEvents();
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(model->selection(), (std::set<std::string>{"app", "c1", "r1", "s1", "s2"}));
    EXPECT_EQ(bar->checkState(), CheckState::all);
    EXPECT_EQ(part<QAbstractButton>("selectionBar.selectAll")->text(), "Deselect all");
    EXPECT_FALSE(part("selectionBar.clear")->isVisible());
    EXPECT_EQ(bar->summary().toStdString(), "**4** of 4 selected \u00B7 **3 KB**");
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(model->selection(), (std::set<std::string>{"app"}));

    clickPart("selectionBar.selectAll");
    EXPECT_EQ(model->selection().size(), 5u);

    // With the confirmation sheet over the window, Ctrl+A is not the page's.
    sheets().present(new ConfirmSheet(*model));
    QApplication::processEvents();
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(model->selection().size(), 5u);
}

TEST_F(CategoryPageTest, SafetyHeaderButtonsAddAndRemoveOnlyTheirGroup)
{
    scan({item("s1", Category::caches, 900), item("c1", Category::caches, 800, Safety::caution),
          item("s2", Category::caches, 600), item("app", Category::apps, 5)});
    model->replaceSelection({"app", "c1", "s2"});
    CategoryView &view = show(Category::caches);
    SafetyHeader *safe = view.safetyHeader(Safety::safe);
    ASSERT_TRUE(safe->isVisible());
    EXPECT_FALSE(view.safetyHeader(Safety::review)->isVisible());
    auto *button = part<QAbstractButton>("safetyHeader.safe.button");
    EXPECT_EQ(button->text(), "Select all Safe");

    clickPart("safetyHeader.safe.button");
    EXPECT_EQ(model->selection(), (std::set<std::string>{"app", "c1", "s1", "s2"}));
    EXPECT_EQ(button->text(), "Deselect Safe");

    // One row deselected: the header offers to select the group again.
    click(view.revealItem("s1").explanation.center());
    EXPECT_EQ(button->text(), "Select all Safe");
    clickPart("safetyHeader.safe.button");
    clickPart("safetyHeader.safe.button");
    EXPECT_EQ(model->selection(), (std::set<std::string>{"app", "c1"}));
    EXPECT_EQ(part<QAbstractButton>("safetyHeader.caution.button")->text(), "Deselect Caution");
}

TEST_F(CategoryPageTest, CopyPathAndRevealFromTheRowsMenu)
{
    const auto file = home.writeFile("Downloads/big.iso", 10);
    CleanupItem present = item("present", Category::largeFiles, 900, Safety::review);
    present.path = "~/Downloads/big.iso, ~/Downloads/other.iso";
    present.action = CleanAction::trash({file});
    CleanupItem gone = item("gone", Category::largeFiles, 800, Safety::review);
    CleanupItem tool = item("cmd:brew-cleanup", Category::largeFiles, 700, Safety::review);
    tool.path = "/opt/homebrew/bin/brew cleanup";
    tool.action = CleanAction::command("/opt/homebrew/bin/brew", {"cleanup"});
    scan({present, gone, tool});
    CategoryView &view = show(Category::largeFiles);

    // A real secondary click on the row opens the menu.
    const ItemRowRects rows = view.revealItem("present");
    QContextMenuEvent event(QContextMenuEvent::Mouse, rows.explanation.center(),
                            viewport()->mapToGlobal(rows.explanation.center()));
    QApplication::sendEvent(viewport(), &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    EXPECT_EQ(texts, (QStringList{"Reveal in File Manager", "Copy Path"}));
    menu->findChild<QAction *>("item.copyPath")->trigger();
    menu->close();
    ASSERT_EQ(desktop->copied.size(), 1u);
    EXPECT_EQ(desktop->copied[0].toStdString(), "~/Downloads/big.iso, ~/Downloads/other.iso");

    std::unique_ptr<QMenu> again(view.contextMenu("present"));
    again->findChild<QAction *>("item.reveal")->trigger();
    EXPECT_EQ(desktop->revealed, (std::vector<std::filesystem::path>{file}));

    // Gone since the scan, or a command line: only "Copy Path".
    for (const char *id : {"gone", "cmd:brew-cleanup"}) {
        std::unique_ptr<QMenu> only(view.contextMenu(id));
        ASSERT_EQ(only->actions().size(), 1) << id;
        EXPECT_EQ(only->actions()[0]->text(), "Copy Path");
    }
    std::filesystem::remove(file);
    std::unique_ptr<QMenu> afterRemoval(view.contextMenu("present"));
    EXPECT_EQ(afterRemoval->actions().size(), 1);
}

TEST_F(CategoryPageTest, ScanningThenEmptyOrListWithTheHeaderFigures)
{
    CategoryView &view = show(Category::icloud);
    EXPECT_TRUE(view.emptyView()->isVisible());
    holdScans();
    model->scan();
    view.flush();
    EXPECT_TRUE(view.scanningView()->isVisible());
    EXPECT_FALSE(view.emptyView()->isVisible());
    EXPECT_FALSE(view.selectionBar()->isVisible());
    EXPECT_EQ(view.header()->totalText(), "Zero KB");
    EXPECT_EQ(view.header()->itemsLine().toStdString(), "0 items \u00B7 Zero KB selected");
    releaseScans();
    ASSERT_TRUE(LoopWait::until([&] { return model->scanning().empty(); }));
    view.flush();
    EXPECT_FALSE(view.scanningView()->isVisible());
    EXPECT_TRUE(view.emptyView()->isVisible());

    scan({item("one", Category::icloud, 1'500'000)});
    view.flush();
    EXPECT_FALSE(view.emptyView()->isVisible());
    EXPECT_TRUE(view.selectionBar()->isVisible());
    EXPECT_EQ(view.header()->totalText(), "1.5 MB");
    EXPECT_EQ(view.header()->itemsLine().toStdString(), "1 items \u00B7 Zero KB selected");
}

TEST_F(CategoryPageTest, TheHeaderCardsRowFollowsItsTextWhenASelectionWrapsTheBlurb)
{
    const std::vector<CleanupItem> items{item("big", Category::projects, 987'654'321'000),
                                         item("small", Category::projects, 12'345)};
    scan(items);
    // The page on its own, so its list can be narrower than the window allows.
    CategoryView view(*model, Category::projects);
    view.resize(900, 900);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.flush();
    const QString none = view.header()->itemsLine();
    model->setSelection(Category::projects, items);
    view.flush();
    const QString all = view.header()->itemsLine();
    model->setSelection(Category::projects, {});
    view.flush();
    ASSERT_NE(none, all);

    // A card width at which the longer figures' line pushes the blurb onto a third line.
    CategoryHeader probe(Category::projects);
    const auto cardHeight = [&](int width, const QString &line) {
        probe.setFigures(987'654'333'345, line);
        return probe.cardHeight(width);
    };
    int card = 500;
    while (card < 1200 && cardHeight(card, all) == cardHeight(card, none))
        ++card;
    const int taller = cardHeight(card, all) - cardHeight(card, none);
    ASSERT_GT(taller, 0) << "no width wraps the blurb";
    QWidget *list = view.list()->viewport();
    view.resize(view.width() - list->width() + card + 40, 900);
    QApplication::processEvents();
    view.flush();
    ASSERT_EQ(list->width(), card + 40);

    const QModelIndex headerRow = view.list()->model()->index(0, 0);
    const int rowBefore = view.list()->visualRect(headerRow).height();
    model->setSelection(Category::projects, items);
    view.flush();
    QApplication::processEvents();
    EXPECT_EQ(view.header()->itemsLine(), all);
    EXPECT_EQ(view.list()->visualRect(headerRow).height(), rowBefore + taller);
    // The whole card lies inside its row, clear of the selection bar's row below.
    CategoryHeader *header = view.header();
    EXPECT_LE(header->geometry().top() + header->cardHeight(header->width()),
              view.list()->visualRect(headerRow).bottom() + 1);

    // And back when the line shortens again.
    model->setSelection(Category::projects, {});
    view.flush();
    QApplication::processEvents();
    EXPECT_EQ(view.list()->visualRect(headerRow).height(), rowBefore);
}

TEST_F(CategoryPageTest, TheScrollBarShowsOnlyWhileThePageOverflows)
{
    std::vector<CleanupItem> items{item("one", Category::apps, 10)};
    for (int n = 0; n < 30; ++n)
        items.push_back(item("m" + std::to_string(n), Category::caches, 1000 - n));
    scan(items);
    // One application fits at any height; thirty caches never do.
    const struct {
        Category category;
        QSize window;
        bool bar;
    } pages[] = {
        {Category::apps, {1200, 800}, false},
        {Category::apps, {1200, 560}, false},
        {Category::caches, {1200, 800}, true},
    };
    for (const auto &p : pages) {
        SCOPED_TRACE(std::string(rawValue(p.category)) + " " + std::to_string(p.window.height()));
        CategoryView &view = show(p.category, p.window);
        window->resize(p.window);
        QApplication::processEvents();
        view.flush();
        EXPECT_EQ(view.list()->verticalScrollBar()->isVisible(), p.bar);
    }
}

TEST_F(CategoryPageTest, AnOverflowingShortPageShowsItsScrollHandleFromTheFirstPaint)
{
    // Two large files, as a small home gives, in the smallest window: the rows run below the
    // list's bottom edge although two rows alone would fit in it.
    CleanupItem iso = item("iso", Category::largeFiles, 3'910'000'000, Safety::review, true);
    iso.explanation = "Large file. Move it to an external drive or the cloud if you still need it.";
    CleanupItem downloads = item("downloads", Category::largeFiles, 418'000'000, Safety::review);
    downloads.explanation = "23 files you downloaded and never went back to.";
    downloads.details = {"invoice-2023.pdf", "setup.exe", "photos.zip", "slides.key", "+ 19 more"};
    found[Category::largeFiles] = {iso, downloads};
    SystemColorScheme::setPrefersDarkForTesting(false);
    Style::install({.followDesktopScheme = false});

    const auto shownPage = [&]() -> CategoryView * {
        for (CategoryView *candidate : window->findChildren<CategoryView *>()) {
            if (candidate->isVisible())
                return candidate;
        }
        return nullptr;
    };
    // How many pixel rows of the list's scroll bar show the handle on screen (the window's
    // backing store, as last painted, not a fresh rendering).
    const auto handleRowsOnScreen = [&] {
        QScrollBar *bar = page->list()->verticalScrollBar();
        if (!bar->isVisible())
            return 0;
        const auto *screen = static_cast<const QImage *>(window->backingStore()->paintDevice());
        const qreal ratio = screen->devicePixelRatio();
        const QPoint origin = bar->mapTo(window.get(), QPoint(0, 0));
        const QColor background = screen->pixelColor(QPoint(origin.x(), origin.y() + bar->height() / 2) * ratio);
        int rows = 0;
        for (int y = 0; y < bar->height(); ++y)
            rows += screen->pixelColor(QPoint(origin.x() + bar->width() / 2, origin.y() + y) * ratio) != background;
        return rows;
    };
    const auto expectHandle = [&](const char *when) {
        SCOPED_TRACE(when);
        // The page is swapped in on the next turn of the event loop; what is checked is the
        // frame painted right after.
        ASSERT_TRUE(LoopWait::until([&] { return shownPage() != nullptr; }));
        QApplication::processEvents();
        page = shownPage();
        QScrollBar *bar = page->list()->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << "the rows fit: nothing to scroll";
        EXPECT_TRUE(bar->isVisible());
        EXPECT_GE(handleRowsOnScreen(), Tokens::scrollHandleMinLength - 2 * Tokens::scrollHandleInset);
    };

    // Chosen in the smallest window after a scan.
    openWindow();
    window->resize(window->minimumSize());
    scanAndWait();
    QApplication::processEvents();
    model->setRoute(Category::largeFiles);
    expectHandle("opened");

    // Found while the page is shown.
    scanAndWait();
    QApplication::processEvents();
    expectHandle("scanned again");

    // Shown in a tall window, where it fits, and then the window shrinks.
    model->setRoute(Category::overview);
    window->resize(1180, 900);
    QApplication::processEvents();
    model->setRoute(Category::largeFiles);
    ASSERT_TRUE(LoopWait::until([&] { return shownPage() != nullptr; }));
    ASSERT_NE(shownPage(), nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(shownPage()->list()->verticalScrollBar()->isVisible());
    window->resize(window->minimumSize());
    QApplication::processEvents();
    expectHandle("shrunk");
}

TEST_F(CategoryPageTest, TheBannerAppearsForAnUnreadableFolderAndGoesAfterCheckAgain)
{
    if (runningAsRoot())
        GTEST_SKIP() << "root reads every folder";
    const auto desktopFolder = home.mkdir("Desktop");
    chmod(desktopFolder.c_str(), 0);
    scan({item("big", Category::largeFiles, 10, Safety::review)});
    ASSERT_TRUE(LoopWait::until([&] { return !model->blockedFolders(Category::largeFiles).empty(); }));
    CategoryView &view = show(Category::largeFiles);
    ASSERT_TRUE(view.banner()->isVisible());
    EXPECT_EQ(view.banner()->message().toStdString(),
              "Not scanned: **Desktop** \u2014 Sorvane doesn't have permission. "
              "Results here may be incomplete.");
    // The caches page is not limited by the Desktop.
    EXPECT_FALSE(show(Category::caches).banner()->isVisible());
    BlockedFoldersBanner *banner = show(Category::largeFiles).banner();
    ASSERT_TRUE(banner->isVisible());

    clickPart("category.banner.allow");
    EXPECT_EQ(desktop->accessRequests,
              (std::vector<FolderAccess::Permission>{FolderAccess::Permission::filesAndFolders}));

    chmod(desktopFolder.c_str(), 0755);
    clickPart("category.banner.checkAgain");
    ASSERT_TRUE(LoopWait::until([&] { return model->blockedFolders(Category::largeFiles).empty(); }));
    page->flush();
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(page->selectionBar()->isVisible());
}

TEST_F(CategoryPageTest, RowsFollowTheWidthAndThePinnedBarTakesTheClicksUnderIt)
{
    std::vector<CleanupItem> found;
    for (int n = 0; n < 40; ++n) {
        CleanupItem i = item("i" + std::to_string(n), Category::caches, 1000 - n);
        i.explanation = "A longer explanation that wraps onto more lines as the window gets narrower, so the "
                        "row must grow with it and the rows below must move down.";
        found.push_back(i);
    }
    scan(found);
    CategoryView &view = show(Category::caches, {1600, 700});
    const int wide = view.revealItem("i5").explanation.height();
    window->resize(960, 700);
    QApplication::processEvents();
    view.flush();
    const ItemRowRects narrow = view.revealItem("i5");
    EXPECT_GT(narrow.explanation.height(), wide);
    // The card holds everything laid out in it, and its row ends where the card does.
    EXPECT_LT(narrow.path.bottom(), narrow.card.bottom());
    const int x = narrow.card.center().x();
    const QModelIndex row = view.list()->indexAt(narrow.card.center());
    EXPECT_EQ(view.list()->indexAt(QPoint(x, narrow.card.bottom())), row);
    EXPECT_NE(view.list()->indexAt(QPoint(x, narrow.card.bottom() + 2)), row);

    // Scrolled down: the bar sits at the top, over the rows passing under it.
    view.list()->verticalScrollBar()->setValue(view.list()->verticalScrollBar()->maximum() / 2);
    SelectionBar *bar = view.selectionBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry().top(), 0);
    const QPoint underBar(viewport()->width() / 2, bar->geometry().bottom() - 8);
    const QModelIndex under = view.list()->indexAt(underBar);
    ASSERT_TRUE(under.isValid());
    EXPECT_EQ(selectionChanges([&] { click(underBar); }), 0);
    clickPart("selectionBar.selectAll");
    EXPECT_EQ(model->selection().size(), 40u);
}

TEST_F(CategoryPageTest, TheLastUseFollowsALocationShortenedInTheMiddleAtTheUsualGap)
{
    CleanupItem deep = item("deep", Category::projects, 5'000'000'000);
    deep.path = "~/Projects/clients/northwind/services/billing-gateway/legacy/build/intermediates/javac/debug/classes";
    deep.lastUsed = std::chrono::system_clock::now() - std::chrono::minutes(12);
    scan({deep});
    CategoryView &view = show(Category::projects, {960, 560});
    const ItemRowRects r = view.revealItem("deep");
    ASSERT_TRUE(r.lastUsed.isValid());

    // The location's ink ends where its rectangle does, and the last use starts 6 after it.
    const QImage image = viewport()->grab().toImage();
    const QColor background = image.pixelColor(r.path.left() + 1, r.path.top() - 2);
    int inkRight = -1;
    for (int x = r.path.left(); x < r.lastUsed.left(); ++x) {
        for (int y = r.path.top(); y <= r.path.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) >
                40)
                inkRight = x;
        }
    }
    ASSERT_GE(inkRight, r.path.left());
    EXPECT_LE(r.path.right() - inkRight, 2);
    EXPECT_EQ(r.lastUsed.left() - r.path.right() - 1, ItemRowGeometry::titleSpacing);
    EXPECT_LE(r.lastUsed.left() - inkRight - 1, ItemRowGeometry::titleSpacing + 2);
}

TEST_F(CategoryPageTest, ThePageFollowsTheModelsListAsItGrowsAndIsReplaced)
{
    scan({item("a", Category::caches, 300), item("b", Category::caches, 200), item("x", Category::apps, 5)});
    CategoryView &view = show(Category::caches);
    ASSERT_TRUE(view.revealItem("a").card.isValid());

    // A new scan empties the model's list: the page lets go of its items at once.
    found.clear();
    found[Category::apps] = {item("y", Category::apps, 7)};
    found[Category::caches] = {item("c", Category::caches, 900), item("d", Category::caches, 100)};
    holdScans();
    model->scan();
    EXPECT_TRUE(view.page().items.empty());
    view.flush();
    EXPECT_TRUE(view.scanningView()->isVisible());
    releaseScans();
    ASSERT_TRUE(LoopWait::until([&] { return model->scanning().empty(); }));
    view.flush();
    ASSERT_EQ(view.page().items.size(), 2u);
    EXPECT_EQ(view.page().items[0]->id, "c");
    EXPECT_FALSE(view.revealItem("a").card.isValid());
    const ItemRowRects c = view.revealItem("c");
    ASSERT_TRUE(c.card.isValid());
    EXPECT_EQ(view.page().items[0], &model->items()[view.page().order[0]]);
    // Painted from the model's own items.
    EXPECT_FALSE(viewport()->grab().isNull());
    EXPECT_EQ(selectionChanges([&] { click(c.explanation.center()); }), 1);
    EXPECT_TRUE(selected("c"));
}

TEST_F(CategoryPageTest, TheKeysTickExactlyOneItemAndReturnCleansExactlyIt)
{
    std::mutex cleanedMutex;
    std::vector<std::string> cleaned;
    model->setCleanRunner([&](const std::vector<CleanupItem> &items, bool, const Cleaner::Progress &) {
        CleanResult result;
        std::lock_guard lock(cleanedMutex);
        for (const CleanupItem &i : items) {
            cleaned.push_back(i.id);
            result.cleaned.push_back(i.id);
            result.cleanedItems.push_back({i.title, i.size});
        }
        return result;
    });
    scan({item("a", Category::caches, 400), item("b", Category::caches, 300),
          item("c", Category::caches, 200, Safety::review), item("d", Category::caches, 100, Safety::review)});
    show(Category::caches);
    ASSERT_TRUE(model->selection().empty());

    // Tab brings the ring to the first item (the header card, the bar and the group's header
    // are no stops); Down passes over the next group's header.
    tabToList();
    EXPECT_EQ(ringed(), "a");
    press(Qt::Key_Down);
    EXPECT_EQ(ringed(), "b");
    press(Qt::Key_Down);
    EXPECT_EQ(ringed(), "c");
    press(Qt::Key_Up);
    press(Qt::Key_Down);
    EXPECT_EQ(ringed(), "c");
    EXPECT_TRUE(model->selection().empty());
    EXPECT_EQ(selectionChanges([&] { press(Qt::Key_Space); }), 1);
    EXPECT_EQ(model->selection(), (std::set<std::string>{"c"}));

    // Return is the window's: the list lets it through to Clean, which asks first.
    press(Qt::Key_Return);
    ASSERT_TRUE(sheets().isPresenting());
    clickAt(inWindow("confirm.cleanNow")->mapTo(window.get(), inWindow("confirm.cleanNow")->rect().center()));
    ASSERT_TRUE(LoopWait::until([&] {
        std::lock_guard lock(cleanedMutex);
        return !cleaned.empty() && !model->isCleaning();
    }));
    std::lock_guard lock(cleanedMutex);
    EXPECT_EQ(cleaned, (std::vector<std::string>{"c"}));
}

TEST_F(CategoryPageTest, TheKeysMoveTheRingOverManyRowsKeepItInViewAndOpenTheDetailsAndTheMenu)
{
    std::vector<CleanupItem> items;
    for (int n = 0; n < 60; ++n) {
        CleanupItem made = item("item" + std::to_string(100 + n), Category::caches, 10'000 - n);
        if (n == 1)
            made.details = {"one", "two", "three", "four", "five", "six"};
        items.push_back(made);
    }
    scan(items);
    show(Category::caches, {960, 560});
    tabToList();
    ASSERT_EQ(ringed(), "item100");

    // Right opens the details of the row that has "Show all", Left closes them; neither ticks.
    press(Qt::Key_Right);
    EXPECT_FALSE(page->isExpanded("item100"));
    press(Qt::Key_Down);
    const int collapsed = rowRect("item101").height();
    EXPECT_EQ(selectionChanges([&] { press(Qt::Key_Right); }), 0);
    EXPECT_TRUE(page->isExpanded("item101"));
    EXPECT_GT(rowRect("item101").height(), collapsed);
    EXPECT_TRUE(rowsArea().contains(rowRect("item101"))) << "the opened row in view";
    EXPECT_EQ(selectionChanges([&] { press(Qt::Key_Left); }), 0);
    EXPECT_FALSE(page->isExpanded("item101"));

    // Each key keeps the current row wholly in view, below the pinned bar.
    const struct {
        Qt::Key key;
        const char *expected; // empty: any row further on
    } steps[] = {{Qt::Key_End, "item159"}, {Qt::Key_Home, "item100"}, {Qt::Key_PageDown, ""},   {Qt::Key_PageDown, ""},
                 {Qt::Key_PageUp, ""},     {Qt::Key_End, "item159"},  {Qt::Key_Down, "item159"}};
    for (const auto &s : steps) {
        const std::string before = ringed();
        press(s.key);
        SCOPED_TRACE(QKeySequence(s.key).toString().toStdString());
        if (*s.expected)
            EXPECT_EQ(ringed(), s.expected);
        else
            EXPECT_NE(ringed(), before);
        EXPECT_TRUE(rowsArea().contains(rowRect(ringed()))) << ringed();
    }
    // A page down moves as far as the view shows, not a row.
    press(Qt::Key_Home);
    press(Qt::Key_PageDown);
    EXPECT_GT(std::stoi(ringed().substr(4)), 102);

    // The Menu key and Shift+F10: the current row's menu, at the row.
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_Menu), QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)}) {
        press(Qt::Key_Down);
        const std::string id = ringed();
        QSignalSpy asked(page->list(), &CategoryListView::contextMenuRequested);
        press(key.key(), key.keyboardModifiers());
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << id;
        ASSERT_EQ(asked.size(), 1);
        // Asked for at the row (the screen may move the menu to fit).
        const QRect row(viewport()->mapToGlobal(rowRect(id).topLeft()), rowRect(id).size());
        EXPECT_TRUE(row.contains(asked[0][1].toPoint())) << id;
        desktop->copied.clear();
        menu->findChild<QAction *>("item.copyPath")->trigger();
        menu->close();
        QApplication::processEvents();
        ASSERT_EQ(desktop->copied.size(), 1u);
        EXPECT_EQ(desktop->copied[0].toStdString(), "~/Library/Caches/" + id);
    }
}

// Right opens the current row's details and Left closes them, moving the rows under it: the keys
// that move on from there leave one ring on screen, none around the row that grew or shrank.
TEST_F(CategoryPageTest, OpeningAndClosingARowsDetailsLeavesOneRingOnScreen)
{
    CleanupItem many = item("a", Category::caches, 400);
    many.details = {"one", "two", "three", "four", "five", "six"};
    scan({many, item("b", Category::caches, 300), item("c", Category::caches, 200)});
    show(Category::caches);
    tabToList();
    ASSERT_EQ(ringed(), "a");
    const auto onScreen = [&] { return ringsOnScreen(*window, *page->list()); };
    EXPECT_EQ(onScreen(), std::vector<int>{page->list()->ringedRow()});

    press(Qt::Key_Right);
    ASSERT_TRUE(page->isExpanded("a"));
    press(Qt::Key_Down);
    EXPECT_EQ(ringed(), "b");
    EXPECT_EQ(onScreen(), std::vector<int>{page->list()->ringedRow()});
    press(Qt::Key_Up);
    press(Qt::Key_Left);
    ASSERT_FALSE(page->isExpanded("a"));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(ringed(), "c");
    EXPECT_EQ(onScreen(), std::vector<int>{page->list()->ringedRow()});
}

TEST_F(CategoryPageTest, AClickMakesItsRowCurrentWithoutARingAndTheKeysGoOnFromThere)
{
    scan({item("a", Category::caches, 400), item("b", Category::caches, 300), item("c", Category::caches, 200)});
    show(Category::caches);
    // The window has seen Tab: a click must still bring no ring.
    tabToList();
    EXPECT_EQ(ringed(), "a");
    click(rowRect("b").center());
    EXPECT_EQ(QApplication::focusWidget(), page->list());
    EXPECT_EQ(current(), "b");
    EXPECT_EQ(ringed(), "");
    EXPECT_TRUE(selected("b"));
    press(Qt::Key_Down);
    EXPECT_EQ(ringed(), "c");
    // Space ticks the ringed row, and only it.
    press(Qt::Key_Space);
    EXPECT_EQ(model->selection(), (std::set<std::string>{"b", "c"}));

    // The current row stays with its item when the page is built anew.
    found[Category::caches].insert(found[Category::caches].begin(), item("new", Category::caches, 900));
    scanAndWait();
    page->flush();
    EXPECT_EQ(current(), "c");
}

// The symbols beside the banner's message and in the safety headers are drawn for the ratio
// they are painted at: at 2x they match a symbol drawn there directly, not a 1x one enlarged.
TEST(CategoryPageSymbols, AreSharpAtTheRatioTheyArePaintedAt)
{
    Style::loadFonts();
    BlockedFoldersBanner banner(Category::largeFiles);
    SafetyHeader caution(Safety::caution);
    for (QWidget *widget : std::initializer_list<QWidget *>{&banner, &caution}) {
        widget->resize(600, widget->sizeHint().height());
        widget->layout()->activate();
    }
    const struct {
        QWidget *widget;
        const char *child;
        const char *symbol;
        QColor color;
    } symbols[] = {
        {&banner, "category.banner.lock", "lock.fill", Tokens::gradient(Category::largeFiles).first},
        {&caution, "safetyHeader.caution.symbol", "exclamationmark.triangle.fill",
         Tokens::safetyColor(Safety::caution)},
    };
    for (const auto &s : symbols) {
        SCOPED_TRACE(s.child);
        QWidget *child = s.widget->findChild<QWidget *>(QString::fromLatin1(s.child));
        ASSERT_NE(child, nullptr);
        ASSERT_FALSE(child->size().isEmpty());
        const auto image = [&] {
            QImage made(child->size() * 2, QImage::Format_ARGB32_Premultiplied);
            made.setDevicePixelRatio(2);
            made.fill(Qt::transparent);
            return made;
        };
        QImage drawn = image();
        child->render(&drawn, {}, {}, QWidget::RenderFlags());
        QImage expected = image();
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            Symbols::paint(painter, QRectF(QPointF(0, 0), QSizeF(child->size())), s.symbol, s.color);
        }
        int worst = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                worst = std::max(worst, std::abs(qAlpha(drawn.pixel(x, y)) - qAlpha(expected.pixel(x, y))));
        }
        EXPECT_LE(worst, 8) << child->width() << "x" << child->height();
    }
}
