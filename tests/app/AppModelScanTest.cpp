#include "app/AppModel.h"
#include "core/model/Preferences.h"
#include "support/FixtureHome.h"
#include "support/LoopWait.h"

#include <QSignalSpy>
#include <QTest>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace {

CleanupItem item(std::string id, Category category, std::int64_t size, Safety safety = Safety::safe, bool stale = false)
{
    CleanupItem i;
    i.id = std::move(id);
    i.category = category;
    i.title = i.id;
    i.size = size;
    i.safety = safety;
    i.isStale = stale;
    i.action = CleanAction::remove({"/nowhere/" + i.id});
    return i;
}

// Category scans that return what the test put in, each held until the test releases it, so
// the test decides in which order the categories arrive.
class GatedScans {
public:
    GatedScans()
    {
        for (Category c : Categories::cleanable()) {
            gates_[c] = std::make_shared<std::promise<void>>();
            opened_[c] = gates_[c]->get_future().share();
            results_[c] = {};
        }
    }
    void set(Category c, std::vector<CleanupItem> items) { results_[c] = std::move(items); }
    void failIn(Category c) { failing_.insert(c); }
    void release(Category c)
    {
        if (released_.insert(c).second)
            gates_.at(c)->set_value();
    }
    void releaseAll()
    {
        for (Category c : Categories::cleanable())
            release(c);
    }

    AppModel::CategoryScanner scanner()
    {
        return [this](Category c) {
            opened_.at(c).wait();
            if (failing_.count(c))
                throw std::runtime_error("unreadable folder");
            // Read only: the scans run on several threads at once.
            return results_.at(c);
        };
    }

private:
    std::map<Category, std::shared_ptr<std::promise<void>>> gates_;
    std::map<Category, std::shared_future<void>> opened_;
    std::map<Category, std::vector<CleanupItem>> results_;
    std::set<Category> failing_;
    std::set<Category> released_;
};

struct Event {
    std::string name;
    std::map<std::string, std::int64_t> props;
};

class AppModelScanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("XDG_CACHE_HOME");
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
        Preferences::registerDefaults();
        model = std::make_unique<AppModel>();
        // The Space Map's top level is listed by every scan; nothing here needs it measured.
        model->setSizeWalker([](const std::filesystem::path &) { return Scanner::SizeBreakdown{}; });
        model->setEventSink([this](const std::string &name, const std::map<std::string, std::int64_t> &props) {
            events.push_back({name, props});
        });
        model->setCategoryScanner(scans.scanner());
    }
    void TearDown() override
    {
        // A failed expectation must not leave a scan waiting on its gate forever.
        scans.releaseAll();
        model.reset();
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
    }

    // Lets `category` finish and waits until the model has merged it.
    void arrive(Category category)
    {
        scans.release(category);
        ASSERT_TRUE(LoopWait::until([&] { return model->scanning().count(category) == 0; }));
    }

    FixtureHome home;
    GatedScans scans;
    std::vector<Event> events;
    std::unique_ptr<AppModel> model;
};

} // namespace

TEST_F(AppModelScanTest, CategoriesMergeInTheOrderTheyArriveWithTotalsAndPreselection)
{
    scans.set(Category::caches,
              {item("cache:a", Category::caches, 100), item("cache:b", Category::caches, 50, Safety::review)});
    scans.set(Category::projects, {item("project:stale", Category::projects, 70, Safety::safe, true),
                                   item("project:fresh", Category::projects, 90)});
    scans.set(Category::apps, {item("app:x", Category::apps, 500)});

    model->scan();
    EXPECT_EQ(model->scanning().size(), 8u);
    EXPECT_FALSE(model->hasScanned());

    arrive(Category::apps);
    EXPECT_EQ(model->reclaimable(), 500);
    EXPECT_TRUE(model->selection().empty()) << "applications are never preselected";

    // A second request while the scan runs changes nothing.
    model->scan();
    EXPECT_EQ(model->items().size(), 1u);
    EXPECT_EQ(model->scanning().size(), 7u);

    arrive(Category::projects);
    EXPECT_EQ(model->selection(), (std::set<std::string>{"project:stale"}));
    arrive(Category::caches);
    EXPECT_EQ(model->selection(), (std::set<std::string>{"project:stale", "cache:a"}));
    EXPECT_EQ(model->items().front().id, "app:x");
    EXPECT_EQ(model->total(Category::caches), 150);
    EXPECT_EQ(model->total(Safety::safe), 760);
    EXPECT_EQ(model->items(Category::projects).front().id, "project:fresh");
    EXPECT_TRUE(events.empty());

    for (Category c : {Category::duplicates, Category::icloud, Category::largeFiles, Category::simulators})
        arrive(c);
    EXPECT_FALSE(model->hasScanned());
    arrive(Category::systemJunk);
    EXPECT_TRUE(model->hasScanned());
    EXPECT_TRUE(model->scanning().empty());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "scan_completed");
    EXPECT_EQ(events[0].props.at("items"), 5);
    EXPECT_EQ(events[0].props.at("reclaimableBytes"), 810);
    EXPECT_EQ(events[0].props.at("safeBytes"), 760);
    EXPECT_GE(events[0].props.at("seconds"), 0);
}

TEST_F(AppModelScanTest, NoPreselectionWhenTheSettingIsOffAndExcludedItemsAreDropped)
{
    Preferences::set(Preferences::Key::preselectSafe, false);
    Preferences::set(Preferences::Key::excludedPaths, std::vector<std::string>{"/nowhere/cache:a"});
    scans.set(Category::caches, {item("cache:a", Category::caches, 100), item("cache:b", Category::caches, 50)});
    model->scan();
    scans.releaseAll();
    ASSERT_TRUE(LoopWait::until([&] { return model->hasScanned(); }));
    ASSERT_EQ(model->items().size(), 1u);
    EXPECT_EQ(model->items().front().id, "cache:b");
    EXPECT_TRUE(model->selection().empty());
}

TEST_F(AppModelScanTest, AScanThatThrowsStillFinishesItsCategory)
{
    scans.failIn(Category::duplicates);
    scans.set(Category::caches, {item("cache:a", Category::caches, 100)});
    model->scan();
    scans.releaseAll();
    ASSERT_TRUE(LoopWait::until([&] { return model->hasScanned(); }));
    EXPECT_EQ(model->items().size(), 1u);
}

TEST_F(AppModelScanTest, ScanStartsTheAccessCheckAndTheProbeAndClearsTheLastRun)
{
    home.mkdir("Documents");
    model->scan();
    scans.releaseAll();
    ASSERT_TRUE(LoopWait::until([&] { return model->hasScanned() && model->macInfo() && !model->access().empty(); }));
    EXPECT_TRUE(model->blockedFolders().empty());
    EXPECT_TRUE(model->blockedFolders(Category::duplicates).empty());
    EXPECT_FALSE(model->lastResult().has_value());
}

TEST_F(AppModelScanTest, SelectionOperations)
{
    scans.set(Category::caches, {item("cache:a", Category::caches, 1), item("cache:b", Category::caches, 1)});
    scans.set(Category::apps, {item("app:x", Category::apps, 1)});
    scans.set(Category::systemJunk, {item("junk:a", Category::systemJunk, 1, Safety::caution)});
    model->scan();
    scans.releaseAll();
    ASSERT_TRUE(LoopWait::until([&] { return model->hasScanned(); }));

    const std::set<std::string> preselected = model->selection();
    const CleanupItem app = model->items(Category::apps).front();
    model->toggle(app);
    EXPECT_TRUE(model->selection().count("app:x"));
    model->toggle(app);
    EXPECT_EQ(model->selection(), preselected);

    model->toggle(app);
    model->setSelection(Category::caches, {});
    EXPECT_EQ(model->selection(), (std::set<std::string>{"app:x"}));
    model->setSelection(Category::caches, {model->items(Category::caches).back()});
    EXPECT_EQ(model->selectedItems().size(), 2u);

    model->selectSmartClean();
    EXPECT_EQ(model->selection(), (std::set<std::string>{"cache:a", "cache:b"}));
}
