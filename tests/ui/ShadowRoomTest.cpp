/*
 * Lays out the real window and a few separately shown widgets, then compares the positions and
 * sizes of icons, marks and buttons with the design's numbers. A shadow is a ShadowUnderlay widget
 * of its own, so a piece's geometry leaves it out; the tests find it by where it lies. The first
 * test collects pointers page by page, since changing the route hides what was on screen before,
 * and ends with a table of distances. The second presents two sheets through the window's sheet
 * host with motion on, and reads the pixels under their buttons.
 */
#include "core/model/Access.h"
#include "support/WindowFixture.h"
#include "ui/components/BrandMark.h"
#include "ui/components/Card.h"
#include "ui/components/GradientButton.h"
#include "ui/components/GradientIcon.h"
#include "ui/components/ShadowUnderlay.h"
#include "ui/components/TextLabel.h"
#include "ui/pages/category/CategoryStateView.h"
#include "ui/pages/category/CategoryView.h"
#include "ui/pages/overview/AccessBanner.h"
#include "ui/sheets/FolderAccessExplanation.h"
#include "ui/sheets/WelcomeSheet.h"
#include "ui/sheets/confirm/ConfirmPage.h"
#include "ui/spacemap/TrashSheet.h"
#include "ui/style/Motion.h"
#include "ui/style/Palette.h"
#include "ui/style/Style.h"
#include "ui/window/BrandHeader.h"
#include "ui/window/CleanBar.h"
#include "ui/window/SettingsRow.h"
#include "ui/window/SidebarRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <utility>

namespace {

// Where `widget` lies in `ancestor`.
QRect rectIn(const QWidget *widget, const QWidget *ancestor)
{
    // mapTo needs `ancestor` to be a parent of `widget`, direct or further up, or the widget
    // itself.
    return {widget->mapTo(ancestor, QPoint(0, 0)), widget->size()};
}

// The shadow that belongs to `piece`: the underlay lying around it, wherever it lives.
ShadowUnderlay *shadowOf(const QWidget *piece)
{
    // Nothing links an underlay to its piece here, so the whole window is searched and geometry
    // decides.
    for (ShadowUnderlay *underlay : piece->window()->findChildren<ShadowUnderlay *>()) {
        // The piece's rectangle is grown by the underlay's own reach. With a reach of 10 on all
        // sides, a 34 by 34 icon at (16, 16) needs an underlay at (6, 6) measuring 54 by 54.
        const QRect around = rectIn(piece, piece->window()).marginsAdded(underlay->reach());
        // The match is exact: an underlay left behind by one pixel after a move or resize counts
        // as no shadow, and so does a hidden one.
        if (underlay->isVisibleTo(piece->window()) && rectIn(underlay, piece->window()) == around)
            return underlay;
    }
    return nullptr;
}

// A widget shown on its own, laid out at `size`.
template <typename T>
std::unique_ptr<T> shown(std::unique_ptr<T> widget, QSize size)
{
    widget->resize(size);
    widget->show();
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
    // function has to return the widget.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
    // Lets posted layout requests run, so that callers measure settled geometry.
    QApplication::processEvents();
    return widget;
}

class ShadowRoomTest : public WindowFixture {
protected:
    void SetUp() override
    {
        // The fixture comes first, then the fonts, both before a test body builds widgets: text
        // metrics feed the layouts being measured.
        WindowFixture::SetUp();
        Style::loadFonts();
    }
};

} // namespace

// Every piece with a shadow is laid out at the size it is seen at, so the distances the design
// gives are the distances on screen: measured on the real widgets, each against its design.
TEST_F(ShadowRoomTest, LayoutsMeasureFromThePiecesNotFromTheirShadows)
{
    // The one item this test adds is under caches; the icloud page chosen further down has to come
    // up empty.
    found[Category::caches] = {item("a", Category::caches, 2'000'000'000)};
    openWindow();
    window->resize(1180, 760);
    scanAndWait();
    QApplication::processEvents();

    auto *brand = window->findChild<BrandHeader *>();
    ASSERT_NE(brand, nullptr);
    auto *mark = brand->findChild<BrandMark *>();
    auto *row = find<SidebarRow>("sidebar.caches");
    auto *rowIcon = row->findChild<GradientIcon *>();
    auto *settings = find<SettingsRow>("sidebar.settings");
    auto *settingsIcon = settings->findChild<GradientIcon *>();
    auto *bar = find<CleanBar>("cleanBar");
    QWidget *clean = find("cleanBar.clean");
    ASSERT_TRUE(mark && rowIcon && settingsIcon && bar && clean);

    // The Overview goes when another page is chosen: measured first.
    QWidget *safeCard = find("overview.safety.safe");
    ASSERT_NE(safeCard, nullptr);
    auto *safeIcon = safeCard->findChild<GradientIcon *>();
    ASSERT_NE(safeIcon, nullptr);
    // Kept as a value, so the table can use it after the Overview has gone.
    const QRect safeIconInCard = rectIn(safeIcon, safeCard);
    // Checked here, since a hidden underlay does not match later; that is why this icon is absent
    // from the closing list of pieces.
    EXPECT_NE(shadowOf(safeIcon), nullptr);

    model->setRoute(Category::icloud);
    QApplication::processEvents();
    CategoryStateView *empty = nullptr;
    // There can be several category pages in the window; the visible one belongs to the route just
    // set.
    for (auto *page : window->findChildren<CategoryView *>()) {
        if (page->isVisible())
            empty = page->emptyView();
    }
    ASSERT_TRUE(empty && empty->isVisible());
    auto *emptyIcon = empty->findChild<GradientIcon *>();
    QLabel *emptyTitle = nullptr;
    // The title is recognised by its text, so rewording it means changing this string too.
    for (auto *label : empty->findChildren<QLabel *>()) {
        if (label->text() == QStringLiteral("Nothing to clean here"))
            emptyTitle = label;
    }
    ASSERT_TRUE(emptyIcon && emptyTitle);

    // These widgets are windows of their own, so shadowOf searches inside them and not in the main
    // window. They must live until the last check, which still uses their children.
    auto banner = shown(std::make_unique<AccessBanner>(*model), {800, 240});
    auto *lock = banner->findChild<GradientIcon *>();
    auto confirm = shown(std::make_unique<ConfirmPage>(*model, false), {512, 700});
    auto *sparkles = confirm->findChild<GradientIcon *>();
    auto *confirmTitle = confirm->findChild<TextLabel *>(QStringLiteral("confirm.title"));
    auto welcome = shown(std::make_unique<WelcomeSheet>(*model), {560, 1400});
    auto *welcomeMark = welcome->findChild<BrandMark *>();
    // The table takes points[0] to points[2] as running from top to bottom, in the order
    // findChildren returns them. The size check below guards that indexing.
    const auto points = welcome->findChildren<GradientIcon *>();
    ASSERT_TRUE(lock && sparkles && confirmTitle && welcomeMark && points.size() == 3);
    QLabel *welcomeSubtitle = nullptr;
    for (auto *label : welcome->findChildren<QLabel *>()) {
        if (label->text().startsWith(QStringLiteral("Find and clear")))
            welcomeSubtitle = label;
    }
    ASSERT_NE(welcomeSubtitle, nullptr);
    auto *start = welcome->findChild<GradientButton *>(QStringLiteral("welcome.startScan"));
    ASSERT_NE(start, nullptr);

    const QRect capsule = rectIn(clean, bar);
    // QRect's bottom() and right() name the last pixel inside, hence the extra 1 taken off in the
    // gaps. A capsule 40 high at top 12 has bottom() 51, and in a bar 64 high that leaves 64 - 51
    // - 1 = 12. Gaps between welcome points start from the icon's parent widget, not from the
    // icon.
    const struct {
        const char *what;
        int measured;
        int designed;
    } distances[] = {
        {"brand header height", brand->height(), 52},
        {"brand mark from the header's left", rectIn(mark, brand).left(), 16},
        {"brand mark from the header's top", rectIn(mark, brand).top(), 4},
        {"brand mark's side", mark->width(), 38},
        {"sidebar row height", row->height(), 28},
        {"sidebar icon's side", rowIcon->width(), 24},
        {"sidebar icon from the row's left", rectIn(rowIcon, row).left(), 8},
        {"sidebar icon from the row's top", rectIn(rowIcon, row).top(), 2},
        {"Settings row icon from its left", rectIn(settingsIcon, settings).left(), 8},
        {"Settings row icon from its top", rectIn(settingsIcon, settings).top(), 6},
        {"clean bar's capsule from its top", capsule.top(), 12},
        {"clean bar's capsule from its bottom", bar->height() - capsule.bottom() - 1, 12},
        {"clean bar's capsule from its right", bar->width() - capsule.right() - 1, 20},
        {"safety card's icon's side", safeIconInCard.width(), 34},
        {"safety card's icon from the card's left", safeIconInCard.left(), 16},
        {"safety card's icon from the card's top", safeIconInCard.top(), 16},
        {"empty state's icon to its title", rectIn(emptyTitle, empty).top() - rectIn(emptyIcon, empty).bottom() - 1,
         10},
        {"access banner's lock's side", lock->width(), 36},
        {"access banner's lock from the card's left", rectIn(lock, banner.get()).left(), 16},
        {"access banner's lock from the card's top", rectIn(lock, banner.get()).top(), 16},
        {"confirmation icon's side", sparkles->width(), 44},
        {"confirmation icon from the page's left", rectIn(sparkles, confirm.get()).left(), 0},
        {"confirmation icon to its title",
         rectIn(confirmTitle, confirm.get()).left() - rectIn(sparkles, confirm.get()).right() - 1, 14},
        {"welcome mark's side", welcomeMark->width(), 76},
        {"welcome point's side", points[0]->width(), 34},
        {"welcome mark from the top", rectIn(welcomeMark, welcome.get()).top(), 30},
        {"welcome subtitle to the first point",
         rectIn(points[0], welcome.get()).top() - rectIn(welcomeSubtitle, welcome.get()).bottom() - 1, 22},
        {"welcome points from the left", rectIn(points[0], welcome.get()).left(), 34},
        {"welcome first to second point",
         rectIn(points[1], welcome.get()).top() - rectIn(points[0]->parentWidget(), welcome.get()).bottom() - 1, 16},
        {"welcome second to third point",
         rectIn(points[2], welcome.get()).top() - rectIn(points[1]->parentWidget(), welcome.get()).bottom() - 1, 16},
        {"welcome Start Scan from the bottom", welcome->height() - rectIn(start, welcome.get()).bottom() - 1, 24},
    };
    // EXPECT lets one run report all the distances that are off, named by `what`.
    for (const auto &d : distances)
        EXPECT_EQ(d.measured, d.designed) << d.what;

    // And each of those pieces casts its shadow around itself.
    for (const QWidget *piece : std::initializer_list<const QWidget *>{mark, rowIcon, settingsIcon, clean, emptyIcon,
                                                                       lock, sparkles, welcomeMark, points[0], start})
        EXPECT_NE(shadowOf(piece), nullptr)
            << piece->metaObject()->className() << " " << rectIn(piece, piece->window()).top();
}

// A sheet that fades in is first drawn into a snapshot, laid out for it then: the shadows of
// its buttons are drawn on the live sheet all the same (the folder access sheet's OK, the
// trash sheet's Move to Trash), so is their focus ring.
TEST_F(ShadowRoomTest, TheButtonsOfASheetThatFadedInCastTheirShadows)
{
    openWindow();
    window->resize(1180, 760);
    QApplication::processEvents();
    // Without motion there would be no fade, and so no snapshot drawn ahead of the live sheet.
    Motion::setEnabled(true);
    MapNode node;
    node.name = "old";
    node.url = home.root() / "old";
    node.isDirectory = true;
    // How to present a sheet, paired with the object name of the button to look under.
    const std::pair<std::function<void()>, const char *> sheets[] = {
        {[&] {
             FolderAccessExplanation::show(FolderAccess::Permission::filesAndFolders, Access::Topic::blockedFolder,
                                           window.get());
         },
         "folderAccess.ok"},
        {[&] { window->sheetHost()->present(new TrashSheet(node)); }, "spaceMap.trash.confirm"},
    };
    for (const auto &[present, name] : sheets) {
        SCOPED_TRACE(name);
        present();
        QWidget *button = nullptr;
        ASSERT_TRUE(LoopWait::until([&] {
            // Looked up again on each pass, as the button may not exist yet. The live sheet stays
            // hidden while its snapshot fades in, so the last condition holds the test back until
            // the real one shows.
            button = inWindow(QString::fromLatin1(name));
            return button && button->isVisible() && !window->sheetHost()->current()->isHidden();
        }));
        LoopWait::settle();
        // Just below the button: the panel, darkened by the shadow.
        const QRect placed = rectIn(button, window.get());
        // A strip four pixels high, starting after one skipped row and cut by 8 at both ends to
        // keep off the corners. A button at left 100, 120 wide, with bottom() 331 gives x 108 to
        // 211 and y 333 to 336.
        const QRect below(placed.left() + 8, placed.bottom() + 2, placed.width() - 16, 4);
        // On a high density screen the image has more pixels than the strip, so the counts below
        // go by the image's own size.
        const QImage image = window->grab(below).toImage();
        const QColor panel = Palette::windowBackground(button->palette());
        int shaded = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Differences are summed over the three channels: 4 off in each makes 12 and still
                // passes for bare panel, 5 off makes 15 and counts as shaded.
                if (std::abs(c.red() - panel.red()) + std::abs(c.green() - panel.green()) +
                        std::abs(c.blue() - panel.blue()) >
                    12)
                    ++shaded;
            }
        }
        // More than half the strip must differ; for 104 by 4 pixels that is at least 209.
        EXPECT_GT(shaded, image.width() * image.height() / 2);
        window->sheetHost()->dismiss();
        // The host keeps a sheet current during its fade out and queues a newcomer behind it, so
        // the next round waits until this one is gone.
        ASSERT_TRUE(LoopWait::until([&] { return !window->sheetHost()->isPresenting(); }));
    }
    Motion::setEnabled(false);
}
