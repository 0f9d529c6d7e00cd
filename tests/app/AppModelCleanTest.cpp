#include "app/AppModel.h"
#include "core/model/Preferences.h"
#include "platform/TrashLocation.h"
#include "support/FixtureHome.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

CleanupItem item(std::string id, std::string title, CleanAction action, std::int64_t size)
{
    CleanupItem i;
    i.id = std::move(id);
    i.category = Category::caches;
    i.title = std::move(title);
    i.size = size;
    i.action = std::move(action);
    return i;
}

class AppModelCleanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("XDG_CACHE_HOME");
        unsetenv("XDG_DATA_HOME");
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
        Preferences::registerDefaults();
        model = std::make_unique<AppModel>();
        model->setSizeWalker([](const fs::path &) { return Scanner::SizeBreakdown{}; });
        model->setEventSink([this](const std::string &name, const std::map<std::string, std::int64_t> &props) {
            events.emplace_back(name, props);
        });
        // The real engine, without its pause before measuring the free space.
        model->setCleanRunner([](const std::vector<CleanupItem> &items, bool skipTrash, const Cleaner::Progress &p) {
            Cleaner::Environment environment = Cleaner::Environment::system();
            environment.wait = [](std::chrono::nanoseconds) {};
            return Cleaner::clean(items, skipTrash, p, environment);
        });
    }
    void TearDown() override
    {
        model.reset();
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
    }

    // Puts items into the model as a scan would and selects them all.
    void scanned(std::vector<CleanupItem> items)
    {
        model->setCategoryScanner(
            [items](Category c) { return c == Category::caches ? items : std::vector<CleanupItem>{}; });
        model->scan();
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->hasScanned(); }, 5000));
        // The scan also measures the Space Map's top level; let that settle first, so its
        // look-ahead listings cannot arrive after a clean has emptied the map.
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->mapProgress().empty(); }, 10000));
        for (const CleanupItem &i : items) {
            if (!model->selection().count(i.id))
                model->toggle(i);
        }
    }

    FixtureHome home;
    std::vector<std::pair<std::string, std::map<std::string, std::int64_t>>> events;
    std::unique_ptr<AppModel> model;
};

} // namespace

TEST_F(AppModelCleanTest, NothingSelectedDoesNothing)
{
    QSignalSpy cleaning(model.get(), &AppModel::isCleaningChanged);
    model->clean(false);
    EXPECT_FALSE(model->isCleaning());
    EXPECT_EQ(cleaning.count(), 0);
    EXPECT_FALSE(model->lastResult());
    EXPECT_TRUE(events.empty());
}

TEST_F(AppModelCleanTest, CleanRunReportsProgressKeepsFailuresAndTrimsItemsAndSelection)
{
    const fs::path cache = home.writeFile("Library/Caches/tool/blob", 40'000).parent_path();
    const fs::path download = home.writeFile("Downloads/old.zip", 10'000);
    const fs::path outside = home.root() / "outside";
    fs::create_directories(outside);
    scanned({item("cache:tool", "Tool cache", CleanAction::remove({cache}), 40'000),
             item("file:old", "old.zip", CleanAction::trash({download}), 10'000),
             item("cache:outside", "Outside", CleanAction::remove({outside}), 5)});

    std::vector<CleanProgress> progress;
    QObject::connect(model.get(), &AppModel::cleanProgressChanged, [&] { progress.push_back(model->cleanProgress()); });
    model->clean(false);
    EXPECT_TRUE(model->isCleaning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->isCleaning(); }, 10000));

    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), (CleanProgress{0, 3, "Tool cache"}));
    EXPECT_EQ(progress.back(), (CleanProgress{3, 3, "Measuring freed space\u2026"}));
    for (std::size_t n = 1; n < progress.size(); ++n)
        EXPECT_LE(progress[n - 1].done, progress[n].done);

    EXPECT_FALSE(fs::exists(cache));
    EXPECT_FALSE(fs::exists(download));
    EXPECT_TRUE(fs::exists(outside));
    ASSERT_EQ(model->items().size(), 1u);
    EXPECT_EQ(model->items().front().id, "cache:outside");
    EXPECT_EQ(model->selection(), (std::set<std::string>{"cache:outside"}));
    ASSERT_TRUE(model->lastResult());
    EXPECT_EQ(model->lastResult()->cleaned, (std::vector<std::string>{"cache:tool", "file:old"}));
    ASSERT_EQ(model->lastResult()->failures.size(), 1u);
    EXPECT_EQ(model->lastResult()->failures.front().first, "Outside");
    EXPECT_EQ(model->lastResult()->trashed.size(), 1u);
    EXPECT_TRUE(model->map().empty());

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].first, "clean_completed");
    EXPECT_EQ(events[1].second.at("items"), 2);
    EXPECT_EQ(events[1].second.at("failures"), 1);
    EXPECT_EQ(events[1].second.at("expectedBytes"), 50'005);
    EXPECT_GE(events[1].second.at("freedBytes"), 0);
}

TEST_F(AppModelCleanTest, FreeingTheTrashDeletesExactlyTheTrashedEntries)
{
    const fs::path download = home.writeFile("Downloads/old.zip", 10'000);
    const fs::path other = TrashLocation::filesFolder() / "someone-else.txt";
    writeFileAt(other, 10);
    scanned({item("file:old", "old.zip", CleanAction::trash({download}), 10'000)});
    model->clean(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->isCleaning(); }, 10000));
    ASSERT_EQ(model->lastResult()->trashed.size(), 1u);
    const fs::path trashed = model->lastResult()->trashed.front();
    const fs::path info = TrashLocation::infoFolder() / (trashed.filename().native() + ".trashinfo");
    ASSERT_TRUE(fs::exists(trashed));
    ASSERT_TRUE(fs::exists(info));

    model->freeTrashedItems();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->lastResult()->trashed.empty(); }, 10000));
    EXPECT_FALSE(fs::exists(trashed));
    EXPECT_FALSE(fs::exists(info));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_EQ(model->lastResult()->trashedSize, 0);
    EXPECT_EQ(model->lastResult()->cleaned, (std::vector<std::string>{"file:old"}));
}

TEST_F(AppModelCleanTest, WhenNothingCouldBeFreedTheResultStillListsWhatIsInTheTrash)
{
    const fs::path download = home.writeFile("Downloads/old.zip", 10'000);
    scanned({item("file:old", "old.zip", CleanAction::trash({download}), 10'000)});
    model->clean(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->isCleaning(); }, 10000));

    bool emptied = false;
    model->setTrashOperations({[](const std::vector<fs::path> &) {
                                   return Cleaner::TrashDeletion{false, 0};
                               },
                               [&] {
                                   emptied = true;
                                   return false;
                               }});
    model->freeTrashedItems();
    // Emptying the Trash is asked for on the main thread, right before the result is rewritten.
    ASSERT_TRUE(QTest::qWaitFor([&] { return emptied; }, 10000));
    EXPECT_EQ(model->lastResult()->trashed.size(), 1u);
    EXPECT_EQ(model->lastResult()->trashedSize, 10'000);
}
