/*
 * Drives the Settings page as a user would, clicking widgets found by object name, and checks what
 * then shows on screen, what is stored, and what a recording desktop and a fake updater were asked
 * to do. The fixture installs a settings store backed by a file and a model whose category scanner
 * finds nothing. A test usually stores its starting preferences, opens the page and clicks. Many
 * then put a fresh store on the same file before reading back, so that a value counts once it has
 * reached the file. Results that arrive later are awaited with LoopWait before they are checked.
 */
#include "ui/pages/settings/SettingsView.h"
#include "app/AppModel.h"
#include "app/IniSettingsStore.h"
#include "app/ObservedSettings.h"
#include "app/update/UpdateManager.h"
#include "core/model/Preferences.h"
#include "support/FixtureHome.h"
#include "support/LoopWait.h"
#include "ui/components/MarkupLabel.h"
#include "ui/components/TextLabel.h"
#include "ui/components/ToggleSwitch.h"
#include "ui/pages/settings/AppearanceCard.h"
#include "ui/pages/settings/ElidedLabel.h"
#include "ui/pages/settings/SettingsHeader.h"
#include "ui/pages/settings/ThresholdStepperRow.h"
#include "ui/services/RecordingDesktopServices.h"
#include "ui/style/Motion.h"
#include "ui/style/Palette.h"
#include "ui/style/Style.h"
#include "ui/style/SystemColorScheme.h"
#include "ui/support/FakeUpdater.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

class SettingsViewTest : public ::testing::Test {
protected:
    // The store goes in before the defaults are registered and before the model and the update
    // manager are built. The colour scheme is pinned to light and the desktop's is not followed,
    // so the palette checks do not depend on the machine running them.
    void SetUp() override
    {
        // An inherited XDG path would take the place of the one under the home folder, so both
        // variables are cleared before restart() works out where the settings file is.
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_CACHE_HOME");
        restart();
        Preferences::registerDefaults();
        SystemColorScheme::setPrefersDarkForTesting(false);
        Style::install({.followDesktopScheme = false});
        Motion::setEnabled(false);
        desktop = RecordingDesktopServices::install();
        model = std::make_unique<AppModel>();
        model->setSizeWalker([](const std::filesystem::path &) { return Scanner::SizeBreakdown{}; });
        model->setCategoryScanner([](Category) { return std::vector<CleanupItem>{}; });
        model->setEventSink([](const std::string &, const std::map<std::string, std::int64_t> &) {});
        // An empty Deployment leaves updates unconfigured. Tests that need a working updater build
        // their own manager and hand it to open().
        updates = std::make_unique<UpdateManager>(Deployment{}, std::chrono::hours(1));
    }
    void TearDown() override
    {
        // The page was built on the model and the update manager, so it is destroyed before either
        // of them.
        view.reset();
        // The palette belongs to the whole process, so a dark choice made by one test would
        // otherwise carry over into the next.
        Preferences::set(Preferences::Key::appearance, std::string("light"));
        updates.reset();
        model.reset();
        // From here on, preferences are held in memory and no longer touch the settings file this
        // test used.
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
    }

    // What the next launch reads: a fresh store on the same settings file.
    void restart() { Preferences::setStore(std::make_shared<IniSettingsStore>(IniSettingsStore::defaultFilePath())); }

    // Shows a new page on the given manager, or on the fixture's unconfigured one when none is
    // given. Preferences that decide how the page opens, such as the tab, must be set before this
    // call.
    SettingsView &open(UpdateManager *manager = nullptr)
    {
        // The new page is built before the assignment destroys the old one, so for a moment both
        // exist. A test that wants the old page gone first resets `view` itself.
        view = std::make_unique<SettingsView>(*model, manager ? *manager : *updates);
        view->resize(920, 760);
        view->show();
        QApplication::processEvents();
        return *view;
    }

    // Looks the widget up in the current page by object name and type. A miss records a failure
    // and returns null, so callers that go on to use the result several times assert on it first.
    // To check that a widget is absent, call findChild directly, since a miss here fails the test.
    template <typename T = QWidget>
    T *find(const QString &name)
    {
        T *found = view->findChild<T *>(name);
        // ASSERT_NE cannot be used here, because it returns without a value and this function has
        // to return a pointer.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Presses the middle of the widget, then runs pending events so that the page has reacted
    // before the next check. The asserts leave this helper alone: after a failed one the calling
    // test still carries on.
    void click(const QString &name)
    {
        QWidget *widget = find(name);
        ASSERT_NE(widget, nullptr);
        // A synthetic click goes straight to the widget, even a hidden one, so the test checks
        // first that a user could see it within the page.
        ASSERT_TRUE(widget->isVisibleTo(view.get())) << name.toStdString();
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        QApplication::processEvents();
    }

    FixtureHome home;
    // Records what the page asks of the desktop. Tests also queue the answers its folder chooser
    // gives, in `folderAnswers`.
    RecordingDesktopServices *desktop = nullptr;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<UpdateManager> updates;
    std::unique_ptr<SettingsView> view;
};

} // namespace

TEST_F(SettingsViewTest, TheChosenTabIsStoredAndOpensAgainAfterARestart)
{
    // Nothing has been stored yet, so this is the tab a first launch opens.
    EXPECT_EQ(open().currentTab(), SettingsTab::general);
    EXPECT_EQ(view->tabContent()->objectName(), "settings.general");

    click("settings.tab.about");
    EXPECT_EQ(view->tabContent()->objectName(), "settings.about");
    EXPECT_EQ(Preferences::string(Preferences::Key::settingsTab), "About");

    // The old page goes before the store is replaced, so the new page can learn the tab from the
    // settings file and from nothing else.
    view.reset();
    restart();
    EXPECT_EQ(open().currentTab(), SettingsTab::about);
    EXPECT_EQ(view->tabContent()->objectName(), "settings.about");

    // Only an exact raw value names a tab; anything else opens General and is replaced by the
    // next choice.
    const std::pair<SettingValue, SettingsTab> stored[] = {{std::string("Folders"), SettingsTab::folders},
                                                           {std::string("folders"), SettingsTab::general},
                                                           {std::int64_t{3}, SettingsTab::general}};
    // The three cases are an exact name, the same name in the wrong letter case, and a value of
    // the wrong type. The last two open General without an error.
    for (const auto &[value, tab] : stored) {
        Preferences::set(Preferences::Key::settingsTab, value);
        EXPECT_EQ(open().currentTab(), tab);
    }
    // The integer 3 from the last case is still stored here, so this click has to replace a value
    // of another type with the tab's name.
    click("settings.tab.cleaning");
    EXPECT_EQ(Preferences::string(Preferences::Key::settingsTab), "Cleaning");
}

TEST_F(SettingsViewTest, StepperPressesAreInTheSettingsFileAndClampAtTheBounds)
{
    Preferences::set(Preferences::Key::settingsTab, std::string("Cleaning"));
    open();
    // The row is kept across all the presses below, so it has to update its text in place and not
    // be rebuilt.
    auto *stale = find<ThresholdStepperRow>("settings.staleProjectDays");
    ASSERT_NE(stale, nullptr);
    EXPECT_EQ(stale->labelText(), "Project is stale after **30 days** without changes");

    std::vector<std::int64_t> seen;
    for (int i = 0; i < 5; ++i) {
        click("settings.staleProjectDays.decrement");
        // Reading through a new store on each pass shows that the press was written to the file at
        // once, not when the page closes.
        restart();
        seen.push_back(Preferences::integer(Preferences::Key::staleProjectDays));
    }
    // Each press takes off 7 and the lower bound is 7: 30, 23, 16, 9, then 9 - 7 = 2 is raised to
    // 7. The fifth press finds the button off and changes nothing.
    EXPECT_EQ(seen, (std::vector<std::int64_t>{23, 16, 9, 7, 7}));
    EXPECT_EQ(stale->labelText(), "Project is stale after **7 days** without changes");
    // Shown with the number and unit in bold, the asterisks gone.
    EXPECT_EQ(stale->findChild<MarkupLabel *>()->fullText(), "Project is stale after <b>7 days</b> without changes");
    EXPECT_FALSE(find("settings.staleProjectDays.decrement")->isEnabled());

    // Pressing a second row shows that it writes under a key of its own.
    click("settings.unusedAppDays.increment");
    restart();
    EXPECT_EQ(Preferences::integer(Preferences::Key::unusedAppDays), 120);
}

TEST_F(SettingsViewTest, AStoredValueOutsideTheRangeIsShownUntilAPressMovesItToTheBound)
{
    // Both values are stored before the page opens: 1000 days lies above the upper bound of 365,
    // and 750 is not a size the picker offers.
    Preferences::set(Preferences::Key::staleProjectDays, std::int64_t{1000});
    Preferences::set(Preferences::Key::largeFileMB, std::int64_t{750});
    Preferences::set(Preferences::Key::settingsTab, std::string("Cleaning"));
    open();
    auto *stale = find<ThresholdStepperRow>("settings.staleProjectDays");
    EXPECT_EQ(stale->labelText(), "Project is stale after **1000 days** without changes");
    // Opening the page shows the value but does not correct it in the store.
    EXPECT_EQ(Preferences::integer(Preferences::Key::staleProjectDays), 1000);
    // A size that is none of the choices selects none; choosing one stores it.
    auto *picker = find<QComboBox>("settings.largeFileMB");
    EXPECT_EQ(picker->currentIndex(), -1);

    // Beyond either bound both buttons can be pressed, and either press brings the value back;
    // at the bound the button that would leave the range is off.
    const struct {
        // The value in the store before the press, and below it the button pressed, the value
        // expected afterwards, and the button that must then be off. `off` is null when the press
        // ends inside the range, where this check does not apply.
        std::int64_t stored;
        const char *button;
        std::int64_t after;
        const char *off;
    } presses[] = {
        {1000, "settings.staleProjectDays.increment", 365, "settings.staleProjectDays.increment"},
        {1000, "settings.staleProjectDays.decrement", 365, "settings.staleProjectDays.increment"},
        {3, "settings.staleProjectDays.decrement", 7, "settings.staleProjectDays.decrement"},
        {3, "settings.staleProjectDays.increment", 10, nullptr},
    };
    // From 1000 either button lands on 365. From 3, a decrement is raised to 7, while an increment
    // gives 3 + 7 = 10, which is already in range and stays as it is.
    for (const auto &p : presses) {
        SCOPED_TRACE(std::to_string(p.stored) + " " + p.button);
        // The page is open while the value changes underneath it. The first case leaves the
        // increment button off at 365, so the next one passes its enabled checks only if the row
        // follows the store.
        Preferences::set(Preferences::Key::staleProjectDays, p.stored);
        EXPECT_TRUE(find("settings.staleProjectDays.increment")->isEnabled());
        EXPECT_TRUE(find("settings.staleProjectDays.decrement")->isEnabled());
        click(p.button);
        EXPECT_EQ(Preferences::integer(Preferences::Key::staleProjectDays), p.after);
        if (p.off) {
            EXPECT_FALSE(find(p.off)->isEnabled());
        }
    }
    // The row is still the one found at the start, and it shows the 10 left by the last case.
    EXPECT_EQ(stale->labelText(), "Project is stale after **10 days** without changes");

    // Emitting the signal stands for picking the fourth entry without opening the popup. It does
    // not move the current index by itself, so the text checked below has to come from the page's
    // own reaction.
    emit picker->activated(3);
    restart();
    EXPECT_EQ(Preferences::integer(Preferences::Key::largeFileMB), 1000);
    EXPECT_EQ(picker->currentText(), "1 GB");
}

TEST_F(SettingsViewTest, ScanningSwitchesWriteTheirSettingsAndShowChangesMadeElsewhere)
{
    open();
    auto *hidden = find<ToggleSwitch>("settings.mapShowsHidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->isChecked());
    // The spy starts after the page is open, so nothing announced while it was being built is
    // counted.
    QSignalSpy announced(&ObservedSettings::instance(), &ObservedSettings::changed);

    click("settings.mapShowsHidden");
    EXPECT_FALSE(hidden->isChecked());
    restart();
    EXPECT_FALSE(Preferences::boolean(Preferences::Key::mapShowsHidden));
    // The count is taken after the restart, so neither the click nor the exchange of stores may
    // announce anything beyond this one change.
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).toString(), "mapShowsHidden");

    // The Space Map's own switch writes the same setting: this one follows at once.
    Preferences::set(Preferences::Key::mapShowsHidden, true);
    EXPECT_TRUE(hidden->isChecked());

    // A click flips a switch, so the values read back below also show how these four started: the
    // first two on, the last two off.
    click("settings.preselectSafe");
    click("settings.scanOnLaunch");
    click("settings.shareAnonymousUsage");
    click("settings.betaUpdates");
    restart();
    EXPECT_FALSE(Preferences::boolean(Preferences::Key::preselectSafe));
    EXPECT_FALSE(Preferences::boolean(Preferences::Key::scanOnLaunch));
    EXPECT_TRUE(Preferences::boolean(Preferences::Key::shareAnonymousUsage));
    EXPECT_TRUE(Preferences::boolean(Preferences::Key::betaUpdates));
}

TEST_F(SettingsViewTest, AnAppearanceCardTurnsTheWholeApplicationAtOnce)
{
    Preferences::set(Preferences::Key::appearance, std::string("Dark")); // a label, not a raw value
    open();
    auto *dark = find<AppearanceCard>("settings.appearance.dark");
    auto *system = find<AppearanceCard>("settings.appearance.system");
    // A stored value that names no appearance selects neither of these cards, and the application
    // stays light.
    EXPECT_FALSE(dark->isSelected());
    EXPECT_FALSE(system->isSelected());
    EXPECT_FALSE(Palette::isDark(QApplication::palette()));

    click("settings.appearance.dark");
    EXPECT_EQ(Preferences::string(Preferences::Key::appearance), "dark");
    EXPECT_TRUE(Palette::isDark(QApplication::palette()));
    // The page already on screen has to turn as well, not just the application's default palette.
    EXPECT_TRUE(Palette::isDark(view->palette()));
    EXPECT_TRUE(dark->isSelected());

    // SetUp pinned the system scheme to light, so following the system means leaving dark again.
    click("settings.appearance.system");
    EXPECT_FALSE(Palette::isDark(QApplication::palette()));
    EXPECT_TRUE(system->isSelected());
    EXPECT_FALSE(dark->isSelected());
}

TEST_F(SettingsViewTest, UpdateSectionWithoutConfigurationKeepsItsUpdateControlsOff)
{
    // Opens on the fixture's own manager, which has an empty Deployment.
    open();
    EXPECT_EQ(find<TextLabel>("settings.updates.status")->fullText(), "Updates are available in the installed app.");
    EXPECT_EQ(find<TextLabel>("settings.updates.version")->fullText(), "Sorvane 1.0.0 (build 1)");
    EXPECT_FALSE(find("settings.updates.checkNow")->isEnabled());
    for (const char *name : {"settings.updates.automaticChecks", "settings.updates.automaticDownloads"}) {
        auto *toggle = find<ToggleSwitch>(name);
        EXPECT_FALSE(toggle->isChecked()) << name;
        EXPECT_FALSE(toggle->isEnabled()) << name;
    }
}

TEST_F(SettingsViewTest, UpdateSectionWithConfigurationFollowsTheUpdater)
{
    auto fake = std::make_unique<FakeUpdater>();
    // The manager takes ownership of the fake in the next statement, so the plain pointer is taken
    // first. It can be used for as long as the manager lives.
    FakeUpdater *updater = fake.get();
    UpdateManager configured(Deployment{.feedURL = "https://example.org/feed", .publicKey = "key"}, std::move(fake),
                             std::chrono::hours(1));
    open(&configured);
    EXPECT_EQ(find<TextLabel>("settings.updates.status")->fullText(), "Not checked yet");
    auto *checks = find<ToggleSwitch>("settings.updates.automaticChecks");
    auto *downloads = find<ToggleSwitch>("settings.updates.automaticDownloads");
    EXPECT_TRUE(checks->isChecked());
    EXPECT_TRUE(downloads->isEnabled());

    // Turning automatic checks off disables the download switch at once and leaves its value.
    click("settings.updates.automaticDownloads");
    // The switch started off, and the click reached the updater itself. The checks after the next
    // click depend on this value being on.
    EXPECT_TRUE(updater->automaticallyDownloadsUpdates());
    click("settings.updates.automaticChecks");
    EXPECT_FALSE(updater->automaticallyChecksForUpdates());
    EXPECT_FALSE(downloads->isEnabled());
    EXPECT_TRUE(downloads->isChecked());

    // Beta does not start a check.
    click("settings.betaUpdates");
    EXPECT_TRUE(Preferences::boolean(Preferences::Key::betaUpdates));
    // Neither kind of check may have been started by any of the three clicks so far.
    EXPECT_EQ(updater->userChecks, 0);
    EXPECT_EQ(updater->silentChecks, 0);
    // The status follows the updater's last check.
    emit updater->lastUpdateCheckDateChanged(QDateTime::currentDateTimeUtc().addSecs(-300));
    // The date sent is 300 seconds in the past, and 300 / 60 gives the 5 minutes shown.
    EXPECT_EQ(find<TextLabel>("settings.updates.status")->fullText(), "Last checked 5 minutes ago");
}

TEST_F(SettingsViewTest, FolderListsAddFromTheHomeFolderKeepDuplicatesAndRemoveEveryEqualEntry)
{
    const std::string code = (home / "Code").native();
    // Answers for three presses: the same folder twice, then a cancelled dialog.
    desktop->folderAnswers = {std::filesystem::path(code), std::filesystem::path(code), std::nullopt};
    Preferences::set(Preferences::Key::settingsTab, std::string("Folders"));
    open();
    EXPECT_TRUE(find("settings.projectRoots.placeholder")->isVisible());

    for (int i = 0; i < 3; ++i)
        click("settings.projectRoots.add");
    // Every dialog starts at the home folder, including the second and third, after a folder has
    // already been chosen.
    EXPECT_EQ(desktop->chooseFolderStarts, (std::vector<std::filesystem::path>{home.path(), home.path(), home.path()}));
    restart();
    // The duplicate is stored and the cancelled third press adds nothing, so three presses leave
    // two entries.
    EXPECT_EQ(Preferences::stringList(Preferences::Key::projectRoots), (Strings{code, code}));
    EXPECT_EQ(view->findChild<QWidget *>("settings.projectRoots.placeholder"), nullptr);
    // The row shortens the home folder to a tilde, while the store keeps the full path.
    EXPECT_EQ(find<ElidedLabel>("settings.projectRoots.path.1")->text(), "~/Code");

    click("settings.projectRoots.remove.1");
    restart();
    // Removal goes by value and not by position: pressing remove on row 1 also takes the equal
    // entry in row 0, and the list is empty.
    EXPECT_EQ(Preferences::stringList(Preferences::Key::projectRoots), Strings{});
    EXPECT_NE(view->findChild<QWidget *>("settings.projectRoots.placeholder"), nullptr);

    // The other list is stored under its own key; cancelling adds nothing.
    desktop->folderAnswers = {std::filesystem::path("/srv/shared")};
    // One answer is queued for two presses, so the second press has no folder to add.
    click("settings.excludedPaths.add");
    click("settings.excludedPaths.add");
    restart();
    EXPECT_EQ(Preferences::stringList(Preferences::Key::excludedPaths), Strings{"/srv/shared"});
    EXPECT_EQ(Preferences::stringList(Preferences::Key::projectRoots), Strings{});
}

// A scan offers only what a clean would take, so a project folder a clean would refuse says so
// on its row; a folder in the home, and the never-clean list, have no note.
TEST_F(SettingsViewTest, AProjectFolderThatOffersNothingSaysSo)
{
    // This folder sits under the fixture's root, beside the home folder and not inside it.
    const std::filesystem::path outside = home.root() / "srv/code";
    std::filesystem::create_directories(outside);
    home.mkdir("code");
    // The link itself lies in the home folder but leads out of it. It gets the same note as its
    // target, so the path is judged by where it leads.
    home.symlink("code-out", outside);
    Preferences::set(Preferences::Key::projectRoots, Strings{(home / "code").native(), outside.native(),
                                                             (home / "code-out").native(), home.root().native()});
    Preferences::set(Preferences::Key::excludedPaths, Strings{outside.native()});
    Preferences::set(Preferences::Key::settingsTab, std::string("Folders"));
    open();
    // Looks the label up again on each call, because removing a row rebuilds the rows and a kept
    // pointer would be left over from the old ones.
    auto note = [&](int row) { return find<TextLabel>(QStringLiteral("settings.projectRoots.note.%1").arg(row)); };
    // The notes appear some time after the page opens. Without this wait, the check that row 0 has
    // none would pass before anything had been worked out.
    ASSERT_TRUE(LoopWait::until([&] { return note(3)->isVisible(); }));

    EXPECT_FALSE(note(0)->isVisible());
    for (int row : {1, 2}) {
        EXPECT_TRUE(note(row)->isVisible());
        EXPECT_EQ(note(row)->fullText(), "Outside your home folder: nothing here is suggested.");
    }
    EXPECT_EQ(note(3)->fullText(), "Holds your home folder: only what lies inside it is suggested.");
    EXPECT_FALSE(find<TextLabel>("settings.excludedPaths.note.0")->isVisible());

    // Removing a row builds the rows again, and the notes follow their folders.
    click("settings.projectRoots.remove.0");
    // The folders move up by one, so the root folder's note goes from row 3 to row 2 and the
    // outside folder's from row 1 to row 0.
    ASSERT_TRUE(LoopWait::until([&] { return note(2)->isVisible(); }));
    EXPECT_EQ(note(0)->fullText(), "Outside your home folder: nothing here is suggested.");
    EXPECT_EQ(note(2)->fullText(), "Holds your home folder: only what lies inside it is suggested.");
}

TEST_F(SettingsViewTest, PermissionsTabChecksAccessEachTimeItAppears)
{
    // The folder has to exist before the page opens, as the first check is expected to find
    // exactly one.
    home.mkdir("Desktop");
    Preferences::set(Preferences::Key::settingsTab, std::string("Permissions"));
    open();
    auto rowCount = [&] { return int(model->access().size()); };
    ASSERT_TRUE(LoopWait::until([&] { return rowCount() == 1; }));
    // The model has its result at this point. Running the pending events lets the header catch up
    // before its text is read.
    QApplication::processEvents();
    EXPECT_EQ(find<SettingsHeader>("settings.permissions.header")->subtitle(),
              "Sorvane can read every protected folder.");

    // A folder that appears meanwhile is found when the tab is shown again.
    home.mkdir("Downloads");
    // Leaving the tab and coming back is what starts the new check; creating the folder does not.
    click("settings.tab.general");
    click("settings.tab.permissions");
    ASSERT_TRUE(LoopWait::until([&] { return rowCount() == 2; }));
    QApplication::processEvents();

    click("settings.permissions.fullDiskAccess");
    EXPECT_EQ(desktop->accessRequests, std::vector<FolderAccess::Permission>{FolderAccess::Permission::fullDiskAccess});
    // The general button asks for Full Disk Access under the permission topic, whereas the button
    // on a blocked folder's row, pressed further down, asks for files and folders under its own
    // topic.
    EXPECT_EQ(desktop->accessTopics, std::vector<Access::Topic>{Access::Topic::permission}) << "no folder in question";

    if (runningAsRoot())
        return; // root reads every folder: nothing can be blocked here
    std::filesystem::permissions(home / "Downloads", std::filesystem::perms::none);
    // This time the tab stays open, and the button alone has to start a new check.
    click("settings.permissions.checkAgain");
    ASSERT_TRUE(LoopWait::until([&] { return model->blockedFolders().size() == 1; }));
    QApplication::processEvents();
    EXPECT_EQ(find<SettingsHeader>("settings.permissions.header")->subtitle(),
              "1 blocked. Full Disk Access unlocks all of them at once.");
    click("settings.permissions.allow.Downloads");
    EXPECT_EQ(desktop->accessRequests.back(), FolderAccess::Permission::filesAndFolders);
    EXPECT_EQ(desktop->accessTopics.back(), Access::Topic::blockedFolder);
    // Gives the owner access again, so the folder does not stay unreadable after the test.
    std::filesystem::permissions(home / "Downloads", std::filesystem::perms::owner_all);
}

TEST_F(SettingsViewTest, AboutTabProbesAtEachAppearanceAndShowsThePanelOnlyWhenConfigured)
{
    Preferences::set(Preferences::Key::settingsTab, std::string("About"));
    open();
    // With no configuration the update panel is not merely hidden: it is not created at all.
    EXPECT_EQ(view->findChild<QWidget *>("settings.about.updateStatus"), nullptr);
    EXPECT_EQ(find<TextLabel>("settings.about.version")->fullText(), "Version 1.0.0");

    auto fake = std::make_unique<FakeUpdater>();
    FakeUpdater *updater = fake.get();
    UpdateManager configured(Deployment{.feedURL = "https://example.org/feed", .publicKey = "key"}, std::move(fake),
                             std::chrono::hours(1));
    open(&configured);
    EXPECT_NE(find("settings.about.updateStatus"), nullptr);
    // Opening the page directly on About counts as an appearance and starts one silent check.
    EXPECT_EQ(updater->silentChecks, 1);
    EXPECT_TRUE(configured.isProbing());
    EXPECT_TRUE(find("settings.about.checking")->isVisible());
    click("settings.tab.general");
    click("settings.tab.about");
    // The first probe has not been answered yet, and coming back to the tab still asks the updater
    // again.
    EXPECT_EQ(updater->silentChecks, 2);
    configured.didNotFindUpdate();
    // The manager does not take in the result during the call, so the test waits for the probe to
    // end before looking for the button.
    ASSERT_TRUE(LoopWait::until([&] { return !configured.isProbing(); }));
    EXPECT_TRUE(find("settings.about.checkAgain")->isVisible());
    click("settings.about.checkAgain");
    EXPECT_EQ(updater->silentChecks, 3);

    // A version found wins over a running probe.
    UpdateItem item;
    item.displayVersion = "2.1";
    configured.didFindValidUpdate(item);
    ASSERT_TRUE(LoopWait::until([&] { return configured.availableVersion() == "2.1"; }));
    // Starts a probe with version 2.1 already known. The manager reports that it is probing, yet
    // the panel keeps offering the update and does not go back to its checking state.
    configured.probe();
    QApplication::processEvents();
    EXPECT_TRUE(configured.isProbing());
    EXPECT_TRUE(find("settings.about.updateNow")->isVisible());
    EXPECT_FALSE(find("settings.about.checking")->isVisible());
}
