#include "ui/components/ResultCard.h"
#include "app/AppModel.h"
#include "core/model/Preferences.h"
#include "support/FixtureHome.h"
#include "support/LoopWait.h"
#include "ui/components/GradientButton.h"
#include "ui/components/TextLabel.h"
#include "ui/style/Motion.h"

#include <QSemaphore>
#include <QTest>
#include <QVBoxLayout>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// A model whose clean run hands back a chosen result, and whose Trash freeing waits for the
// test to let it finish.
class ResultCardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Motion::setEnabled(false);
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
        Preferences::registerDefaults();
        model = std::make_unique<AppModel>();
        model->setSizeWalker([](const std::filesystem::path &) { return Scanner::SizeBreakdown{}; });
        model->setEventSink([](const std::string &, const std::map<std::string, std::int64_t> &) {});
        model->setTrashOperations({[this](const std::vector<std::filesystem::path> &) {
                                       ++deletions;
                                       release.acquire();
                                       return Cleaner::TrashDeletion{true, 0};
                                   },
                                   [](const std::vector<std::filesystem::path> &) { return true; }});
    }
    void TearDown() override
    {
        release.release(10);
        model.reset();
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
    }

    void storeResult(const CleanResult &result)
    {
        CleanupItem item;
        item.id = "cache:x";
        item.title = "x";
        item.action = CleanAction::remove({home / "x"});
        model->setCategoryScanner(
            [item](Category c) { return c == Category::caches ? std::vector{item} : std::vector<CleanupItem>{}; });
        model->scan();
        ASSERT_TRUE(LoopWait::until([&] { return model->hasScanned(); }));
        if (model->selection().empty())
            model->toggle(item);
        model->setCleanRunner(
            [result](const std::vector<CleanupItem> &, bool, const Cleaner::Progress &) { return result; });
        model->clean(false);
        ASSERT_TRUE(LoopWait::until([&] { return !model->isCleaning(); }));
    }

    template <typename W = QWidget>
    W *find(QWidget &root, const char *name)
    {
        return root.findChild<W *>(name);
    }

    FixtureHome home;
    std::unique_ptr<AppModel> model;
    QSemaphore release;
    std::atomic<int> deletions{0};
};

CleanResult trashedResult()
{
    CleanResult r;
    r.cleaned = {"cache:x"};
    r.cleanedItems = {{"x", 2'000'000'000}};
    r.trashed = {"/nowhere/.local/share/Trash/files/x"};
    r.trashedSize = 2'000'000'000;
    r.expectedSize = 2'000'000'000;
    r.freeBefore = 10'000'000'000;
    r.freeAfter = 10'000'000'000;
    return r;
}

} // namespace

TEST_F(ResultCardTest, RowsFollowTheStoredResultAndTheCardHidesWithoutOne)
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *card = new ResultCard(*model, true, &host);
    layout->addWidget(card);
    host.show();
    EXPECT_FALSE(card->isVisible());
    EXPECT_FALSE(card->hasContent());

    CleanResult r = trashedResult();
    r.evictedSize = 1'000'000;
    r.failures = {{"Movie", "Permission denied"}, {"Movie", "Permission denied"}};
    storeResult(r);
    EXPECT_TRUE(card->isVisible());
    ASSERT_TRUE(find<TextLabel>(host, "resultCard.headline"));
    EXPECT_EQ(find<TextLabel>(host, "resultCard.headline")->fullText(), "Freed Zero KB on disk");
    EXPECT_TRUE(find(host, "resultCard.trash"));
    EXPECT_TRUE(find(host, "resultCard.freeNow"));
    EXPECT_TRUE(find(host, "resultCard.icloud"));
    EXPECT_TRUE(find(host, "resultCard.failure.0"));
    EXPECT_TRUE(find(host, "resultCard.failure.1"));
    EXPECT_FALSE(find(host, "resultCard.failure.2"));

    // Without the headline only the rows that have something to say are left; a new scan
    // clears the result and the card goes.
    auto *plain = new ResultCard(*model, false, &host);
    layout->addWidget(plain);
    EXPECT_TRUE(plain->isVisible());
    EXPECT_EQ(plain->findChild<QWidget *>("resultCard.headline"), nullptr);
    model->scan();
    EXPECT_FALSE(card->isVisible());
    EXPECT_FALSE(plain->isVisible());
    ASSERT_TRUE(LoopWait::until([&] { return model->hasScanned() && model->scanning().empty(); }));
}

TEST_F(ResultCardTest, FreeItNowShowsItIsWorkingRunsOnceAndRedrawsFromTheRewrittenResult)
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *card = new ResultCard(*model, false, &host);
    layout->addWidget(card);
    // A second card over the same result (the Overview's, under the sheet).
    auto *other = new ResultCard(*model, true, &host);
    layout->addWidget(other);
    host.show();
    storeResult(trashedResult());

    auto *button = card->findChild<GradientButton *>("resultCard.freeNow");
    ASSERT_TRUE(button);
    const QSize before = button->size();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(card->isFreeing());
    // The main thread is free while the Trash is emptied; the button shows a spinner in place
    // of its label and keeps its size.
    auto *working = card->findChild<GradientButton *>("resultCard.freeNow");
    ASSERT_TRUE(working);
    EXPECT_TRUE(working->text().isEmpty());
    EXPECT_EQ(working->size(), before);
    EXPECT_TRUE(card->findChild<QWidget *>("resultCard.freeing"));
    // The other card shows the same work going on and starts none of its own.
    EXPECT_TRUE(other->isFreeing());
    EXPECT_TRUE(other->findChild<QWidget *>("resultCard.freeing"));
    QTest::mouseClick(other->findChild<GradientButton *>("resultCard.freeNow"), Qt::LeftButton);
    // A second press while one runs starts nothing.
    QTest::mouseClick(working, Qt::LeftButton);
    ASSERT_TRUE(LoopWait::until([&] { return deletions.load() == 1; }));

    release.release();
    ASSERT_TRUE(LoopWait::until([&] { return !card->isFreeing(); }));
    EXPECT_FALSE(other->isFreeing());
    EXPECT_EQ(deletions.load(), 1);
    EXPECT_TRUE(model->lastResult()->trashed.empty());
    // Nothing else to report: the rewritten result leaves no row, and the card goes.
    EXPECT_EQ(find(host, "resultCard.trash"), nullptr);
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(other->isVisible()); // its headline stays
}
