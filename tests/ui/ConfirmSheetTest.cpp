/*
 * Drives the confirmation sheet through its confirm, cleaning and done phases against a real
 * AppModel whose sizes, scan results and clean run are faked. A test first scans to fill and
 * select the model, then builds the sheet, clicks its widgets by object name and reads back texts,
 * phase and model state. The fake clean reports its progress and then blocks on a semaphore, so
 * the cleaning page can be inspected at a fixed point before the test releases it. Preferences
 * live in a process-wide store, which is replaced around each test.
 */
#include "ui/sheets/ConfirmSheet.h"
#include "app/AppModel.h"
#include "core/model/Preferences.h"
#include "support/FixtureHome.h"
#include "support/LoopWait.h"
#include "ui/components/GradientButton.h"
#include "ui/components/SymbolView.h"
#include "ui/components/TextLabel.h"
#include "ui/components/ToggleSwitch.h"
#include "ui/sheets/confirm/BreakdownChip.h"
#include "ui/sheets/confirm/CleaningPage.h"
#include "ui/sheets/confirm/CleaningRing.h"
#include "ui/sheets/confirm/DonePage.h"
#include "ui/style/Motion.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The id doubles as the title, so expected texts can be matched against the ids given here.
CleanupItem item(std::string id, Category category, CleanAction action, std::int64_t size)
{
    CleanupItem i;
    i.id = id;
    i.title = id;
    i.category = category;
    i.action = std::move(action);
    i.size = size;
    return i;
}

// The sheet on its own over a model whose clean run the test controls.
class ConfirmSheetTest : public ::testing::Test {
protected:
    // The store must be in place before the defaults are registered in it, and both come before
    // the model, so the model starts with known preferences.
    void SetUp() override
    {
        Motion::setEnabled(false);
        store = std::make_shared<MemorySettingsStore>();
        Preferences::setStore(store);
        Preferences::registerDefaults();
        model = std::make_unique<AppModel>();
        model->setSizeWalker([](const std::filesystem::path &) { return Scanner::SizeBreakdown{}; });
        model->setEventSink([](const std::string &, const std::map<std::string, std::int64_t> &) {});
        // Reports indexes 0 to n-1, waits at the gate, then reports n with the measuring title.
        // With three items the last report before the wait is index 2, which is where the cleaning
        // test looks at the page.
        model->setCleanRunner([this](const std::vector<CleanupItem> &items, bool skip, const Cleaner::Progress &p) {
            skipTrashGiven = skip;
            for (std::size_t k = 0; k < items.size(); ++k)
                p(int(k), items[k].title);
            // The semaphore starts without permits, so this blocks until a test releases one. A
            // permit released earlier is kept, so it does not matter which side gets here first.
            gate.acquire();
            p(int(items.size()), Cleaner::measuringTitle);
            CleanResult r;
            for (const CleanupItem &i : items) {
                r.cleaned.push_back(i.id);
                r.cleanedItems.push_back({i.title, i.size});
            }
            // The disk gains 2 GB whatever the item sizes add up to, which lets a test tell the
            // measured result from the planned one.
            r.freeBefore = 1'000'000'000;
            r.freeAfter = 3'000'000'000;
            return r;
        });
    }
    void TearDown() override
    {
        // A test that stopped at a failed assertion may have left the runner waiting, so permits
        // come before the model goes. The model is reset here because members are destroyed in
        // reverse order, which would take the gate and the flag the runner uses before the model.
        gate.release(10);
        model.reset();
        // Drops whatever the test wrote, so the next user of the process-wide preferences starts
        // from an empty store.
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
    }

    // Fills the model through a real scan and then sets the selection: every item, or none when
    // selectAll is false. The scanner keeps its own copy of the items because a later scan in the
    // same test calls it again.
    void scanned(const std::vector<CleanupItem> &items, bool selectAll = true)
    {
        model->setCategoryScanner([items](Category c) {
            std::vector<CleanupItem> found;
            for (const CleanupItem &i : items) {
                if (i.category == c)
                    found.push_back(i);
            }
            return found;
        });
        model->scan();
        // A failed assertion here returns from this helper alone; the calling test carries on with
        // whatever the model holds.
        ASSERT_TRUE(LoopWait::until([&] { return model->hasScanned() && model->scanning().empty(); }));
        std::set<std::string> ids;
        if (selectAll) {
            for (const CleanupItem &i : items)
                ids.insert(i.id);
        }
        model->replaceSelection(ids);
    }

    // One item for each way of cleaning that the sheet groups separately: removed, moved to Trash,
    // and an app whose combo wraps a trash action. The sizes add up to 2.9 GB.
    std::vector<CleanupItem> mixed()
    {
        return {item("cache:a", Category::caches, CleanAction::remove({home / "a"}), 2'000'000'000),
                item("big.iso", Category::largeFiles, CleanAction::trash({home / "big.iso"}), 600'000'000),
                item("App", Category::apps, CleanAction::combo({CleanAction::trash({home / "App"})}), 300'000'000)};
    }

    // Searches all descendants and gives null when no widget has both the name and the type.
    template <typename W = QWidget>
    static W *find(QWidget &root, const QString &name)
    {
        return root.findChild<W *>(name);
    }
    // A missing label yields a text naming it, so a comparison fails with a readable message
    // instead of a null dereference.
    static QString text(QWidget &root, const QString &name)
    {
        auto *label = find<TextLabel>(root, name);
        return label ? label->fullText() : QStringLiteral("<missing %1>").arg(name);
    }

    FixtureHome home;
    std::shared_ptr<MemorySettingsStore> store;
    std::unique_ptr<AppModel> model;
    QSemaphore gate;
    // Atomic because the runner writes it while the main thread is free to read it.
    std::atomic<bool> skipTrashGiven{false};
};

} // namespace

TEST_F(ConfirmSheetTest, SwitchFlipsOnlyTheTrashCardAndTheButtonAndIsNeverWrittenBack)
{
    Preferences::set(Preferences::Key::skipTrashByDefault, true);
    scanned(mixed());
    {
        // The inner scope destroys this sheet before the preference changes, so the second sheet
        // shows what a newly built one reads.
        ConfirmSheet sheet(*model);
        sheet.show();
        EXPECT_EQ(sheet.sheetWidth(), 560);
        EXPECT_TRUE(sheet.skipTrash());
        auto *toggle = find<ToggleSwitch>(sheet, "confirm.skipTrash");
        ASSERT_TRUE(toggle);
        EXPECT_TRUE(toggle->isVisible());
        EXPECT_TRUE(toggle->isChecked());
        EXPECT_EQ(text(sheet, "confirm.group.trash.title"), "Deleted from disk (personal files)");

        toggle->click();
        EXPECT_FALSE(sheet.skipTrash());
        EXPECT_EQ(text(sheet, "confirm.group.trash.title"), "Moved to Trash");
        // The app's combo contains a trash action too, yet its card keeps its own title when the
        // switch flips.
        EXPECT_EQ(text(sheet, "confirm.group.apps.title"), "Apps uninstalled");
        EXPECT_EQ(find<SymbolView>(sheet, "confirm.group.trash.icon")->symbol(), "trash.fill");
        // The setting is only read.
        EXPECT_TRUE(Preferences::boolean(Preferences::Key::skipTrashByDefault));
    }
    Preferences::set(Preferences::Key::skipTrashByDefault, false);
    ConfirmSheet again(*model);
    EXPECT_FALSE(again.skipTrash());
}

TEST_F(ConfirmSheetTest, HeaderChipsAndNoSwitchWithoutTrashOrCombo)
{
    scanned({item("cache:a", Category::caches, CleanAction::remove({home / "a"}), 2'000'000'000),
             item("cache:b", Category::caches, CleanAction::remove({home / "b"}), 1'000'000'000),
             item("cmd:x", Category::systemJunk, CleanAction::command("/bin/true", {}), 5'000'000'000)});
    ConfirmSheet sheet(*model);
    sheet.show();
    // 2 + 1 + 5 GB, from two categories: the two cache items share one chip.
    EXPECT_EQ(text(sheet, "confirm.title"), "Free up 8 GB");
    EXPECT_TRUE(text(sheet, "confirm.subtitle").startsWith(QString::fromUtf8("3 items · you'll have about ")));
    EXPECT_EQ(text(sheet, "confirm.breakdown.caption"), "FROM 2 CATEGORIES");
    const auto chips = sheet.findChildren<BreakdownChip *>();
    ASSERT_EQ(chips.size(), 2);
    auto *first = find<BreakdownChip>(sheet, "confirm.chip.systemJunk");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->toolTip(), "Review these items in System Junk");
    // The switch exists but is hidden, whereas the blockers warning is not created at all. The
    // sheet has to be shown first, since a child of a hidden parent is never visible and the check
    // would pass for nothing.
    EXPECT_FALSE(find<ToggleSwitch>(sheet, "confirm.skipTrash")->isVisible());
    EXPECT_FALSE(find(sheet, "confirm.blockers"));
}

TEST_F(ConfirmSheetTest, ChipOpensItsCategoryAndClosesWithoutCleaning)
{
    scanned(mixed());
    ConfirmSheet sheet(*model);
    sheet.show();
    QSignalSpy dismissed(&sheet, &Sheet::dismissRequested);
    QTest::mouseClick(find<BreakdownChip>(sheet, "confirm.chip.largeFiles"), Qt::LeftButton);
    EXPECT_EQ(model->route(), Category::largeFiles);
    // The sheet merely asks to be dismissed; with no host around it, the request is counted and
    // the sheet stays alive.
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_FALSE(model->isCleaning());
    EXPECT_EQ(model->selection().size(), 3u);
}

TEST_F(ConfirmSheetTest, RunningApplicationsWarning)
{
    std::vector<CleanupItem> items = mixed();
    items[2].blockingApp = "org.example.app";
    // Two items name the same app, which the warning must mention once. "Other" runs too but
    // blocks no item, so it must not appear.
    items[0].blockingApp = "org.example.app";
    scanned(items);
    ConfirmSheet sheet(*model);
    sheet.setRunningApplications([] {
        return std::vector<RunningApplication>{{"org.example.app", "Example"}, {"org.other", "Other"}};
    });
    sheet.show();
    auto *warning = find(sheet, "confirm.blockers");
    ASSERT_TRUE(warning);
    auto *label = warning->findChild<TextLabel *>();
    EXPECT_EQ(label->fullText(), "Quit Example first for the best result.");
}

TEST_F(ConfirmSheetTest, EmptySelectionCannotCleanAndShowsNoEarlierResult)
{
    scanned(mixed(), false);
    ConfirmSheet sheet(*model);
    sheet.show();
    EXPECT_EQ(text(sheet, "confirm.title"), "Free up Zero KB");
    EXPECT_EQ(text(sheet, "confirm.breakdown.caption"), "FROM");
    EXPECT_TRUE(sheet.findChildren<BreakdownChip *>().isEmpty());
    auto *cleanNow = find<GradientButton>(sheet, "confirm.cleanNow");
    EXPECT_FALSE(cleanNow->isEnabled());
    // Clicking a disabled button does nothing, so the phase must stay at confirm.
    sheet.defaultButton()->click();
    EXPECT_EQ(sheet.phase(), ConfirmSheet::Phase::confirm);
    EXPECT_TRUE(sheet.isDismissable());
}

TEST_F(ConfirmSheetTest, CleaningFollowsProgressRefusesDismissalThenShowsThisCleansResult)
{
    scanned(mixed());
    ConfirmSheet sheet(*model);
    sheet.show();
    QSignalSpy dismissed(&sheet, &Sheet::dismissRequested);
    ASSERT_EQ(sheet.defaultButton(), find<QAbstractButton>(sheet, "confirm.cleanNow"));
    sheet.defaultButton()->click();

    // The main thread stays free while the clean runs; the sheet cannot be closed.
    EXPECT_EQ(sheet.phase(), ConfirmSheet::Phase::cleaning);
    EXPECT_EQ(sheet.plannedSize(), 2'900'000'000);
    EXPECT_FALSE(sheet.isDismissable());
    EXPECT_EQ(sheet.defaultButton(), nullptr);
    // Progress reaches the model through the event loop. The value then holds still, because the
    // runner waits at the gate after reporting index 2.
    ASSERT_TRUE(LoopWait::until([&] { return model->cleanProgress().done == 2; }));
    CleaningPage *page = sheet.cleaningPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(text(*page, "confirm.cleaning.title"), QString::fromUtf8("Cleaning 2.9 GB…"));
    // Categories arrive in any order, so the items do too: the third is whichever came last.
    const std::string third = model->selectedItems().at(2).title;
    EXPECT_EQ(text(*page, "confirm.cleaning.position"), QString::fromUtf8("3 of 3 · ") + QString::fromStdString(third));
    // Two items are finished while the third is in hand, hence 2/3 here and "3 of 3" in the text.
    EXPECT_DOUBLE_EQ(page->ring()->fraction(), 2.0 / 3.0);
    EXPECT_EQ(page->bar()->value(), 2);
    EXPECT_EQ(page->bar()->maximum(), 3);
    EXPECT_FALSE(skipTrashGiven.load());

    gate.release();
    ASSERT_TRUE(LoopWait::until([&] { return sheet.phase() == ConfirmSheet::Phase::done; }));
    EXPECT_TRUE(sheet.isDismissable());
    // 3 GB free after less 1 GB before: the headline takes the measured gain, not the planned 2.9
    // GB.
    EXPECT_EQ(text(sheet, "done.headline"), "Freed 2 GB");
    EXPECT_EQ(text(sheet, "done.freeSpace"), QString::fromUtf8("Free space: 1 GB → 3 GB · measured on disk"));
    EXPECT_TRUE(find(sheet, "done.status.ok"));
    // The anchored pattern counts just the numbered rows, leaving out other widgets whose names
    // begin the same way.
    EXPECT_EQ(sheet.findChildren<QWidget *>(QRegularExpression("^done\\.cleaned\\.\\d+$")).size(), 3);
    EXPECT_FALSE(find(sheet, "resultCard"));
    EXPECT_EQ(dismissed.count(), 0);

    // "View Overview" goes to the overview and closes.
    model->setRoute(Category::caches);
    QTest::mouseClick(find<QPushButton>(sheet, "done.viewOverview"), Qt::LeftButton);
    EXPECT_EQ(model->route(), Category::overview);
    EXPECT_EQ(dismissed.count(), 1);
    ASSERT_EQ(sheet.defaultButton(), find<QAbstractButton>(sheet, "done.done"));
    sheet.defaultButton()->click();
    EXPECT_EQ(dismissed.count(), 2);
}

TEST_F(ConfirmSheetTest, SkipTrashReachesTheCleanAndAClearedResultLeavesOnlyTheWayOut)
{
    scanned(mixed());
    ConfirmSheet sheet(*model);
    sheet.show();
    find<ToggleSwitch>(sheet, "confirm.skipTrash")->click();
    sheet.defaultButton()->click();
    gate.release();
    ASSERT_TRUE(LoopWait::until([&] { return sheet.phase() == ConfirmSheet::Phase::done; }));
    EXPECT_TRUE(skipTrashGiven.load());

    // A scan clears the stored result: the page empties but still offers "Done".
    model->scan();
    // Checked without waiting: the result has to be gone as soon as scan() returns, not when the
    // scan ends.
    EXPECT_FALSE(find(sheet, "done.headline"));
    auto *done = find<QAbstractButton>(sheet, "done.done");
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->isVisible());
    // Lets the scan finish before the sheet and the model are torn down.
    ASSERT_TRUE(LoopWait::until([&] { return model->scanning().empty(); }));
}

TEST_F(ConfirmSheetTest, APanelThatFitsEverythingShowsNoScrollBarAfterItWasShort)
{
    // A list of titles whose line wraps once more in the column that a scroll bar narrows, but
    // not in the whole column: the scroll area, once its bar is up, would keep it for good.
    // A narrow letter at a time, so that some length falls between the two widths.
    for (int length = 1; length < 200; ++length) {
        std::vector<CleanupItem> items;
        for (int k = 0; k < 4; ++k) {
            items.push_back(item("cache:" + std::to_string(k), Category::caches,
                                 CleanAction::remove({home / std::to_string(k)}), 1'000'000'000));
            items.back().title = "cache " + std::to_string(k);
        }
        items.front().title += std::string(static_cast<std::size_t>(length), 'i');
        scanned(items);
        ConfirmSheet sheet(*model);
        auto *scroll = find<QScrollArea>(sheet, "confirm.scroll");
        ASSERT_TRUE(scroll);
        QWidget *column = scroll->widget();
        const int full = sheet.sheetWidth() - 4; // less the scroll bar's inset at the trailing edge
        // The bar's width depends on the style, so the title length that wraps differently cannot
        // be fixed in advance and is searched for. The full column is 560 - 4 = 556.
        const int narrow = full - scroll->verticalScrollBar()->sizeHint().width();
        if (column->heightForWidth(narrow) <= column->heightForWidth(full))
            continue;

        SCOPED_TRACE(length);
        // A height of 200 is too short for the list and forces the bar up, which the later growth
        // must undo.
        sheet.resize(sheet.sheetWidth(), 200);
        sheet.show();
        LoopWait::settle();
        ASSERT_TRUE(scroll->verticalScrollBar()->isVisible());
        sheet.resize(sheet.sizeHint());
        LoopWait::settle();
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        // The column must regain the width the bar took, not just lose sight of the bar.
        EXPECT_EQ(column->width(), full);
        return;
    }
    // Reached when no length gave the needed wrap; without it the test would pass having checked
    // nothing.
    FAIL() << "no list of titles wraps once more in the narrower column";
}
