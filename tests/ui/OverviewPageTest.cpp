#include "platform/ByteFormat.h"
#include "support/LoopWait.h"
#include "support/WindowFixture.h"
#include "ui/components/Donut.h"
#include "ui/pages/overview/HeadlineRow.h"
#include "ui/pages/overview/HeroHeadline.h"
#include "ui/pages/overview/HeroTileView.h"
#include "ui/pages/overview/OverviewView.h"
#include "ui/pages/overview/SmartCleanButton.h"
#include "ui/sheet/Sheet.h"

#include <QScrollArea>

namespace {

class OverviewPageTest : public WindowFixture {
protected:
    OverviewView *overview() const { return window ? window->findChild<OverviewView *>() : nullptr; }

    QString tileValue(const QString &name) const
    {
        auto *tile = inWindow<HeroTileView>(name);
        return tile ? tile->tile().value : QString();
    }

    // Waits until the page has caught up with the model (it redraws at most once per frame) and
    // has been laid out again for what it now shows.
    bool settles(const std::function<bool()> &condition)
    {
        return LoopWait::until([&] {
            if (!condition())
                return false;
            QWidget *canvas = overview()->scrollArea()->widget();
            return canvas->height() >= canvas->heightForWidth(canvas->width());
        });
    }

    // Scrolls the page so the widget can take a real click, then clicks it.
    void clickOnPage(const QString &name)
    {
        QWidget *target = inWindow(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        overview()->scrollArea()->ensureWidgetVisible(target);
        QApplication::processEvents();
        click(name);
    }
};

} // namespace

TEST_F(OverviewPageTest, DuringAScanSmartCleanWaitsAndTheFindingsTileSaysScanning)
{
    found[Category::caches] = {item("cache:big", Category::caches, 4'000'000'000)};
    found[Category::largeFiles] = {item("large:iso", Category::largeFiles, 1'000'000'000, Safety::review)};
    openWindow();
    auto *smartClean = inWindow<SmartCleanButton>("overview.smartClean");
    ASSERT_NE(smartClean, nullptr);
    // Before any scan: nothing to clean, so the button is off and the tile shows 0 bytes.
    EXPECT_FALSE(smartClean->isEnabled());
    EXPECT_EQ(tileValue("overview.tile.foundToReview"), QString::fromStdString(formatBytes(0)));

    holdScans();
    model->scan();
    ASSERT_TRUE(settles([&] { return tileValue("overview.tile.foundToReview") == "Scanning…"; }));
    EXPECT_FALSE(smartClean->isEnabled());

    releaseScans();
    ASSERT_TRUE(LoopWait::until([&] { return model->scanning().empty(); }));
    ASSERT_TRUE(settles([&] { return smartClean->isEnabled(); }));
    EXPECT_EQ(tileValue("overview.tile.foundToReview"), QString::fromStdString(formatBytes(5'000'000'000)));
    EXPECT_EQ(tileValue("overview.tile.afterSmartClean"),
              QString::fromStdString(formatBytes(model->disk().available + 4'000'000'000)));
}

TEST_F(OverviewPageTest, SmartCleanReplacesTheSelectionAndOpensTheConfirmation)
{
    CleanupItem staleProject = item("project:old", Category::projects, 300);
    staleProject.isStale = true;
    found[Category::caches] = {item("cache:a", Category::caches, 1'000),
                               item("cache:b", Category::caches, 2'000, Safety::caution)};
    found[Category::projects] = {staleProject, item("project:fresh", Category::projects, 500)};
    found[Category::apps] = {item("app:x", Category::apps, 9'000)};
    openWindow();
    scanAndWait();
    model->replaceSelection({"cache:b", "app:x"});
    ASSERT_TRUE(settles([&] { return inWindow<SmartCleanButton>("overview.smartClean")->isEnabled(); }));

    click("overview.smartClean");
    // The earlier picks are gone: only the safe caches and the stale project remain.
    EXPECT_EQ(model->selection(), (std::set<std::string>{"cache:a", "project:old"}));
    EXPECT_NE(sheets().current(), nullptr);
}

TEST_F(OverviewPageTest, ANarrowWindowStacksTheHeadlineAndTheButton)
{
    found[Category::caches] = {item("cache:a", Category::caches, 1'000'000'000)};
    MainWindow &shown = openWindow();
    scanAndWait();
    shown.resize(1400, 900);
    auto *row = inWindow<HeadlineRow>("overview.headlineRow");
    auto *button = inWindow<SmartCleanButton>("overview.smartClean");
    ASSERT_TRUE(settles([&] { return row->arrangement() == Overview::HeroArrangement::sideBySide; }));
    EXPECT_LT(button->geometry().top(), row->height() / 2);
    EXPECT_GT(button->geometry().left(), row->width() / 2);

    // Narrower than the window normally goes, as with large text or a crowded screen. How narrow
    // the row gets depends on the disk's own figures (the hero's tiles keep their lines whole),
    // so the row is checked against what side by side needs at the width it got.
    shown.setMinimumSize(0, 0);
    shown.resize(560, 900);
    auto *headline = row->findChild<HeroHeadline *>();
    ASSERT_NE(headline, nullptr);
    const auto fitting = [&] {
        return Overview::heroArrangement(headline->sizeHint().width(), button->sizeHint().width(), row->width());
    };
    ASSERT_TRUE(settles([&] { return row->width() < 1000 && row->arrangement() == fitting(); }));
}

// The row on its own, offered less than side by side needs: the button goes under the headline,
// and the row is as tall as both together.
TEST_F(OverviewPageTest, AHeadlineRowOfferedTooLittleStacksWithNothingCut)
{
    auto *headline = new HeroHeadline;
    headline->setDisk(DiskInfo{500'000'000'000, 123'450'000'000, 123'450'000'000});
    auto *button = new SmartCleanButton;
    button->setSmartSize(18'360'000'000);
    HeadlineRow row(headline, button);
    row.show();
    const int needed = headline->sizeHint().width() + 60 + button->sizeHint().width();
    row.resize(needed, row.heightForWidth(needed));
    EXPECT_EQ(row.arrangement(), Overview::HeroArrangement::sideBySide);

    row.resize(needed - 1, row.heightForWidth(needed - 1));
    ASSERT_EQ(row.arrangement(), Overview::HeroArrangement::stacked);
    EXPECT_EQ(button->geometry().left(), 0);
    EXPECT_GT(button->geometry().top(), row.height() / 2);
    EXPECT_GE(row.height(), button->geometry().bottom());
}

TEST_F(OverviewPageTest, BiggestHogLegendInsightAndSliceOpenTheirCategory)
{
    found[Category::caches] = {item("cache:a", Category::caches, 8'000'000'000)};
    found[Category::duplicates] = {item("dup:a", Category::duplicates, 2'000'000'000, Safety::review)};
    found[Category::largeFiles] = {item("large:a", Category::largeFiles, 1'000'000'000, Safety::review)};
    openWindow();
    scanAndWait();
    ASSERT_TRUE(settles([&] { return inWindow("overview.hog.2") && inWindow("overview.hog.2")->isVisible(); }));
    EXPECT_FALSE(inWindow("overview.hog.3")->isVisible());

    clickOnPage("overview.hog.1");
    EXPECT_EQ(model->route(), Category::duplicates);
    // The row opens the page only; it does not pick the item for cleaning.
    EXPECT_EQ(model->selection().count("dup:a"), 0u);

    model->setRoute(Category::overview);
    ASSERT_TRUE(settles([&] { return overview() && overview()->isVisible(); }));
    clickOnPage("overview.legend.largeFiles");
    EXPECT_EQ(model->route(), Category::largeFiles);

    model->setRoute(Category::overview);
    ASSERT_TRUE(settles([&] { return overview() && overview()->isVisible(); }));
    clickOnPage("overview.insight.0"); // "1 sets of identical files waste …"
    EXPECT_EQ(model->route(), Category::duplicates);

    model->setRoute(Category::overview);
    ASSERT_TRUE(settles([&] { return overview() && overview()->isVisible(); }));
    auto *donut = inWindow<Donut>("overview.donutChart");
    overview()->scrollArea()->ensureWidgetVisible(donut);
    QApplication::processEvents();
    ASSERT_EQ(donut->sliceCount(), 3);
    // Slices run in category order: caches, duplicates, large files.
    clickAt(donut->mapTo(window.get(), donut->sliceCenter(2).toPoint()));
    EXPECT_EQ(model->route(), Category::largeFiles);
}

TEST_F(OverviewPageTest, AccessBannerNamesTheBlockedFoldersAndItsButtonsAct)
{
    // A file where a watched folder should be cannot be listed, whoever runs the test.
    home.writeText("Desktop", "not a folder");
    home.writeText("Library/Mail", "not a folder");
    openWindow();
    EXPECT_FALSE(inWindow("overview.accessBanner")->isVisible());
    model->recheckAccess();
    ASSERT_TRUE(settles([&] { return inWindow("overview.accessBanner")->isVisible(); }));

    clickOnPage("overview.access.allowFilesAndFolders");
    clickOnPage("overview.access.giveFullDiskAccess");
    EXPECT_EQ(desktop->accessRequests,
              (std::vector<FolderAccess::Permission>{FolderAccess::Permission::filesAndFolders,
                                                     FolderAccess::Permission::fullDiskAccess}));

    // Once the folders can be read, "Check again" takes the banner away.
    std::filesystem::remove(home / "Desktop");
    std::filesystem::remove(home / "Library/Mail");
    clickOnPage("overview.access.checkAgain");
    ASSERT_TRUE(settles([&] { return !inWindow("overview.accessBanner")->isVisible(); }));
}
