#pragma once

// A real main window on a fixture home, for widget and end-to-end tests.
//
// SetUp points HOME at a fresh FixtureHome, installs an in-memory settings store with the
// defaults (welcome already seen, no scan at launch), turns motion off, installs a
// RecordingDesktopServices and builds the model with fake seams: the category scanner returns
// `found[category]` (and can be held mid-scan), the Space Map walker measures nothing, usage
// events go nowhere. Nothing is built until `openWindow()`, so a test can change settings or
// seams first (a real scanner: `model->setCategoryScanner(scanCategory)`).
//
// Widgets are found by objectName. `click` sends a real mouse click to the centre of a visible
// widget; `press` sends a key to whatever has the keyboard focus in the window, as a person
// typing would.

#include "app/AppModel.h"
#include "app/update/UpdateManager.h"
#include "core/model/Preferences.h"
#include "support/FixtureHome.h"
#include "support/LoopWait.h"
#include "ui/services/RecordingDesktopServices.h"
#include "ui/sheet/SheetHost.h"
#include "ui/style/Motion.h"
#include "ui/window/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <condition_variable>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("XDG_CACHE_HOME");
        store = std::make_shared<MemorySettingsStore>();
        Preferences::setStore(store);
        Preferences::registerDefaults();
        Preferences::set(Preferences::Key::welcomeSeen, true);
        Preferences::set(Preferences::Key::scanOnLaunch, false);
        Motion::setEnabled(false);
        desktop = RecordingDesktopServices::install();

        model = std::make_unique<AppModel>();
        model->setSizeWalker([](const std::filesystem::path &) { return Scanner::SizeBreakdown{}; });
        model->setCategoryScanner([this](Category category) { return fakeScan(category); });
        model->setEventSink([](const std::string &, const std::map<std::string, std::int64_t> &) {});
        updates = std::make_unique<UpdateManager>(Deployment{}, std::chrono::milliseconds(60'000));
    }

    void TearDown() override
    {
        releaseScans();
        closeWindows();
        // Scans still running finish into the model before it goes.
        (void)LoopWait::until([this] { return model->scanning().empty(); });
        updates.reset();
        model.reset();
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
    }

    // Builds and shows the window, activated and with the launch action run.
    MainWindow &openWindow()
    {
        window = std::make_unique<MainWindow>(*model, *updates);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
        return *window;
    }

    // Every window the process shows (New Window opens more), the fixture's own last.
    void closeWindows()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *other = qobject_cast<MainWindow *>(top); other && other != window.get())
                other->close();
        }
        window.reset();
        QApplication::processEvents();
    }

    // A scan with the fake scanner, run to its end.
    void scanAndWait()
    {
        model->scan();
        ASSERT_TRUE(LoopWait::until([this] { return model->scanning().empty(); }));
    }

    // Scans started from now on wait in the scanner until `releaseScans`, so a test can look at
    // the window while a scan runs.
    void holdScans()
    {
        std::lock_guard lock(gateMutex_);
        held_ = true;
    }
    void releaseScans()
    {
        {
            std::lock_guard lock(gateMutex_);
            held_ = false;
        }
        gate_.notify_all();
    }

    // An item of `category` with a delete action on a path inside the fixture home.
    CleanupItem item(const std::string &id, Category category, std::int64_t size, Safety safety = Safety::safe) const
    {
        CleanupItem made;
        made.id = id;
        made.category = category;
        made.title = id;
        made.path = "~/" + id;
        made.safety = safety;
        made.size = size;
        made.action = CleanAction::remove({home / id});
        return made;
    }

    // The widget named `name` in any window of the process; null when none.
    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name)
                if (auto *found = qobject_cast<T *>(top))
                    return found;
            if (auto *found = top->findChild<T *>(name))
                return found;
        }
        return nullptr;
    }

    // The widget named `name` inside the fixture's window; null when none.
    template <typename T = QWidget>
    T *inWindow(const QString &name) const
    {
        return window ? window->findChild<T *>(name) : nullptr;
    }

    // A real left click at the centre of the visible widget named `name` in the fixture's window,
    // delivered through the window as the platform would: whatever lies on top there (a sheet,
    // say) gets it. Fails the test (and clicks nothing) when the widget is missing or hidden.
    void click(const QString &name)
    {
        QWidget *target = inWindow(name);
        ASSERT_NE(target, nullptr) << "no widget named " << name.toStdString();
        ASSERT_TRUE(target->isVisible()) << name.toStdString() << " is hidden";
        clickAt(target->mapTo(window.get(), target->rect().center()));
    }

    // A real left click at `point` of the fixture's window.
    void clickAt(QPoint point)
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
        QApplication::processEvents();
    }

    // A key as typed: to the focus widget of the fixture's window, else to the window.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_TRUE(window);
        QWidget *focus = QApplication::focusWidget();
        QWidget *target = focus && focus->window() == window.get() ? focus : window.get();
        QTest::keyClick(target, key, modifiers);
        QApplication::processEvents();
    }

    SheetHost &sheets() const { return *window->sheetHost(); }

    FixtureHome home;
    std::shared_ptr<MemorySettingsStore> store;
    RecordingDesktopServices *desktop = nullptr;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<UpdateManager> updates;
    std::unique_ptr<MainWindow> window;
    // What the fake scanner finds per category (read when each category's scan runs).
    std::map<Category, std::vector<CleanupItem>> found;

private:
    std::vector<CleanupItem> fakeScan(Category category)
    {
        std::unique_lock lock(gateMutex_);
        gate_.wait(lock, [this] { return !held_; });
        const auto at = found.find(category);
        return at == found.end() ? std::vector<CleanupItem>{} : at->second;
    }

    std::mutex gateMutex_;
    std::condition_variable gate_;
    bool held_ = false;
};
