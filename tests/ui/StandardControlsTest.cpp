/*
 * Builds real widgets in the application style and checks them against the style's tokens and
 * palette, by size, by position and by single pixels of grabbed images. All tests but the first
 * run on a fixture that fixes the light scheme and installs the style before a window opens. A
 * test then fills `found` and sets preferences if it needs them, opens the window, scans, and
 * drives it with clicks and keys. Sheets, popups and hover states settle through the event loop,
 * so waits or processed events come before the measurements that depend on them. Colours are
 * compared by a summed channel distance with a tolerance, because antialiasing shifts edge pixels
 * slightly.
 */
#include "support/LoopWait.h"
#include "support/WindowFixture.h"
#include "ui/components/GradientButton.h"
#include "ui/components/SecondaryButton.h"
#include "ui/pages/category/BlockedFoldersBanner.h"
#include "ui/pages/settings/AccessRow.h"
#include "ui/pages/settings/FormGroup.h"
#include "ui/pages/settings/LargeFileRow.h"
#include "ui/pages/settings/SettingsForm.h"
#include "ui/pages/settings/SettingsView.h"
#include "ui/sheets/UpdateCheckSheet.h"
#include "ui/spacemap/TrashSheet.h"
#include "ui/style/Palette.h"
#include "ui/style/SorvaneStyle.h"
#include "ui/style/Style.h"
#include "ui/style/Symbols.h"
#include "ui/style/SystemColorScheme.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace {

// A clean run that cleans every item it is given.
CleanResult cleansEverything(const std::vector<CleanupItem> &items, bool, const Cleaner::Progress &)
{
    // The flag and the progress callback are ignored: the run finishes within this one call and
    // touches no file. An empty list gives an empty result.
    CleanResult result;
    for (const CleanupItem &i : items)
        result.cleanedItems.push_back({i.title, i.size});
    return result;
}

// Visible push buttons under `root` that are neither of the painted kinds: each would be a
// grey Fusion rectangle on screen.
QStringList stockButtons(const QWidget *root)
{
    // The search is recursive and qobject_cast also accepts subclasses of the two painted kinds.
    // Tool buttons are not push buttons, so they are not looked at. A button without an object
    // name is listed by its text, so that a failed comparison with the empty list still says which
    // one it was.
    QStringList names;
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        if (button->isVisible() && !qobject_cast<SecondaryButton *>(button) && !qobject_cast<GradientButton *>(button))
            names << (button->objectName().isEmpty() ? button->text() : button->objectName());
    }
    return names;
}

// The screens' buttons on the real window, in the application style.
class StandardControlsTest : public WindowFixture {
protected:
    void SetUp() override
    {
        // The fixture's own set-up comes first. The scheme is fixed and desktop following is
        // switched off before a test opens a window, so the colours do not depend on the machine's
        // dark or light setting.
        WindowFixture::SetUp();
        SystemColorScheme::setPrefersDarkForTesting(false);
        Style::install({.followDesktopScheme = false});
    }

    // Shows the "large from" row on its own and opens its drop-down list.
    static void openLargeFromList(LargeFileRow &row, QComboBox *&combo, QWidget *&list)
    {
        // An ASSERT leaves only this function, not the test that called it, so callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE. Otherwise they would go on with null pointers. Both
        // results belong to `row` and must not be used after it is gone.
        row.resize(400, 40);
        row.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
        combo = row.findChild<QComboBox *>(QStringLiteral("settings.largeFileMB"));
        ASSERT_NE(combo, nullptr);
        combo->showPopup();
        // The view is only a child of the popup. Its parent is the window that carries the card's
        // margin, corners and border, which is what the tests grab.
        list = combo->view()->parentWidget();
        ASSERT_TRUE(LoopWait::until([list] { return list->isVisible(); }));
    }

    // Asserts that each named widget of the fixture's window is a visible SecondaryButton.
    void expectSecondary(std::initializer_list<const char *> names)
    {
        // Nothing is waited for here, so the screen must already show when this is called. The
        // first missing name ends the function, which skips the remaining names and the check for
        // stock buttons.
        for (const char *name : names) {
            auto *button = inWindow<SecondaryButton>(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name << " is missing or not the secondary button";
            EXPECT_TRUE(button->isVisible()) << name;
        }
        // This looks at the whole window and not only at the named buttons, so one unpainted push
        // button anywhere on the current screen fails it.
        EXPECT_EQ(stockButtons(window.get()), QStringList());
    }

    // After "Clean now": whether the done page shows.
    bool waitForTheDonePage()
    {
        return LoopWait::until([this] {
            // The button may not exist until the page is built, so null counts as "not yet" and
            // the wait goes on.
            auto *button = inWindow("done.viewOverview");
            return button && button->isVisible();
        });
    }
};

// The colour distance of two colours, summed over the channels.
int distance(QColor a, QColor b)
{
    // The result runs from 0 to 765. For example, (250, 250, 250) and (248, 251, 246) are 2 + 1 +
    // 4 = 7 apart. Alpha is not counted, so tests of transparent corners read it separately.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The columns of `image`'s row `y` that differ from its first column (the background).
int paintedColumns(const QImage &image, int y)
{
    // Column 0 must be background, since it is the reference and can never be counted itself. The
    // limit of 6 skips faint differences, while a half-covered edge column in a clearly different
    // colour still counts as painted.
    int count = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (distance(image.pixelColor(x, y), image.pixelColor(0, y)) > 6)
            ++count;
    }
    return count;
}

} // namespace

TEST(SecondaryButton, SizeIsTheLabelPlusTheTokensPadding)
{
    // This test has no fixture to prepare the fonts. They are loaded before anything is measured,
    // so that the button and the expected size use the same faces.
    Style::loadFonts();
    struct Case {
        QString text;
        std::string_view symbol;
        SecondaryButton::Size size;
    };
    // An empty symbol means a text-only button. The list has each of the three sizes, one button
    // with a symbol and one label short enough to meet the minimum width.
    const Case cases[] = {
        {QStringLiteral("View Overview"), {}, SecondaryButton::Size::regular},
        {QStringLiteral("OK"), {}, SecondaryButton::Size::regular}, // held at the minimum width
        {QStringLiteral("Check again"), "arrow.clockwise", SecondaryButton::Size::regular},
        {QStringLiteral("Open Full Disk Access Settings\u2026"), {}, SecondaryButton::Size::small},
        {QStringLiteral("Cancel"), {}, SecondaryButton::Size::large},
    };
    for (const Case &c : cases) {
        SecondaryButton button(c.text, c.symbol, c.size);
        const bool small = c.size == SecondaryButton::Size::small;
        const TextStyle style = small ? TextStyle::caption : TextStyle::body;
        const QFontMetricsF metrics(Type::font(style, Weight::medium));
        const int side = Symbols::sizeForFont(Type::pixelSize(style));
        qreal label = metrics.horizontalAdvance(c.text);
        // The symbol and its gap are added to the unrounded text width, and the sum is rounded up
        // once. Rounding the parts separately could come out a pixel wider.
        if (!c.symbol.empty())
            label += side + Tokens::secondaryButtonSymbolGap;
        const bool large = c.size == SecondaryButton::Size::large;
        const int padH = small ? Tokens::secondaryButtonSmallPaddingH
                               : (large ? Tokens::buttonPaddingH : Tokens::secondaryButtonPaddingH);
        // The large size is as tall as a gradient button, its lip inside that.
        const int extraV = small ? 2 * Tokens::secondaryButtonSmallPaddingV + Tokens::secondaryButtonLip
                                 : (large ? 2 * Tokens::buttonPaddingV
                                          : 2 * Tokens::secondaryButtonPaddingV + Tokens::secondaryButtonLip);
        const int minWidth = small ? 0 : Tokens::secondaryButtonMinWidth;
        // The minimum applies to the whole width, padding included, and not to the label. A label
        // of 80.3 gives 81 + 2 * padH, unless the minimum is larger. The height starts from the
        // taller of text and symbol.
        const QSize expected(std::max(int(std::ceil(label)) + 2 * padH, minWidth),
                             int(std::ceil(std::max<qreal>(metrics.height(), c.symbol.empty() ? 0 : side))) + extraV);
        EXPECT_EQ(button.sizeHint(), expected) << c.text.toStdString();
        // A layout gives it exactly that.
        QWidget holder;
        auto *layout = new QVBoxLayout(&holder);
        layout->addWidget(&button);
        // The holder is far larger than a button needs, so a size policy that let the button
        // stretch would show up here.
        holder.resize(600, 200);
        holder.show();
        // The layout is applied at once, because the size is read before the event loop has run
        // again.
        layout->activate();
        EXPECT_EQ(button.size(), expected) << c.text.toStdString();
        // The button lives on the stack but the layout made it a child of `holder`, which is
        // destroyed first and deletes its children. It has to be taken back here, or it would be
        // destroyed twice.
        layout->removeWidget(&button);
        button.setParent(nullptr);
    }
    // These two checks do not use the formula above, so they still hold the minimum width and the
    // order of the sizes if that formula and the button change together.
    EXPECT_EQ(SecondaryButton(QStringLiteral("OK")).sizeHint().width(), Tokens::secondaryButtonMinWidth);
    EXPECT_LT(SecondaryButton(QStringLiteral("Allow"), {}, SecondaryButton::Size::small).sizeHint().height(),
              SecondaryButton(QStringLiteral("Allow")).sizeHint().height());
}

TEST_F(StandardControlsTest, WelcomeSettingsAndTheConfirmationUseTheSecondaryButton)
{
    // One window is taken through welcome, settings, overview, confirmation and done page, and
    // each step relies on the one before. The preference must be set before the window opens for
    // the welcome to appear.
    Preferences::set(Preferences::Key::welcomeSeen, false);
    found[Category::caches] = {item("cache:a", Category::caches, 2'000'000)};
    model->setCleanRunner(cleansEverything);
    openWindow();

    ASSERT_TRUE(LoopWait::until([this] { return inWindow("welcome.openFullDiskAccess") != nullptr; }));
    expectSecondary({"welcome.openFullDiskAccess"});
    // The type alone does not tell the sizes apart, so the small size is checked separately.
    EXPECT_EQ(inWindow<SecondaryButton>("welcome.openFullDiskAccess")->buttonSize(), SecondaryButton::Size::small);
    click("welcome.startScan");
    // The scan has to have run and no category may still be in progress. Then the welcome sheet
    // must be gone, so that the shortcut below reaches the window and not the sheet.
    ASSERT_TRUE(LoopWait::until([this] { return model->hasScanned() && model->scanning().empty(); }));
    ASSERT_TRUE(LoopWait::until([this] { return !sheets().isPresenting(); }));

    // The shortcut opens the settings. The next line looks for their button without waiting, so
    // the page has to be there when the key press returns.
    press(Qt::Key_Comma, Qt::ControlModifier);
    expectSecondary({"settings.updates.checkNow"});
    click("settings.tab.permissions");
    expectSecondary({"settings.permissions.checkAgain", "settings.permissions.fullDiskAccess"});

    model->setRoute(Category::overview);
    QApplication::processEvents();
    EXPECT_EQ(stockButtons(window.get()), QStringList());
    // The test selects nothing itself: the scanned item must already be selected after the scan,
    // or there would be nothing to confirm.
    ASSERT_FALSE(model->selection().empty());
    click("cleanBar.clean");
    ASSERT_TRUE(LoopWait::until([this] { return sheets().isPresenting(); }));
    expectSecondary({"confirm.cancel"});
    click("confirm.cleanNow");
    ASSERT_TRUE(waitForTheDonePage());
    expectSecondary({"done.viewOverview"});
}

TEST_F(StandardControlsTest, TabReachesCancelAndDrawsTheFocusRing)
{
    found[Category::caches] = {item("cache:a", Category::caches, 2'000'000)};
    openWindow();
    scanAndWait();
    click("cleanBar.clean");
    ASSERT_TRUE(LoopWait::until([this] { return sheets().isPresenting(); }));
    auto *cancel = inWindow<SecondaryButton>("confirm.cancel");
    ASSERT_NE(cancel, nullptr);
    // This grabs the button anew on each call, so the same lambda serves before and after the
    // focus moves. It reads one column in from the left at half height, clear of the rounded
    // corners, where the ring runs.
    const auto edge = [cancel] {
        const QImage image = cancel->grab().toImage();
        return image.pixelColor(1, image.height() / 2);
    };
    const QColor accent = Palette::accent(cancel->palette());
    // Without a ring the pixel must be more than 60 from the accent, with one less than 30. The
    // gap between the limits leaves room for antialiasing without letting one state pass for the
    // other.
    EXPECT_GT(distance(edge(), accent), 60) << "a ring before the keyboard moved the focus";

    // The bound turns a broken tab order into a failed assertion below instead of an endless loop.
    // The loop stops as soon as Cancel has the focus.
    for (int i = 0; i < 12 && QApplication::focusWidget() != cancel; ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), cancel);
    EXPECT_LT(distance(edge(), accent), 30);
    // Space presses the focused button.
    press(Qt::Key_Space);
    // The closed sheet shows that Space was taken as a click, and the idle model shows that it was
    // a click on Cancel and not on the button that starts the cleaning.
    EXPECT_TRUE(LoopWait::until([this] { return !sheets().isPresenting(); }));
    EXPECT_FALSE(model->isCleaning());
}

TEST_F(StandardControlsTest, BannersRowsAndSheetsBuildTheSecondaryButton)
{
    // These widgets are built directly, without opening the fixture's window, so their buttons are
    // looked up in the widget itself and not with `inWindow`.
    BlockedFoldersBanner banner(Category::largeFiles);
    for (const char *name : {"category.banner.allow", "category.banner.checkAgain"})
        EXPECT_NE(banner.findChild<SecondaryButton *>(name), nullptr) << name;

    FolderAccess blocked;
    blocked.name = "Desktop";
    blocked.url = home.root() / "Desktop";
    AccessRow row(blocked);
    EXPECT_NE(row.allowButton(), nullptr);
    EXPECT_EQ(stockButtons(&row), QStringList());

    UpdateCheckOutcome outcome;
    outcome.kind = UpdateCheckOutcome::Kind::found;
    outcome.title = QStringLiteral("Sorvane 2.0 is available");
    outcome.page = QUrl(QStringLiteral("https://example.org/download"));
    UpdateCheckSheet update(outcome);
    EXPECT_NE(update.findChild<SecondaryButton *>("updateCheck.later"), nullptr);

    MapNode node;
    node.name = "old";
    node.url = home.root() / "old";
    node.isDirectory = true;
    TrashSheet trash(node);
    auto *cancel = trash.findChild<SecondaryButton *>("spaceMap.trash.cancel");
    ASSERT_NE(cancel, nullptr);
    // Return cancels there, and the button shows it.
    EXPECT_EQ(trash.defaultButton(), cancel);
    EXPECT_TRUE(cancel->isDefault());
}

TEST_F(StandardControlsTest, ScrollBarsHaveNoArrowsAndWidenUnderThePointer)
{
    QWidget holder;
    auto *area = new QScrollArea(&holder);
    auto *content = new QWidget;
    // The content is 2000 high in a view of 300, which forces a vertical bar with a range of 2000
    // - 300 = 1700 and a page step of 300. Its width of 150 leaves space for that bar within 200,
    // so no horizontal bar appears to shorten it.
    content->setFixedSize(150, 2000);
    area->setWidget(content);
    area->setFrameShape(QFrame::NoFrame);
    area->setGeometry(0, 0, 200, 300);
    holder.resize(200, 300);
    holder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
    QScrollBar *bar = area->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->width(), Tokens::scrollBarExtent);

    // The option is filled by hand because the scroll bar's own initStyleOption is protected. The
    // style works out the parts from these values, so they have to be the bar's real ones.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.pageStep = bar->pageStep();
    option.sliderPosition = bar->sliderPosition();
    for (QStyle::SubControl arrow : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine})
        EXPECT_TRUE(bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar).isEmpty());
    // A groove as large as the bar means that no space is kept back at the ends for arrows.
    EXPECT_EQ(bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar),
              bar->rect());

    // Where an arrow would be, a click turns a page, not a line.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 2));
    // A page step of 300 makes the limit 150, far more than a single line step would move. Half a
    // page is enough to tell the two apart without tying the test to the exact distance.
    EXPECT_GE(bar->value(), bar->pageStep() / 2);
    // The handle goes back to the top, where the row measured below crosses it.
    bar->setValue(0);

    // The handle: thin at rest, wide under the pointer, thin again after.
    const int y = 30; // inside the handle at the top
    // With 300 of 2000 visible, the handle's share of a 300 pixel bar is about 45 pixels, so at
    // value 0 row 30 cuts through it. The painted columns of that row are then the handle's width.
    const int thin = paintedColumns(bar->grab().toImage(), y);
    EXPECT_EQ(thin, int(Tokens::scrollHandleWidth));
    QTest::mouseMove(bar, QPoint(bar->width() / 2, y));
    // The bar learns of the pointer only through events. Grabbing before it knows would measure
    // the resting handle again.
    ASSERT_TRUE(LoopWait::until([bar] { return bar->underMouse(); }));
    QApplication::processEvents();
    EXPECT_EQ(paintedColumns(bar->grab().toImage(), y), int(Tokens::scrollHandleHoverWidth));
    // This point lies over the content, so the pointer leaves the bar and the width must return to
    // the value measured at rest.
    QTest::mouseMove(&holder, QPoint(20, 20));
    QApplication::processEvents();
    EXPECT_EQ(paintedColumns(bar->grab().toImage(), y), thin);
}

TEST_F(StandardControlsTest, EveryScrollBarOfTheWindowIsTheThinOne)
{
    found[Category::caches] = {item("cache:a", Category::caches, 2'000'000)};
    openWindow();
    scanAndWait();
    // The smallest size gives the pages the best chance to overflow and show their scroll bars.
    window->resize(window->minimumSize());
    int seen = 0;
    for (Category route : {Category::overview, Category::caches, Category::settings, Category::spaceMap}) {
        model->setRoute(route);
        QApplication::processEvents();
        // The search also returns bars that are not on screen, such as those that have nothing to
        // scroll. Only visible ones are measured and counted.
        for (QScrollBar *bar : window->findChildren<QScrollBar *>()) {
            if (!bar->isVisible())
                continue;
            // The extent is the thickness across the scrolling direction: the width of a vertical
            // bar, the height of a horizontal one.
            const int across = bar->orientation() == Qt::Vertical ? bar->width() : bar->height();
            EXPECT_EQ(across, Tokens::scrollBarExtent) << bar->parentWidget()->objectName().toStdString();
            ++seen;
        }
    }
    // Without this count the test would pass with nothing checked if no page had a visible bar.
    EXPECT_GT(seen, 0) << "no page of the smallest window scrolled";
}

TEST_F(StandardControlsTest, TheToolbarsRescanShowsARoundedTintOnlyUnderThePointer)
{
    openWindow();
    auto *rescan = inWindow<QToolButton>(QStringLiteral("toolbar.rescan"));
    ASSERT_NE(rescan, nullptr);
    // At rest: no panel, so the middle row's ends show what is behind, as the corner does.
    const QImage rest = rescan->grab().toImage();
    // The rounded tint leaves the corner pixel uncovered, so it can serve as the background colour
    // both at rest and under the pointer.
    const QColor background = rest.pixelColor(0, 0);
    const int y = rest.height() / 2;
    EXPECT_LT(distance(rest.pixelColor(1, y), background), 6);
    EXPECT_LT(distance(rest.pixelColor(rest.width() - 2, y), background), 6);

    // Under the pointer: one flat tint out to the edges (no bevel, border or gradient), with
    // rounded corners.
    QTest::mouseMove(rescan, rescan->rect().center());
    ASSERT_TRUE(LoopWait::until([rescan] { return rescan->underMouse(); }));
    QApplication::processEvents();
    const QImage hovered = rescan->grab().toImage();
    const QColor tint = hovered.pixelColor(1, y);
    // The tint has to differ from the background by more than 6, while the other points may differ
    // from it by less than 4. A border, bevel or gradient would push at least one of them over
    // that.
    EXPECT_GT(distance(tint, background), 6);
    for (const QPoint at : {QPoint(hovered.width() - 2, y), QPoint(hovered.width() / 2, 1),
                            QPoint(hovered.width() / 2, hovered.height() - 2), QPoint(0, y)})
        EXPECT_LT(distance(hovered.pixelColor(at), tint), 4) << at.x() << "," << at.y();
    // The pixel at the left edge halfway down is tinted while the one in the corner is not, which
    // together prove the rounding.
    EXPECT_LT(distance(hovered.pixelColor(0, 0), background), 6);
}

TEST_F(StandardControlsTest, TheLargeFileDropDownIsDrawnAsTheSecondaryField)
{
    LargeFileRow row;
    row.resize(400, 40);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    auto *picker = row.findChild<QComboBox *>(QStringLiteral("settings.largeFileMB"));
    ASSERT_NE(picker, nullptr);
    const QImage image = picker->grab().toImage();
    const QColor corner = image.pixelColor(0, 0);
    // A flat face, as the secondary button's (Fusion's has a gradient from top to bottom),
    // with rounded corners and a border around it.
    const int x = 4;
    // Column 4 is inside the border and left of the text. Rows 3 and height - 4 mirror each other
    // near the top and bottom, so a vertical gradient would move at least one of them away from
    // the middle.
    const QColor face = image.pixelColor(x, image.height() / 2);
    EXPECT_LT(distance(image.pixelColor(x, 3), face), 4);
    EXPECT_LT(distance(image.pixelColor(x, image.height() - 4), face), 4);
    EXPECT_NE(corner, face);
}

// The two buttons of a footer, side by side: one height, one top.
void expectOneHeight(const QWidget *secondary, const QWidget *gradient, const char *what)
{
    // A null pointer ends only this helper, so the calling test goes on to its other footers.
    // `what` names the footer in the message.
    ASSERT_NE(secondary, nullptr) << what;
    ASSERT_NE(gradient, nullptr) << what;
    EXPECT_EQ(secondary->height(), gradient->height()) << what;
    // Global positions are compared because the two buttons need not have the same parent, and
    // equal local positions would then prove nothing.
    EXPECT_EQ(secondary->mapToGlobal(QPoint()).y(), gradient->mapToGlobal(QPoint()).y()) << what;
}

TEST_F(StandardControlsTest, EverySheetFooterStandsItsButtonsAtOneHeight)
{
    found[Category::caches] = {item("cache:a", Category::caches, 2'000'000)};
    model->setCleanRunner(cleansEverything);
    openWindow();
    scanAndWait();
    click("cleanBar.clean");
    ASSERT_TRUE(LoopWait::until([this] { return sheets().isPresenting(); }));
    expectOneHeight(inWindow("confirm.cancel"), inWindow("confirm.cleanNow"), "Cancel / Clean now");
    click("confirm.cleanNow");
    ASSERT_TRUE(waitForTheDonePage());
    expectOneHeight(inWindow("done.viewOverview"), inWindow("done.done"), "View Overview / Done");

    UpdateCheckOutcome outcome;
    outcome.kind = UpdateCheckOutcome::Kind::found;
    outcome.title = QStringLiteral("Sorvane 2.0 is available");
    outcome.page = QUrl(QStringLiteral("https://example.org/download"));
    UpdateCheckSheet update(outcome);
    // No host sizes a sheet that is shown on its own. It gets its own width and the height it asks
    // for before it is shown, so that the footer is laid out as intended.
    update.resize(update.sheetWidth(), update.sizeHint().height());
    update.show();
    // The gradient button is looked up by type alone, so the first one found in the sheet is
    // compared. A second gradient button in there could change which one that is.
    expectOneHeight(update.findChild<SecondaryButton *>("updateCheck.later"), update.findChild<GradientButton *>(),
                    "Later / Open Download Page");

    MapNode node;
    node.name = "old";
    node.url = home.root() / "old";
    node.isDirectory = true;
    TrashSheet trash(node);
    trash.resize(trash.sheetWidth(), trash.sizeHint().height());
    trash.show();
    expectOneHeight(trash.findChild<SecondaryButton *>("spaceMap.trash.cancel"), trash.findChild<GradientButton *>(),
                    "Cancel / Move to Trash");
}

TEST_F(StandardControlsTest, TheWelcomeAtTheSmallestWindowIsRoundAtTheTopAndKeepsItsScrollBarInside)
{
    Preferences::set(Preferences::Key::welcomeSeen, false);
    openWindow();
    // The window shrinks after the welcome has appeared, so the sheet has to adapt while it is
    // open and its content no longer fits.
    window->resize(window->minimumSize());
    QApplication::processEvents();
    Sheet *welcome = sheets().current();
    ASSERT_NE(welcome, nullptr);
    auto *scroll = welcome->findChild<QScrollArea *>(QStringLiteral("welcome.scroll"));
    ASSERT_NE(scroll, nullptr);
    QScrollBar *bar = scroll->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible()) << "the welcome fits the smallest window: nothing to look at";

    // The corners show the dimmed window and the shadow, not the panel's fill.
    const QImage shot = window->grab().toImage();
    // The window is grabbed and not the sheet, because the corners show what lies behind it. The
    // panel's rectangle is therefore mapped to window coordinates, which match the image's pixels
    // at a device pixel ratio of 1.
    const QRect panel(welcome->mapTo(window.get(), QPoint()), welcome->size());
    // The fill is read in the middle of the width and 3 pixels down, away from the corners and
    // past the top edge.
    const QColor fill = shot.pixelColor(panel.center().x(), panel.top() + 3);
    EXPECT_GT(distance(shot.pixelColor(panel.left() + 1, panel.top() + 1), fill), 12);
    EXPECT_GT(distance(shot.pixelColor(panel.right() - 1, panel.top() + 1), fill), 12);

    // The handle, at the top and widened under the pointer, lies inside the rounded panel.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.pageStep = bar->pageStep();
    // At the minimum the handle sits highest, which is where it comes closest to the rounded
    // corner.
    option.sliderPosition = bar->minimum();
    // The style answers in the bar's own coordinates. The rectangle is moved to the sheet's, in
    // which the rounded shape below is built.
    const QRect slider = bar->style()
                             ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
                             .translated(bar->mapTo(welcome, QPoint()));
    QPainterPath shape;
    // Insetting the outline by one pixel and taking one off the radius keeps the inner curve
    // parallel to the panel's, so the handle has to stay a pixel clear of the edge.
    shape.addRoundedRect(QRectF(welcome->rect()).adjusted(1, 1, -1, -1), Tokens::sheetRadius - 1,
                         Tokens::sheetRadius - 1);
    EXPECT_TRUE(shape.contains(SorvaneStyle::handleRect(slider, Qt::Vertical, 1.0)));
}

TEST_F(StandardControlsTest, TheSettingsScrollBarLiesAtTheWindowsEdgeAndTheColumnStaysCentred)
{
    openWindow();
    model->setRoute(Category::settings);
    QApplication::processEvents();
    // The large window leaves free space on both sides of the column; the smallest one tests the
    // tight case.
    for (const QSize size : {QSize(1180, 760), window->minimumSize()}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        QApplication::processEvents();
        auto *form = window->findChild<SettingsForm *>();
        ASSERT_NE(form, nullptr);
        QScrollBar *bar = form->verticalScrollBar();
        ASSERT_TRUE(bar->isVisible());
        const QRect barInWindow(bar->mapTo(window.get(), QPoint()), bar->size());
        // QRect::right() is left + width - 1, so a bar flush with the edge of a window 1180 wide
        // ends at 1179.
        EXPECT_EQ(barInWindow.right(), window->width() - 1);

        auto *group = form->findChild<FormGroup *>();
        ASSERT_NE(group, nullptr);
        const QRect column(group->mapTo(window.get(), QPoint()), group->size());
        EXPECT_LT(column.right(), barInWindow.left());
        auto *page = window->findChild<SettingsView *>();
        ASSERT_NE(page, nullptr);
        // The column can have its full width only if the page also has room for a bar's extent on
        // each side. On a narrower page just the order of column and bar is checked.
        if (page->width() >= form->columnWidth() + 2 * Tokens::scrollBarExtent) {
            // Less the form's padding of 20 on each side.
            EXPECT_EQ(column.width(), form->columnWidth() - 40);
            // Integer rectangles round their centre, so even and odd widths can differ by a pixel.
            EXPECT_NEAR(column.center().x(), page->mapTo(window.get(), page->rect().center()).x(), 1);
        }
        // The wheel scrolls the form beside the column too, as on the Overview.
        bar->setValue(0);
        const QPoint beside(column.left() - 10, column.center().y());
        // The deepest widget at that point must belong to the form. If it did not, a real wheel
        // turn there would go elsewhere, although the event sent below would still scroll.
        QWidget *under = window->childAt(beside);
        ASSERT_NE(under, nullptr);
        ASSERT_TRUE(form->isAncestorOf(under)) << under->metaObject()->className();
        // A wheel event sent (not spontaneous) stays with its receiver: hand it to the viewport.
        const QPoint local = form->viewport()->mapFrom(window.get(), beside);
        // An angle delta of -120 is one notch downwards. The value starts at 0 on each pass, so
        // any rise comes from this event.
        QWheelEvent wheel(QPointF(local), QPointF(form->viewport()->mapToGlobal(local)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->viewport(), &wheel);
        EXPECT_GT(bar->value(), 0);
    }
}

// Tabbed to its last control, every tab's form shows the page padding under its last card, at
// both window sizes: it does not end flush with the window's bottom edge.
TEST_F(StandardControlsTest, EverySettingsTabTabbedToItsEndShowsThePagePaddingUnderItsLastCard)
{
    openWindow();
    model->setRoute(Category::settings);
    QApplication::processEvents();
    for (const QSize size : {window->minimumSize(), QSize(1180, 760)}) {
        window->resize(size);
        QApplication::processEvents();
        for (const char *tab : {"settings.tab.general", "settings.tab.cleaning", "settings.tab.folders"}) {
            SCOPED_TRACE(std::string(tab) + " at " + std::to_string(size.width()));
            click(QString::fromLatin1(tab));
            // The form is looked up again for each tab, so the test does not rely on the same form
            // object being kept.
            auto *form = window->findChild<SettingsForm *>();
            ASSERT_NE(form, nullptr);
            form->verticalScrollBar()->setValue(0);
            // The lowest control of the form, reached by Tab.
            QWidget *last = nullptr;
            // This finds the focusable control with the lowest bottom edge. Positions are taken in
            // the content widget and not in the viewport, so scrolling does not affect them. With
            // bottoms at 120, 480 and 480 the first control at 480 is kept.
            for (QWidget *stop : form->widget()->findChildren<QWidget *>()) {
                if (stop->isVisible() && stop->isEnabled() && (stop->focusPolicy() & Qt::TabFocus) &&
                    (!last || stop->mapTo(form->widget(), QPoint(0, stop->height())).y() >
                                  last->mapTo(form->widget(), QPoint(0, last->height())).y()))
                    last = stop;
            }
            ASSERT_NE(last, nullptr);
            // Only the keyboard moves the form here: the scrolling under test is what follows the
            // focus. The bound of 80 makes an unreachable control fail below instead of looping
            // forever.
            for (int i = 0; i < 80 && QApplication::focusWidget() != last; ++i)
                press(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), last);
            // The -1 remains if no group is visible, and the assertion after the loop then fails
            // instead of measuring a gap that means nothing.
            int lastBottom = -1;
            for (const FormGroup *group : form->findChildren<FormGroup *>()) {
                if (group->isVisible())
                    lastBottom = std::max(lastBottom, group->mapTo(form->viewport(), QPoint(0, group->height())).y());
            }
            ASSERT_GE(lastBottom, 0);
            // The cards were mapped to the viewport, so the scroll position is included. In a
            // viewport 600 high with the last card ending at 570 the gap is 30, which must be at
            // least the page padding.
            EXPECT_GE(form->viewport()->height() - lastBottom, Tokens::pagePadding);
        }
    }
}

// In the smallest window the hero's tiles share the row so that each shows its lines whole:
// "After Smart Clean" and its gain beside the shorter labels of the other two.
TEST_F(StandardControlsTest, TheHeroTilesShowTheirLinesWholeInTheSmallestWindow)
{
    // The sizes are large so that the tiles have long figures to fit, and the second item is
    // marked for review.
    found[Category::caches] = {item("cache:a", Category::caches, 18'360'000'000),
                               item("cache:b", Category::caches, 2'000'000'000, Safety::review)};
    openWindow();
    window->resize(window->minimumSize());
    scanAndWait();
    model->setRoute(Category::overview);
    QApplication::processEvents();
    for (const char *name : {"overview.tile.freeNow", "overview.tile.afterSmartClean", "overview.tile.foundToReview"}) {
        QWidget *tile = inWindow(QString::fromLatin1(name));
        ASSERT_NE(tile, nullptr) << name;
        // The size hint is the width a tile asks for to show its lines. Anything narrower means
        // that the row took space from it.
        EXPECT_GE(tile->width(), tile->sizeHint().width()) << name;
    }
}

namespace {

// `over` laid at `opacity` on the opaque `under`.
QColor blended(const QColor &under, const QColor &over, qreal opacity)
{
    // Each channel moves from `a` towards `b`: 255 and 55 at 0.2 give 255 - 40 = 215. An opacity
    // of 0 returns the lower colour and 1 the upper one.
    const auto mix = [opacity](int a, int b) { return int(std::lround(a + (b - a) * opacity)); };
    return QColor(mix(under.red(), over.red()), mix(under.green(), over.green()), mix(under.blue(), over.blue()));
}

// The tooltip window Qt shows, if any.
QWidget *shownToolTip()
{
    // Qt's tooltip label is a private class, so it can be recognised only by its class name. The
    // visibility check passes over one that is hidden but still exists.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible())
            return top;
    }
    return nullptr;
}

} // namespace

TEST_F(StandardControlsTest, DropDownListsMenusAndTooltipsAreRoundedCardsInBothAppearances)
{
    for (const char *appearance : {"light", "dark"}) {
        SCOPED_TRACE(appearance);
        // Changing the preference updates the application's palette, so every expected colour
        // below is read after it, within the loop.
        Preferences::set(Preferences::Key::appearance, std::string(appearance));
        QApplication::processEvents();
        const QPalette palette = QApplication::palette();
        const QColor card = Palette::controlBackground(palette);
        // The tint is translucent, so the expected pixel is its blend with the card. The plain
        // accent colour is kept as well, to show that the stock highlight is not what is drawn.
        const QColor highlight = blended(card, Tokens::accentStart, Tokens::popupHighlightOpacity);
        const QColor stockHighlight = Palette::accent(palette);

        // The "large from" drop-down: its list opens on the field as a rounded card, the chosen
        // size on the brand tint.
        LargeFileRow row;
        QComboBox *combo = nullptr;
        QWidget *list = nullptr;
        ASSERT_NO_FATAL_FAILURE(openLargeFromList(row, combo, list));
        EXPECT_TRUE(list->testAttribute(Qt::WA_TranslucentBackground));
        // The room is the transparent margin between the popup window's edge and its card.
        const int room = list->contentsRect().left();
        EXPECT_GT(room, 0);
        // It is the card and not the window that lines up with the field, so the window itself
        // starts that much further left.
        EXPECT_EQ(list->mapToGlobal(QPoint(room, 0)).x(), combo->mapToGlobal(QPoint()).x());
        const QImage listImage = list->grab().toImage();
        EXPECT_EQ(listImage.pixelColor(0, 0).alpha(), 0);
        // The rounding covers the card's corner pixel only in part or not at all. In a square card
        // it would be opaque, with an alpha of 255.
        EXPECT_LT(listImage.pixelColor(room, room).alpha(), 200) << "a square corner";
        // The view gives the row's rectangle in its viewport's coordinates. It is mapped to the
        // popup window, because that is what was grabbed.
        const QRect current = combo->view()
                                  ->visualRect(combo->view()->currentIndex())
                                  .translated(combo->view()->viewport()->mapTo(list, QPoint()));
        ASSERT_FALSE(current.isEmpty());
        EXPECT_LT(distance(listImage.pixelColor(room + 2, current.center().y()), card), 6);
        // The highlight is inset from the row's edge by the popup padding. Two pixels more reach
        // the flat tint, while the pixel tested before lies in the card beside it.
        const QColor chosen = listImage.pixelColor(current.left() + Tokens::popupPadding + 2, current.center().y());
        EXPECT_LT(distance(chosen, highlight), 8);
        EXPECT_GT(distance(chosen, stockHighlight), 60);
        combo->hidePopup();

        // A context menu: its card starts at the pointer, the hovered item on the brand tint.
        QMenu menu;
        QAction *reveal = menu.addAction(QStringLiteral("Reveal in File Manager"));
        menu.addSeparator();
        menu.addAction(QStringLiteral("Copy Path"));
        const QPoint at(300, 200);
        menu.popup(at);
        ASSERT_TRUE(LoopWait::until([&menu] { return menu.isVisible(); }));
        EXPECT_TRUE(menu.testAttribute(Qt::WA_TranslucentBackground));
        // The style's panel width is one pixel more than the transparent room, so a metric of 9
        // would mean a room of 8.
        const int menuRoom = menu.style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, &menu) - 1;
        EXPECT_GT(menuRoom, 0);
        // The menu window is shifted up and left by the room, so that the visible card starts at
        // the requested point. With a room of 8 and (300, 200) the window would be at (292, 192).
        EXPECT_EQ(menu.geometry().topLeft() + QPoint(menuRoom, menuRoom), at);
        // Making the item active highlights it without moving the pointer.
        menu.setActiveAction(reveal);
        QApplication::processEvents();
        const QImage menuImage = menu.grab().toImage();
        EXPECT_EQ(menuImage.pixelColor(0, 0).alpha(), 0);
        EXPECT_LT(menuImage.pixelColor(menuRoom, menuRoom).alpha(), 200) << "a square corner";
        const QRect item = menu.actionGeometry(reveal);
        EXPECT_LT(distance(menuImage.pixelColor(item.left() + 3, item.center().y()), highlight), 8);
        EXPECT_LT(distance(menuImage.pixelColor(menuRoom + 2, item.center().y()), card), 6);
        menu.close();

        // A tooltip: the caption style on a rounded card.
        QToolTip::showText(row.mapToGlobal(QPoint(20, 20)), QStringLiteral("Review these items in Caches"), &row);
        ASSERT_TRUE(LoopWait::until([] { return shownToolTip() != nullptr; }));
        QWidget *tip = shownToolTip();
        EXPECT_TRUE(tip->testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_EQ(tip->font().pixelSize(), Type::font(TextStyle::caption).pixelSize());
        const QImage tipImage = tip->grab().toImage();
        EXPECT_EQ(tipImage.pixelColor(0, 0).alpha(), 0);
        // The tooltip's frame width contains the room and the vertical padding, less one pixel.
        // Solved for the room, a metric of 11 and a padding of 4 would give 11 + 1 - 4 = 8.
        const int tipRoom =
            tip->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, tip) + 1 - Tokens::toolTipPaddingV;
        EXPECT_LT(distance(tipImage.pixelColor(tipRoom + 2, tip->height() / 2), card), 6);
        QToolTip::hideText();
        QApplication::processEvents();
    }
}

TEST_F(StandardControlsTest, WithoutACompositorTheDropDownListIsCutToACardWithTheMenusBorder)
{
    // An X11 desktop without a compositing manager: popups are cut to their rounded shape.
    Style::install({.followDesktopScheme = false, .translucentPopups = false});
    for (const char *appearance : {"light", "dark"}) {
        SCOPED_TRACE(appearance);
        Preferences::set(Preferences::Key::appearance, std::string(appearance));
        QApplication::processEvents();
        const QColor card = Palette::controlBackground(QApplication::palette());

        LargeFileRow row;
        QComboBox *combo = nullptr;
        QWidget *list = nullptr;
        ASSERT_NO_FATAL_FAILURE(openLargeFromList(row, combo, list));
        // Without translucency there is no transparent margin, and a mask gives the popup its
        // shape. The edge pixels read below are the card's border only because the card fills the
        // window.
        ASSERT_FALSE(list->testAttribute(Qt::WA_TranslucentBackground));
        ASSERT_FALSE(list->mask().isEmpty());
        const QImage listImage = list->grab().toImage();

        // The menu serves as the reference: its border colour is sampled and the list has to match
        // it.
        QMenu menu;
        menu.addAction(QStringLiteral("Reveal in File Manager"));
        menu.addAction(QStringLiteral("Copy Path"));
        menu.popup(QPoint(300, 200));
        ASSERT_TRUE(LoopWait::until([&menu] { return menu.isVisible(); }));
        ASSERT_FALSE(menu.mask().isEmpty());
        const QImage menuImage = menu.grab().toImage();
        menu.close();
        combo->hidePopup();

        // Along each edge, halfway: the border of the menu's card, and the card's fill inside it.
        const int midY = listImage.height() / 2;
        const int midX = listImage.width() / 2;
        // Halfway along an edge the pixel is clear of the corners that the mask cuts off.
        const QColor menuEdge = menuImage.pixelColor(0, menuImage.height() / 2);
        EXPECT_GT(distance(menuEdge, card), 12) << "the menu has a border";
        for (const QPoint edge : {QPoint(0, midY), QPoint(listImage.width() - 1, midY), QPoint(midX, 0),
                                  QPoint(midX, listImage.height() - 1)})
            EXPECT_LT(distance(listImage.pixelColor(edge), menuEdge), 6) << edge.x() << "," << edge.y();
        EXPECT_LT(distance(listImage.pixelColor(3, midY), card), 6);
    }
    // The style applies to the whole application, so translucent popups are switched back on.
    Style::install({.followDesktopScheme = false, .translucentPopups = true});
}

TEST_F(StandardControlsTest, AnOpenMenuBarTitleIsOnTheMenusRoundedBrandTint)
{
    for (const char *appearance : {"light", "dark"}) {
        SCOPED_TRACE(appearance);
        Preferences::set(Preferences::Key::appearance, std::string(appearance));
        // Each appearance gets a window of its own, opened after the preference is set and closed
        // at the end of the pass.
        openWindow();
        const QPalette palette = QApplication::palette();
        const QColor background = Palette::windowBackground(palette);
        QMenuBar *bar = window->menuBar();
        QAction *file = bar->actions().front();
        // Activating the title opens its menu, and the title is drawn as open only while that menu
        // is up. The bar is therefore grabbed before the menu is closed.
        bar->setActiveAction(file);
        ASSERT_TRUE(LoopWait::until([file] { return file->menu()->isVisible(); }));
        const QImage image = bar->grab().toImage();
        const QRect title = bar->actionGeometry(file);
        file->menu()->close();

        // Beside the text, halfway down: the tint the menus' items have under the pointer.
        const QColor tint = image.pixelColor(title.left() + 2, title.center().y());
        // The tint lies on the bar, so it is blended with the window's background and not with the
        // card's colour as in the menus.
        EXPECT_LT(distance(tint, blended(background, Tokens::accentStart, Tokens::popupHighlightOpacity)), 10);
        EXPECT_GT(distance(tint, Palette::accent(palette)), 60) << "the stock saturated highlight";
        // Rounded and inside the bar: its corners and the bar's edge stay the window's colour.
        for (const QPoint corner : {title.topLeft(), title.topRight(), title.bottomLeft(), title.bottomRight()})
            EXPECT_LT(distance(image.pixelColor(corner), background), 6) << corner.x() << "," << corner.y();
        closeWindows();
    }
}
