/*
 * Runs the Settings page, the welcome sheet and the update commands inside a whole main window,
 * where menus, shortcuts, sheets and several views have to agree. The fixture adds a count of
 * category scans and a simulated relaunch, which replaces the store, the model and the window but
 * keeps the settings file. Tests choose their store, preferences and updater first, then open the
 * window and act on it. The scan count is not reset by a relaunch, so its totals cover every
 * launch within a test.
 */
#include "app/IniSettingsStore.h"
#include "app/ObservedSettings.h"
#include "support/LoopWait.h"
#include "ui/components/TextLabel.h"
#include "ui/components/ToggleSwitch.h"
#include "ui/pages/settings/SettingsView.h"
#include "ui/sheets/UpdateCheckSheet.h"
#include "ui/sheets/WelcomeSheet.h"
#include "ui/spacemap/SpaceMapView.h"
#include "ui/support/FakeUpdater.h"
#include "ui/support/WindowFixture.h"
#include "ui/window/ContentView.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QScrollArea>
#include <QSignalSpy>
#include <atomic>

namespace {

class SettingsWindowTest : public WindowFixture {
protected:
    // The base class has to run first, because countScans() needs the model it provides.
    void SetUp() override
    {
        WindowFixture::SetUp();
        unsetenv("XDG_CONFIG_HOME");
        countScans();
    }

    // The settings file, read afresh as the next launch would.
    void useSettingsFile()
    {
        Preferences::setStore(std::make_shared<IniSettingsStore>(IniSettingsStore::defaultFilePath()));
    }

    // A new process on the same settings file: a fresh model and window, the file read anew.
    void relaunch()
    {
        // The windows close first and any running scan is awaited, since the model they use is
        // destroyed when the new one is assigned below.
        closeWindows();
        (void)LoopWait::until([this] { return model->scanning().empty(); });
        // The new store is in place before the new model and window are built, so what they read
        // comes from the file.
        useSettingsFile();
        model = std::make_unique<AppModel>();
        model->setSizeWalker([](const std::filesystem::path &) { return Scanner::SizeBreakdown{}; });
        model->setEventSink([](const std::string &, const std::map<std::string, std::int64_t> &) {});
        // The scanner belongs to the old model and is gone with it, so counting has to be set up
        // again on the new one.
        countScans();
        openWindow();
    }

    // Counts calls per category, not per scan: one full scan adds 8. The counter is atomic, so the
    // scanner may be called away from the main thread.
    void countScans()
    {
        model->setCategoryScanner([this](Category) {
            ++scans;
            return std::vector<CleanupItem>{};
        });
    }

    // Updates configured, with an updater the test drives.
    FakeUpdater *configureUpdates()
    {
        // Call this before openWindow(), as the tests do, so that the window is opened with this
        // manager. The returned pointer is owned by `updates` and is valid until that is replaced.
        auto fake = std::make_unique<FakeUpdater>();
        FakeUpdater *updater = fake.get();
        updates = std::make_unique<UpdateManager>(Deployment{.feedURL = "https://example.org/feed", .publicKey = "key"},
                                                  std::move(fake), std::chrono::hours(1));
        return updater;
    }

    // Finds a command by its exact text, including a closing ellipsis. It looks one level deep,
    // expects every entry of the menu bar to have a menu, and returns null when nothing matches.
    QAction *menuCommand(const QString &text)
    {
        for (QAction *menu : window->menuBar()->actions()) {
            for (QAction *a : menu->menu()->actions()) {
                if (a->text() == text)
                    return a;
            }
        }
        return nullptr;
    }

    // Goes through the keyboard shortcut, so it needs an open window with no sheet over it.
    void openSettings()
    {
        press(Qt::Key_Comma, Qt::ControlModifier);
        ASSERT_EQ(model->route(), Category::settings);
    }

    // Scrolls the settings form to the widget named `name`, then clicks it.
    void clickInForm(const QString &name)
    {
        QWidget *target = inWindow(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        // Climbs to the nearest scroll area around the widget. A widget that is in none is clicked
        // where it stands.
        for (QWidget *up = target->parentWidget(); up; up = up->parentWidget()) {
            if (auto *area = qobject_cast<QScrollArea *>(up)) {
                area->ensureWidgetVisible(target);
                break;
            }
        }
        // Lets the scrolling take effect before the click works out where the widget is.
        QApplication::processEvents();
        click(name);
    }

    // Gives an empty string when no sheet is open or the sheet is of another kind, so a comparison
    // fails with a readable message and not with a crash.
    QString sheetTitle() const
    {
        auto *title = sheets().current() ? sheets().current()->findChild<TextLabel *>("updateCheck.title") : nullptr;
        return title ? title->fullText() : QString();
    }

    std::atomic<int> scans{0};
};

} // namespace

TEST_F(SettingsWindowTest, FirstRunWelcomeStaysThroughEscapeAndStartScanClosesItAndScansOnce)
{
    store->remove(Preferences::Key::welcomeSeen);
    // The launch scan is switched on deliberately: that no scan runs below is then due to the
    // welcome and not to the setting.
    Preferences::set(Preferences::Key::scanOnLaunch, true);
    openWindow();
    ASSERT_TRUE(qobject_cast<WelcomeSheet *>(sheets().current()));
    EXPECT_TRUE(model->scanning().empty()) << "no scan behind the welcome";

    press(Qt::Key_Escape);
    clickAt(QPoint(4, window->height() - 4)); // outside the panel
    ASSERT_TRUE(qobject_cast<WelcomeSheet *>(sheets().current()));
    // The double negative amounts to expecting that welcoming() is true.
    EXPECT_FALSE(window->welcoming() == false);

    // Its Full Disk Access button explains the permission and leaves the sheet up.
    click("welcome.openFullDiskAccess");
    EXPECT_EQ(desktop->accessRequests, std::vector<FolderAccess::Permission>{FolderAccess::Permission::fullDiskAccess});
    EXPECT_TRUE(sheets().isPresenting());

    click("welcome.startScan");
    EXPECT_FALSE(sheets().isPresenting());
    EXPECT_FALSE(window->welcoming());
    EXPECT_TRUE(Preferences::boolean(Preferences::Key::welcomeSeen));
    ASSERT_TRUE(LoopWait::until([this] { return model->hasScanned(); }));
    // Eight calls are one scan. Start Scan and the launch setting together must not lead to a
    // second.
    EXPECT_EQ(scans.load(), 8);
}

TEST_F(SettingsWindowTest, ReturnStartsTheScanButNotASecondWhileOneRuns)
{
    store->remove(Preferences::Key::welcomeSeen);
    openWindow();
    // Keeps the scan from finishing until releaseScans(), so it is certain to be running when
    // Return is pressed.
    holdScans();
    model->scan(); // a scan already runs when the user presses Return
    press(Qt::Key_Return);
    EXPECT_FALSE(sheets().isPresenting());
    EXPECT_TRUE(Preferences::boolean(Preferences::Key::welcomeSeen));
    releaseScans();
    ASSERT_TRUE(LoopWait::until([this] { return model->hasScanned(); }));
    // Return closed the welcome and marked it as seen, but the total is still that of the one scan
    // already under way.
    EXPECT_EQ(scans.load(), 8);
}

TEST_F(SettingsWindowTest, TheWelcomeComesBackUntilStartScanAndNeverAfterOnTheSameSettingsFile)
{
    // The file has no entry for the welcome yet, so this counts as a first run.
    useSettingsFile();
    openWindow();
    ASSERT_TRUE(qobject_cast<WelcomeSheet *>(sheets().current()));
    // Sharing turned on, then quit without Start Scan: the choice stays, so does the welcome.
    click("welcome.shareAnonymousUsage");
    relaunch();
    ASSERT_TRUE(qobject_cast<WelcomeSheet *>(sheets().current()));
    EXPECT_TRUE(Preferences::boolean(Preferences::Key::shareAnonymousUsage));
    EXPECT_TRUE(inWindow<ToggleSwitch>("welcome.shareAnonymousUsage")->isChecked());
    // Two launches have gone by without Start Scan, and neither has scanned.
    EXPECT_EQ(scans.load(), 0);

    click("welcome.startScan");
    ASSERT_TRUE(LoopWait::until([this] { return model->hasScanned(); }));

    relaunch();
    EXPECT_FALSE(window->welcoming());
    EXPECT_FALSE(sheets().isPresenting());
    // With the welcome done, the launch scan runs again ("scanOnLaunch" is on in the file's
    // absence: the fixture's own value lived in its memory store).
    ASSERT_TRUE(LoopWait::until([this] { return model->hasScanned(); }));
    // Start Scan made 8 calls and the launch scan after the second relaunch made 8 more.
    EXPECT_EQ(scans.load(), 16);
}

TEST_F(SettingsWindowTest, TheChosenTabAndAStepperPressSurviveARestart)
{
    useSettingsFile();
    // With the welcome marked as seen no sheet covers the page, and with the launch scan off
    // nothing runs behind it.
    Preferences::set(Preferences::Key::welcomeSeen, true);
    Preferences::set(Preferences::Key::scanOnLaunch, false);
    openWindow();
    openSettings();
    click("settings.tab.cleaning");
    click("settings.staleProjectDays.decrement");
    click("settings.oldDownloadDays.increment");
    // This switch is scrolled into view first, unlike the three clicks before it.
    clickInForm("settings.skipTrashByDefault");

    relaunch();
    openSettings();
    auto *page = qobject_cast<SettingsView *>(window->content()->page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->currentTab(), SettingsTab::cleaning);
    // One press from the default takes off 7 days: 30 - 7 = 23.
    EXPECT_EQ(Preferences::integer(Preferences::Key::staleProjectDays), 23);
    EXPECT_EQ(Preferences::integer(Preferences::Key::oldDownloadDays), 120);
    EXPECT_TRUE(Preferences::boolean(Preferences::Key::skipTrashByDefault));
    EXPECT_TRUE(inWindow<ToggleSwitch>("settings.skipTrashByDefault")->isChecked());
}

TEST_F(SettingsWindowTest, TheHiddenFoldersSwitchAndTheSpaceMapsOwnChangeEachOtherAtOnce)
{
    openWindow();
    openSettings();
    // A Space Map page on the same model, shown beside the window (every window shows the
    // same route, so the two pages are never on screen together otherwise).
    SpaceMapView map(*model);
    map.show();
    auto *mapSwitch = map.findChild<QAbstractButton *>("spaceMap.hidden");
    ASSERT_NE(mapSwitch, nullptr);
    EXPECT_TRUE(mapSwitch->isChecked());

    // The spy starts once both pages exist, so the single announcement counted below is the one
    // from the click.
    QSignalSpy announced(&ObservedSettings::instance(), &ObservedSettings::changed);
    clickInForm("settings.mapShowsHidden");
    EXPECT_FALSE(Preferences::boolean(Preferences::Key::mapShowsHidden));
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).toString(), "mapShowsHidden");
    EXPECT_FALSE(mapSwitch->isChecked());

    // The setting went off with the first click. This one turns it on from the map's side, and the
    // page in the window has to follow.
    QTest::mouseClick(mapSwitch, Qt::LeftButton, {}, QPoint(6, mapSwitch->height() / 2));
    EXPECT_TRUE(Preferences::boolean(Preferences::Key::mapShowsHidden));
    EXPECT_TRUE(inWindow<ToggleSwitch>("settings.mapShowsHidden")->isChecked());

    // So does a second window's Settings page.
    MainWindow *second = window->openNewWindow();
    // The new window shows the same route, so it already has a Settings page with this switch.
    auto *there = second->findChild<ToggleSwitch *>("settings.mapShowsHidden");
    ASSERT_NE(there, nullptr);
    EXPECT_TRUE(there->isChecked());
    // The third change turns the setting off from the second window, and both the first window's
    // page and the map have to show it.
    there->click();
    EXPECT_FALSE(inWindow<ToggleSwitch>("settings.mapShowsHidden")->isChecked());
    EXPECT_FALSE(mapSwitch->isChecked());
}

TEST_F(SettingsWindowTest, CheckForUpdatesAlwaysShowsHowTheCheckEnded)
{
    FakeUpdater *updater = configureUpdates();
    openWindow();
    QAction *command = menuCommand("Check for Updates\u2026");
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->isEnabled());

    // A release found: its version and its page, opened through the desktop.
    command->trigger();
    // The command is off while the check runs, and no sheet appears until there is a result to
    // show.
    EXPECT_EQ(updater->userChecks, 1);
    EXPECT_FALSE(command->isEnabled());
    EXPECT_FALSE(sheets().isPresenting());
    UpdateItem item;
    item.displayVersion = "2.1";
    item.releaseNotesURL = QUrl("https://example.org/releases/2.1");
    // A result is a pair of a found release and an error, either of which may be missing.
    updater->finishUserCheck({item, std::nullopt});
    ASSERT_TRUE(qobject_cast<UpdateCheckSheet *>(sheets().current()));
    EXPECT_EQ(sheetTitle(), "Sorvane 2.1 is available");
    click("updateCheck.openPage");
    EXPECT_EQ(desktop->openedUrls, std::vector<QUrl>{QUrl("https://example.org/releases/2.1")});
    EXPECT_FALSE(sheets().isPresenting());

    // Nothing newer.
    command->trigger();
    // Finding no update arrives as an error, but it is presented as good news and not as a failed
    // check.
    updater->finishUserCheck({std::nullopt, UpdateError{UpdateError::noUpdateFound, "up to date"}});
    EXPECT_EQ(sheetTitle(), "You're up to date");
    press(Qt::Key_Return);
    EXPECT_FALSE(sheets().isPresenting());

    // A failure names its reason.
    command->trigger();
    updater->finishUserCheck({std::nullopt, UpdateError{UpdateError::feedUnreachable, "Host example.org not found"}});
    EXPECT_EQ(sheetTitle(), "Couldn't check for updates");
    auto *message = sheets().current()->findChild<TextLabel *>("updateCheck.message");
    // The text joins a sentence for the kind of error with the detail the updater supplied.
    EXPECT_EQ(message->fullText(), "The update server could not be reached: Host example.org not found");
    press(Qt::Key_Escape);
    EXPECT_FALSE(sheets().isPresenting());

    // A silent or daily check shows nothing.
    emit updater->cycleFinished(UpdateCheck::updateInformation, {std::nullopt, std::nullopt});
    // The second of these even carries a found release. It still opens no sheet, since the user
    // did not ask for the check.
    emit updater->cycleFinished(UpdateCheck::updatesInBackground, {item, std::nullopt});
    EXPECT_FALSE(sheets().isPresenting());
}

TEST_F(SettingsWindowTest, CheckNowAndUpdateNowRunTheSameCheckAsTheMenu)
{
    FakeUpdater *updater = configureUpdates();
    openWindow();
    openSettings();
    click("settings.updates.checkNow");
    EXPECT_EQ(updater->userChecks, 1);
    // The button is off for as long as the check it started is running.
    EXPECT_FALSE(inWindow("settings.updates.checkNow")->isEnabled());
    updater->finishUserCheck({std::nullopt, UpdateError{UpdateError::noUpdateFound, ""}});
    EXPECT_EQ(sheetTitle(), "You're up to date");
    press(Qt::Key_Escape);

    UpdateItem item;
    item.displayVersion = "2.1";
    // Reports a release without a check by the user. The version has to reach the manager before
    // the About tab can offer its update button, hence the wait.
    updates->didFindValidUpdate(item);
    ASSERT_TRUE(LoopWait::until([this] { return updates->availableVersion() == "2.1"; }));
    click("settings.tab.about");
    click("settings.about.updateNow");
    EXPECT_EQ(updater->userChecks, 2);
    updater->finishUserCheck({item, std::nullopt});
    EXPECT_EQ(sheetTitle(), "Sorvane 2.1 is available");
    // Without a page from the feed there is nothing to open: one button closes the sheet.
    EXPECT_EQ(inWindow("updateCheck.openPage"), nullptr);
    click("updateCheck.ok");
    EXPECT_FALSE(sheets().isPresenting());

    // The sidebar's update badge is the same command.
    click("brand.updateBadge");
    // The menu's counterpart buttons and the badge add to the same counter: one check from
    // Settings, one from About and one from here.
    EXPECT_EQ(updater->userChecks, 3);
    updater->finishUserCheck({item, std::nullopt});
    EXPECT_EQ(sheetTitle(), "Sorvane 2.1 is available");
}
