#include "app/AppModel.h"
#include "app/ScanCategory.h"
#include "core/model/Preferences.h"
#include "platform/TrashLocation.h"
#include "support/FixtureHome.h"
#include "support/LoopWait.h"
#include "support/ScopedEnvironment.h"

#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <thread>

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
        ASSERT_TRUE(LoopWait::until([&] { return model->hasScanned(); }));
        // The scan also measures the Space Map's top level; let that settle first, so its
        // look-ahead listings cannot arrive after a clean has emptied the map.
        ASSERT_TRUE(LoopWait::until([&] { return model->mapProgress().empty(); }));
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
    ASSERT_TRUE(LoopWait::until([&] { return !model->isCleaning(); }));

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
    const fs::path other = *TrashLocation::filesFolder() / "someone-else.txt";
    writeFileAt(other, 10);
    scanned({item("file:old", "old.zip", CleanAction::trash({download}), 10'000)});
    model->clean(false);
    ASSERT_TRUE(LoopWait::until([&] { return !model->isCleaning(); }));
    ASSERT_EQ(model->lastResult()->trashed.size(), 1u);
    const fs::path trashed = model->lastResult()->trashed.front();
    const fs::path info = *TrashLocation::infoFolder() / (trashed.filename().native() + ".trashinfo");
    ASSERT_TRUE(fs::exists(trashed));
    ASSERT_TRUE(fs::exists(info));

    model->freeTrashedItems();
    ASSERT_TRUE(LoopWait::until([&] { return model->lastResult()->trashed.empty(); }));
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
    ASSERT_TRUE(LoopWait::until([&] { return !model->isCleaning(); }));

    std::atomic<bool> retried = false;
    model->setTrashOperations({[](const std::vector<fs::path> &) {
                                   return Cleaner::TrashDeletion{false, 0};
                               },
                               [&](const std::vector<fs::path> &) {
                                   retried = true;
                                   return false;
                               }});
    QSignalSpy finished(model.get(), &AppModel::trashFreeingFinished);
    model->freeTrashedItems();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(retried);
    EXPECT_EQ(model->lastResult()->trashed.size(), 1u);
    EXPECT_EQ(model->lastResult()->trashedSize, 10'000);
}

TEST_F(AppModelCleanTest, WhenDeletingFailsOnlyThisCleansEntriesAreTriedAgain)
{
    const fs::path download = home.writeFile("Downloads/old.zip", 10'000);
    // Trashed elsewhere, by the user: it may still be put back and must stay.
    const fs::path other = *TrashLocation::filesFolder() / "someone-else.txt";
    const fs::path otherInfo = *TrashLocation::infoFolder() / "someone-else.txt.trashinfo";
    writeFileAt(other, 10);
    writeFileAt(otherInfo, 10);
    scanned({item("file:old", "old.zip", CleanAction::trash({download}), 10'000)});
    model->clean(false);
    ASSERT_TRUE(LoopWait::until([&] { return !model->isCleaning(); }));
    const fs::path trashed = model->lastResult()->trashed.front();

    // The first deletion fails without doing anything; the second try is the real one.
    model->setTrashOperations({[](const std::vector<fs::path> &) { return Cleaner::TrashDeletion{false, 0}; }, {}});
    QSignalSpy finished(model.get(), &AppModel::trashFreeingFinished);
    model->freeTrashedItems();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(fs::exists(trashed));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(otherInfo));
    EXPECT_TRUE(model->lastResult()->trashed.empty());
    EXPECT_EQ(model->lastResult()->trashedSize, 0);
}

TEST_F(AppModelCleanTest, AnEntryThatCannotBeDeletedIsReportedAsStaying)
{
    const fs::path folder = home.writeFile("Downloads/stuck/mounted/x", 10).parent_path().parent_path();
    const fs::path loose = home.writeFile("Downloads/loose.bin", 10);
    const fs::path other = *TrashLocation::filesFolder() / "someone-else.txt";
    writeFileAt(other, 10);
    scanned({item("stuck", "stuck", CleanAction::trash({folder}), 500),
             item("loose", "loose", CleanAction::trash({loose}), 10)});
    model->clean(false);
    ASSERT_TRUE(LoopWait::until([&] { return !model->isCleaning(); }));
    ASSERT_EQ(model->lastResult()->trashed.size(), 2u);
    const fs::path stuck = model->lastResult()->trashed.front();
    // A folder of another place mounted inside the trashed entry keeps it from going.
    const fs::path shown = home.writeFile("Shown/keep.txt", 10).parent_path();
    if (::mount(shown.c_str(), (stuck / "mounted").c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "bind mounts are not allowed here";
    QSignalSpy finished(model.get(), &AppModel::trashFreeingFinished);
    model->freeTrashedItems();
    const bool ended = finished.wait(10000);
    ::umount2((stuck / "mounted").c_str(), MNT_DETACH);
    ASSERT_TRUE(ended);

    EXPECT_EQ(model->lastResult()->trashed, std::vector<fs::path>{stuck});
    EXPECT_GT(model->lastResult()->trashedSize, 0);
    EXPECT_TRUE(fs::exists(shown / "keep.txt"));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_FALSE(model->isFreeingTrash());
}

TEST_F(AppModelCleanTest, EveryFreeingAnnouncesItsEnd)
{
    QSignalSpy finished(model.get(), &AppModel::trashFreeingFinished);
    QSignalSpy state(model.get(), &AppModel::isFreeingTrashChanged);
    // Nothing to free: the end is still announced, after the call has returned.
    model->freeTrashedItems();
    EXPECT_EQ(finished.count(), 0);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(state.count(), 0);

    const fs::path download = home.writeFile("Downloads/old.zip", 10);
    scanned({item("file:old", "old.zip", CleanAction::trash({download}), 10)});
    model->clean(false);
    ASSERT_TRUE(LoopWait::until([&] { return !model->isCleaning(); }));
    std::atomic<bool> release = false;
    std::atomic<int> deletions = 0;
    model->setTrashOperations({[&](const std::vector<fs::path> &) {
                                   ++deletions;
                                   while (!release)
                                       std::this_thread::yield();
                                   return Cleaner::TrashDeletion{true, 0};
                               },
                               {}});
    finished.clear();
    model->freeTrashedItems();
    EXPECT_TRUE(model->isFreeingTrash());
    model->freeTrashedItems(); // while the first runs: not started twice
    release = true;
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(deletions, 1);
    EXPECT_FALSE(model->isFreeingTrash());
    EXPECT_EQ(state.count(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 1);
}

// What the scans find in $XDG_CACHE_HOME lies inside the home folder and is removed by the same
// engine as everything else; the caches folder itself and Sorvane's own cache stay.
TEST_F(AppModelCleanTest, CachesFoundInTheLinuxCacheFolderAreCleanedByTheSameEngine)
{
    ScopedEnvironment cache("XDG_CACHE_HOME", (home / ".cache").native());
    home.writeFile(".cache/yarn/v6/left-pad.tgz", 2'000'000);
    home.writeFile(".cache/viewer/blob", 3'000'000);
    home.writeFile(".cache/player/blob", 3'000'000);
    home.writeFile(".cache/thumbnails/large/a.png", 2'000'000);
    home.writeFile(".cache/app.sorvane.Sorvane/space-map.json", 3'000'000);
    model->setCategoryScanner([](Category c) {
        return c == Category::caches || c == Category::systemJunk ? scanCategory(c) : std::vector<CleanupItem>{};
    });
    model->scan();
    ASSERT_TRUE(LoopWait::until([&] { return model->hasScanned() && model->mapProgress().empty(); }));
    std::set<std::string> found;
    for (const CleanupItem &i : model->items()) {
        found.insert(i.id);
        if (!model->selection().count(i.id))
            model->toggle(i);
    }
    EXPECT_EQ(found, (std::set<std::string>{"cache:yarn-cache", "appcache:other", "sys:quicklook"}));

    model->clean(true);
    ASSERT_TRUE(LoopWait::until([&] { return !model->isCleaning(); }));
    ASSERT_TRUE(model->lastResult());
    EXPECT_TRUE(model->lastResult()->failures.empty());
    for (const char *gone : {".cache/yarn", ".cache/viewer", ".cache/player", ".cache/thumbnails"})
        EXPECT_FALSE(fs::exists(home / gone)) << gone;
    EXPECT_TRUE(fs::exists(home / ".cache/app.sorvane.Sorvane/space-map.json"));
}
