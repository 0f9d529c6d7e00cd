/*
 * Checks how the main window decides at launch between the welcome, a scan and doing nothing, and
 * that its menu commands change the model. Each test first puts its settings into an in-memory
 * store, then builds and shows a window over a model whose scanner finds nothing and only counts
 * its calls. Settings must be in place before the window is built, since the tests read its
 * welcome state straight after construction.
 */
#include "ui/window/MainWindow.h"
#include "app/AppModel.h"
#include "app/update/UpdateManager.h"
#include "core/model/Preferences.h"
#include "platform/UpdaterKeys.h"
#include "support/FixtureHome.h"
#include "support/LoopWait.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A value inherited from the session would override the standard cache location under the
        // home directory.
        unsetenv("XDG_CACHE_HOME");
        store = std::make_shared<MemorySettingsStore>();
        Preferences::setStore(store);
        Preferences::registerDefaults();
        model = std::make_unique<AppModel>();
        model->setSizeWalker([](const std::filesystem::path &) { return Scanner::SizeBreakdown{}; });
        model->setCategoryScanner([this](Category) {
            ++scans;
            return std::vector<CleanupItem>{};
        });
        model->setEventSink([](const std::string &, const std::map<std::string, std::int64_t> &) {});
        updates = std::make_unique<UpdateManager>(Deployment{}, std::chrono::milliseconds(60'000));
    }
    void TearDown() override
    {
        updates.reset();
        model.reset();
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
    }

    // Looks only at the direct entries of each top-level menu and compares the whole text,
    // ellipsis character included; gives null when none matches.
    QAction *action(MainWindow &window, const QString &text)
    {
        for (QAction *menu : window.menuBar()->actions()) {
            for (QAction *a : menu->menu()->actions()) {
                if (a->text() == text)
                    return a;
            }
        }
        return nullptr;
    }

    FixtureHome home;
    std::shared_ptr<MemorySettingsStore> store;
    // Atomic, so the count holds even if the scanner callback runs on worker threads.
    std::atomic<int> scans{0};
    std::unique_ptr<AppModel> model;
    std::unique_ptr<UpdateManager> updates;
};

} // namespace

TEST_F(MainWindowTest, FirstLaunchWithTheWelcomeDueLeavesTheScanToTheWelcome)
{
    MainWindow window(*model, *updates);
    EXPECT_TRUE(window.welcoming());
    window.show();
    EXPECT_TRUE(model->scanning().empty());
    EXPECT_EQ(window.windowTitle(), "Overview");
    EXPECT_EQ(window.minimumSize(), QSize(960, 560));
}

TEST_F(MainWindowTest, LaterLaunchScansOnceAndCommandsReachTheModel)
{
    // A stored check time is what makes this a later launch: with the store left empty, the window
    // welcomes instead.
    store->setValue(UpdaterKeys::lastCheckTime, std::string("2026-12-01T00:00:00Z"));
    MainWindow window(*model, *updates);
    EXPECT_FALSE(window.welcoming());
    window.show();
    EXPECT_EQ(model->scanning().size(), 8u);
    ASSERT_TRUE(LoopWait::until([&] { return model->hasScanned(); }));

    // A second window after the scan completed starts none.
    MainWindow second(*model, *updates);
    second.show();
    EXPECT_TRUE(model->scanning().empty());

    action(window, "Settings\u2026")->trigger();
    EXPECT_EQ(model->route(), Category::settings);
    EXPECT_FALSE(action(window, "Check for Updates\u2026")->isEnabled());
    action(window, "Rescan")->trigger();
    EXPECT_EQ(model->scanning().size(), 8u);
    ASSERT_TRUE(LoopWait::until([&] { return model->scanning().empty(); }));
    // Eight categories from the first window plus eight from Rescan make 16; a scan by the second
    // window would have made it 24.
    EXPECT_EQ(scans.load(), 16);
}

TEST_F(MainWindowTest, NoScanAtLaunchWhenTheSettingIsOff)
{
    // Rules out the welcome, so the setting alone explains the missing scan.
    store->setValue(UpdaterKeys::lastCheckTime, std::string("2026-12-01T00:00:00Z"));
    Preferences::set(Preferences::Key::scanOnLaunch, false);
    MainWindow window(*model, *updates);
    window.show();
    EXPECT_TRUE(model->scanning().empty());
}
