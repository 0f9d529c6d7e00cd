// The whole program the way a user meets it, on a home made for it: the first launch with its
// welcome, a scan by the real scanners, a look at two categories, a clean by the real cleaner,
// the result on disk and in the Trash, the Space Map, a setting, and a second launch.
//
// The window is built as main/main.cpp builds it (the settings file, one model, one update
// manager) and driven only by clicks and keys on what is on screen. The model is read to know
// when background work is over and which items the scans made, never called.

#include "app/AppModel.h"
#include "app/IniSettingsStore.h"
#include "app/update/UpdateManager.h"
#include "core/model/Preferences.h"
#include "platform/ByteFormat.h"
#include "platform/Trash.h"
#include "support/LoopWait.h"
#include "support/MainRoadHome.h"
#include "support/TreeSnapshot.h"
#include "ui/pages/category/CategoryListView.h"
#include "ui/pages/category/CategoryView.h"
#include "ui/pages/overview/OverviewView.h"
#include "ui/pages/settings/SettingsView.h"
#include "ui/services/RecordingDesktopServices.h"
#include "ui/sheet/SheetHost.h"
#include "ui/sheets/ConfirmSheet.h"
#include "ui/sheets/WelcomeSheet.h"
#include "ui/spacemap/MapListView.h"
#include "ui/spacemap/SpaceMapView.h"
#include "ui/style/Style.h"
#include "ui/window/ContentView.h"
#include "ui/window/MainWindow.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string relativeTo(const fs::path &home, const fs::path &location)
{
    return location.lexically_relative(home).generic_string();
}

class MainRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Nothing may leave the test machine: revealing, opening pages and the clipboard are
        // recorded, not done.
        desktop = RecordingDesktopServices::install();
        // The large download counts as large with the fixture's threshold; everything else is
        // what a first launch finds in the settings file: nothing.
        IniSettingsStore(QString::fromStdString(home.settingsFile().native()))
            .setValue(Preferences::Key::largeFileMB, std::int64_t{MainRoadHome::largeFileMB});
    }

    void TearDown() override
    {
        quit();
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
    }

    // Starts the program as main/main.cpp does, up to the shown window.
    void launch()
    {
        Preferences::registerDefaults();
        auto store = std::make_shared<IniSettingsStore>();
        ASSERT_TRUE(store->usesFile());
        ASSERT_EQ(IniSettingsStore::defaultFilePath().toStdString(), home.settingsFile().native());
        Preferences::setStore(store);
        // The desktop's colour scheme is no business of this test.
        Style::install(Style::Options{false});
        model = std::make_unique<AppModel>();
        updates = std::make_unique<UpdateManager>();
        window = std::make_unique<MainWindow>(*model, *updates);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
    }

    // Quits: the window goes, then whatever the model still runs finishes into it.
    void quit()
    {
        window.reset();
        QApplication::processEvents();
        if (model) {
            (void)LoopWait::until([this] { return model->scanning().empty() && !model->isCleaning(); });
            (void)LoopWait::until([this] { return model->mapProgress().empty(); });
        }
        updates.reset();
        model.reset();
    }

    SheetHost &sheets() const { return *window->sheetHost(); }

    template <typename T = QWidget>
    T *named(const QString &name) const
    {
        return window->findChild<T *>(name);
    }

    // Waits until a widget named `name` is on screen, inside `scope` (none: anywhere in the
    // window). A page under a sheet counts as on screen too, so steps on a sheet look in it.
    QWidget *waitFor(const QString &name, QWidget *scope = nullptr)
    {
        QWidget *found = nullptr;
        const auto look = [&] {
            found = nullptr;
            for (QWidget *candidate : (scope ? scope : window.get())->findChildren<QWidget *>(name)) {
                if (candidate->isVisible())
                    found = candidate;
            }
            return found != nullptr;
        };
        (void)LoopWait::until(look);
        return look() ? found : nullptr;
    }

    // A left click at the centre of the visible widget named `name` (inside `scope`), delivered
    // to the window as the platform delivers it: whatever lies on top at that point gets it.
    // A target scrolled out of its view is first wheeled into it, as a user would.
    void click(const QString &name, QWidget *scope = nullptr)
    {
        QWidget *target = waitFor(name, scope);
        ASSERT_NE(target, nullptr) << "nothing named " << name.toStdString() << " is on screen";
        scrollIntoView(target);
        ASSERT_TRUE(underPointer(target)) << name.toStdString() << " is covered or out of view";
        clickAt(target->mapTo(window.get(), target->rect().center()));
    }

    // Whether a click at the centre of `target` reaches it (or something inside it).
    bool underPointer(QWidget *target) const
    {
        QWidget *at = window->childAt(target->mapTo(window.get(), target->rect().center()));
        return at == target || target->isAncestorOf(at);
    }

    void scrollIntoView(QWidget *target)
    {
        QAbstractScrollArea *area = nullptr;
        for (QWidget *up = target->parentWidget(); up && !area; up = up->parentWidget())
            area = qobject_cast<QAbstractScrollArea *>(up);
        for (int step = 0; area && step < 100 && !underPointer(target); ++step) {
            QWidget *viewport = area->viewport();
            const int centre = target->mapTo(viewport, target->rect().center()).y();
            const QPoint at = viewport->rect().center();
            // A notch down (negative) moves the content up.
            const QPoint notch(0, centre > viewport->height() / 2 ? -120 : 120);
            QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), notch, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
            QApplication::processEvents();
        }
    }

    void clickAt(QPoint inWindow)
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
        QApplication::processEvents();
    }

    // A key as typed: to the widget with the keyboard focus, else to the window.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        QWidget *target = focus && focus->window() == window.get() ? focus : window.get();
        QTest::keyClick(target, key, modifiers);
        QApplication::processEvents();
    }

    template <typename T>
    T *page() const
    {
        return qobject_cast<T *>(window->content()->page());
    }

    // Clicks the checkbox of the item's row on the category page shown.
    void clickCheckbox(const std::string &id)
    {
        auto *view = page<CategoryView>();
        ASSERT_NE(view, nullptr);
        view->flush();
        const ItemRowRects rects = view->revealItem(id);
        ASSERT_TRUE(rects.checkbox.isValid()) << "no row for " << id;
        QWidget *viewport = view->list()->viewport();
        clickAt(viewport->mapTo(window.get(), rects.checkbox.center()));
    }

    // Clicks the Space Map row named `name` once the list shows it (sizes may still come in),
    // opening the smaller items group first when the entry waits behind it.
    void clickRow(const std::string &name)
    {
        auto *list = qobject_cast<MapListView *>(waitFor("spaceMap.list"));
        ASSERT_NE(list, nullptr);
        const auto rowOf = [&](const std::string &wanted) {
            for (int i = 0; i < list->model()->rowCount(); ++i) {
                if (list->model()->index(i, 0).data().toString().toStdString() == wanted)
                    return i;
            }
            return -1;
        };
        const auto clickAtRow = [&](int row) {
            list->scrollTo(list->model()->index(row, 0));
            clickAt(list->viewport()->mapTo(window.get(), list->rowRect(row).center()));
        };
        int row = -1;
        (void)LoopWait::until([&] {
            row = rowOf(name);
            auto *map = page<SpaceMapView>();
            if (row < 0 && map && !map->showSmall() && rowOf("toggle") >= 0)
                clickAtRow(rowOf("toggle"));
            return row >= 0;
        });
        ASSERT_GE(row, 0) << "no row " << name;
        clickAtRow(row);
    }

    bool selected(const std::string &id) const { return model->selection().contains(id); }

    // The one item of `category` the scan found.
    CleanupItem onlyItem(Category category) const
    {
        const std::vector<CleanupItem> found = model->items(category);
        EXPECT_EQ(found.size(), 1u) << rawValue(category);
        return found.empty() ? CleanupItem{} : found.front();
    }

    // The descriptions in the Trash that name `original` as where their entry came from.
    std::vector<fs::path> trashInfoFor(const fs::path &original) const
    {
        std::vector<fs::path> infos;
        const std::string line = "Path=" + Trash::percentEncode(original.native()) + "\n";
        for (const auto &entry : fs::directory_iterator(home.trashInfo())) {
            if (readText(entry.path()).find(line) != std::string::npos)
                infos.push_back(entry.path());
        }
        return infos;
    }

    MainRoadHome home;
    RecordingDesktopServices *desktop = nullptr;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<UpdateManager> updates;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(MainRoadTest, FirstLaunchScanReviewCleanFreeTheTrashBrowseChangeASettingAndLaunchAgain)
{
    const TreeSnapshot untouched = snapshotTree(home.path());
    ASSERT_NO_FATAL_FAILURE(launch());

    // The welcome greets a first run; Escape does not send it away.
    ASSERT_TRUE(window->welcoming());
    Sheet *welcome = sheets().current();
    ASSERT_TRUE(qobject_cast<WelcomeSheet *>(welcome));
    ASSERT_NE(waitFor("welcome.startScan", welcome), nullptr);
    press(Qt::Key_Escape);
    LoopWait::pause(500); // longer than a sheet takes to fade out
    ASSERT_EQ(sheets().current(), welcome) << "Escape closed the welcome";
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_TRUE(model->scanning().empty()) << "nothing scans before the welcome is answered";

    // Start Scan closes it and scans with the real scanners.
    ASSERT_NO_FATAL_FAILURE(click("welcome.startScan", welcome));
    ASSERT_TRUE(LoopWait::until([&] { return !sheets().isPresenting(); }));
    ASSERT_TRUE(LoopWait::until([&] { return model->hasScanned(); })) << "the scan never ended";
    EXPECT_FALSE(window->welcoming());

    // The sidebar shows each category's total as it came in, and the Overview the biggest finds.
    for (Category category : {Category::caches, Category::projects, Category::duplicates, Category::largeFiles}) {
        SCOPED_TRACE(rawValue(category));
        const QString row = QStringLiteral("sidebar.") + QString::fromUtf8(rawValue(category));
        auto *total = waitFor(row + QStringLiteral(".total"));
        ASSERT_NE(total, nullptr);
        ASSERT_GT(model->total(category), 0);
        EXPECT_EQ(qobject_cast<QLabel *>(total)->text().toStdString(), formatBytes(model->total(category)));
    }
    ASSERT_TRUE(page<OverviewView>());
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(waitFor(QStringLiteral("overview.hog.%1").arg(i)), nullptr) << i;
    auto *fifth = named(QStringLiteral("overview.hog.4"));
    EXPECT_TRUE(!fifth || !fifth->isVisible()) << "four finds make four rows";
    EXPECT_TRUE(treeDifferences(untouched, snapshotTree(home.path())).empty()) << "the scan changed the home";

    // Large & Old Files: the download is selected and then deselected again.
    const CleanupItem download = onlyItem(Category::largeFiles);
    ASSERT_NO_FATAL_FAILURE(click("sidebar.largeFiles"));
    ASSERT_TRUE(page<CategoryView>());
    EXPECT_FALSE(selected(download.id));
    ASSERT_NO_FATAL_FAILURE(clickCheckbox(download.id));
    EXPECT_TRUE(selected(download.id));
    ASSERT_NO_FATAL_FAILURE(clickCheckbox(download.id));
    EXPECT_FALSE(selected(download.id));

    // Duplicates: the pair is selected and stays so.
    const CleanupItem pair = onlyItem(Category::duplicates);
    ASSERT_NO_FATAL_FAILURE(click("sidebar.duplicates"));
    ASSERT_NO_FATAL_FAILURE(clickCheckbox(pair.id));
    EXPECT_TRUE(selected(pair.id));

    // What a clean now removes: the two safe finds the scan picked and the pair's copy, all in
    // the home, none of them the Trash entry from before.
    const CleanupItem cache = onlyItem(Category::caches);
    const CleanupItem modules = onlyItem(Category::projects);
    std::set<std::string> planned;
    for (const CleanupItem &item : model->selectedItems())
        planned.insert(item.id);
    ASSERT_EQ(planned, (std::set<std::string>{cache.id, modules.id, pair.id}));
    ASSERT_EQ(cache.action.urls(), std::vector<fs::path>{home.npmCache()});
    ASSERT_EQ(modules.action.urls(), std::vector<fs::path>{home.nodeModules()});
    ASSERT_EQ(pair.action.kind, CleanAction::Kind::trash);
    ASSERT_EQ(pair.action.urls().size(), 1u);
    const fs::path copy = pair.action.urls().front();
    ASSERT_TRUE(copy == home.duplicate() || copy == home.duplicateCopy()) << copy;

    // Return opens the confirmation; Escape closes it and nothing is removed.
    press(Qt::Key_Return);
    ASSERT_TRUE(qobject_cast<ConfirmSheet *>(sheets().current())) << "Return did not open the confirmation";
    ASSERT_NE(waitFor("confirm.cleanNow", sheets().current()), nullptr);
    press(Qt::Key_Escape);
    ASSERT_TRUE(LoopWait::until([&] { return !sheets().isPresenting(); }));
    EXPECT_FALSE(model->isCleaning());
    EXPECT_TRUE(treeDifferences(untouched, snapshotTree(home.path())).empty()) << "Escape removed something";

    // Return again; the skip-Trash switch is turned on and off again; Clean now.
    press(Qt::Key_Return);
    auto *sheet = qobject_cast<ConfirmSheet *>(sheets().current());
    ASSERT_TRUE(sheet);
    auto *skipTrash = qobject_cast<QAbstractButton *>(waitFor("confirm.skipTrash", sheets().current()));
    ASSERT_NE(skipTrash, nullptr) << "the pair goes to the Trash, so the switch is offered";
    EXPECT_FALSE(skipTrash->isChecked());
    ASSERT_NO_FATAL_FAILURE(click("confirm.skipTrash", sheets().current()));
    EXPECT_TRUE(skipTrash->isChecked());
    ASSERT_NO_FATAL_FAILURE(click("confirm.skipTrash", sheets().current()));
    EXPECT_FALSE(skipTrash->isChecked());
    ASSERT_NO_FATAL_FAILURE(click("confirm.cleanNow", sheets().current()));
    ASSERT_NE(waitFor("confirm.page.done", sheets().current()), nullptr) << "the done page never came";
    EXPECT_FALSE(model->isCleaning());

    // On disk: the cache and the dependencies are gone for good, the copy lies in the Trash
    // with its description, and nothing else in the home changed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(home.npmCache())));
    EXPECT_FALSE(fs::exists(fs::symlink_status(home.nodeModules())));
    EXPECT_FALSE(fs::exists(fs::symlink_status(copy)));
    const std::vector<fs::path> infos = trashInfoFor(copy);
    ASSERT_EQ(infos.size(), 1u) << "the copy has no description in the Trash";
    const fs::path trashedCopy = home.trashFiles() / infos.front().stem();
    EXPECT_EQ(readText(trashedCopy), std::string(1'200'000, 'd'));

    const std::string trashFolder = relativeTo(home.path(), home.trashFiles().parent_path());
    TreeSnapshot expected = untouched;
    for (const fs::path &gone : {home.npmCache(), home.nodeModules(), copy})
        removeSubtree(expected, relativeTo(home.path(), gone));
    TreeSnapshot cleaned = snapshotTree(home.path());
    TreeSnapshot outsideTrash = cleaned;
    removeSubtree(expected, trashFolder);
    removeSubtree(outsideTrash, trashFolder);
    EXPECT_EQ(treeDifferences(expected, outsideTrash), std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(home.trashedEarlier()));
    EXPECT_TRUE(fs::exists(home.trashedEarlierInfo()));
    std::set<fs::path> inTrash;
    for (const auto &entry : fs::directory_iterator(home.trashFiles()))
        inTrash.insert(entry.path());
    EXPECT_EQ(inTrash, (std::set<fs::path>{home.trashedEarlier(), trashedCopy}));

    // "Free it now" deletes this clean's Trash entries, and only those.
    ASSERT_NO_FATAL_FAILURE(click("resultCard.freeNow", sheets().current()));
    ASSERT_TRUE(LoopWait::until([&] { return !fs::exists(trashedCopy); })) << "the copy stayed in the Trash";
    ASSERT_TRUE(LoopWait::until([&] { return model->lastResult() && model->lastResult()->trashed.empty(); }));
    EXPECT_FALSE(fs::exists(infos.front()));
    EXPECT_TRUE(fs::exists(home.trashedEarlier())) << "the entry trashed before went too";
    EXPECT_TRUE(fs::exists(home.trashedEarlierInfo()));
    EXPECT_EQ(readText(home.trashedEarlier()), "keep me\n");
    TreeSnapshot freed = snapshotTree(home.path());
    TreeSnapshot expectedFreed = cleaned;
    removeSubtree(expectedFreed, relativeTo(home.path(), trashedCopy));
    removeSubtree(expectedFreed, relativeTo(home.path(), infos.front()));
    EXPECT_EQ(treeDifferences(expectedFreed, freed), std::vector<std::string>{});

    // "View Overview" closes the sheet onto the Overview, which shows the result card.
    ASSERT_NO_FATAL_FAILURE(click("done.viewOverview", sheets().current()));
    ASSERT_TRUE(LoopWait::until([&] { return !sheets().isPresenting(); }));
    ASSERT_TRUE(page<OverviewView>());
    EXPECT_NE(waitFor("overview.resultCard"), nullptr);

    // The Space Map: the home folder, a folder inside it, and back.
    ASSERT_NO_FATAL_FAILURE(click("sidebar.spaceMap"));
    auto *map = page<SpaceMapView>();
    ASSERT_TRUE(map);
    auto *title = qobject_cast<QLabel *>(waitFor("spaceMap.title"));
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(LoopWait::until([&] { return model->map().contains(""); }));
    std::string homeRow;
    for (const MapNode &node : model->map().at("")) {
        if (node.url && *node.url == home.path())
            homeRow = node.name;
    }
    ASSERT_FALSE(homeRow.empty()) << "the top level has no row for the home folder";
    ASSERT_NO_FATAL_FAILURE(clickRow(homeRow));
    ASSERT_EQ(map->path(), std::vector<fs::path>{home.path()});
    ASSERT_NO_FATAL_FAILURE(clickRow("Documents"));
    ASSERT_EQ(map->path(), (std::vector<fs::path>{home.path(), home / "Documents"}));
    EXPECT_EQ(title->text(), "Documents");
    press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(map->path(), std::vector<fs::path>{home.path()});
    EXPECT_EQ(title->text().toStdString(), home.path().filename().native());

    // Settings: scanning at launch is switched off.
    ASSERT_NO_FATAL_FAILURE(click("sidebar.settings"));
    ASSERT_TRUE(page<SettingsView>());
    ASSERT_NO_FATAL_FAILURE(click("settings.tab.general"));
    auto *scanOnLaunch = qobject_cast<QAbstractButton *>(waitFor("settings.scanOnLaunch"));
    ASSERT_NE(scanOnLaunch, nullptr);
    EXPECT_TRUE(scanOnLaunch->isChecked());
    ASSERT_NO_FATAL_FAILURE(click("settings.scanOnLaunch"));
    EXPECT_FALSE(scanOnLaunch->isChecked());

    // Nothing the last steps did wrote into the home.
    EXPECT_EQ(treeDifferences(freed, snapshotTree(home.path())), std::vector<std::string>{});

    // A second launch with the same settings file: no welcome, no scan, the switch still off.
    quit();
    ASSERT_NO_FATAL_FAILURE(launch());
    EXPECT_FALSE(window->welcoming());
    EXPECT_FALSE(sheets().isPresenting());
    LoopWait::pause(50);
    EXPECT_TRUE(model->scanning().empty());
    EXPECT_FALSE(model->hasScanned());
    ASSERT_NO_FATAL_FAILURE(click("sidebar.settings"));
    ASSERT_NO_FATAL_FAILURE(click("settings.tab.general"));
    scanOnLaunch = qobject_cast<QAbstractButton *>(waitFor("settings.scanOnLaunch"));
    ASSERT_NE(scanOnLaunch, nullptr);
    EXPECT_FALSE(scanOnLaunch->isChecked());
}
