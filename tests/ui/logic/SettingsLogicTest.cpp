/*
 * Pins down the decisions behind the settings page: which stored text selects a tab or a card, how
 * day thresholds step inside their ranges, how folder lists change, and which wording goes with
 * each state. Most tests run a table of inputs through one function and stream the input into the
 * failure message. The functions get their state as arguments, including the current time, so the
 * rows need no window and no stored preferences. The home folder is the exception: it is taken
 * from the environment, which that test sets first.
 */
#include "ui/logic/settings/AccessTexts.h"
#include "ui/logic/settings/AppearanceChoice.h"
#include "ui/logic/settings/FolderList.h"
#include "ui/logic/settings/LargeFileChoices.h"
#include "ui/logic/settings/SettingsTab.h"
#include "ui/logic/settings/Stepper.h"
#include "ui/logic/settings/ThresholdStepper.h"
#include "ui/logic/settings/UpdateStatusChoice.h"
#include "ui/logic/settings/UpdateStatusLine.h"
#include "ui/logic/settings/VersionText.h"

#include "core/model/Preferences.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
using Strings = std::vector<std::string>;
}

TEST(SettingsTabParse, ExactRawValuesOnlyAnythingElseIsGeneral)
{
    // Matching is by case and by whole text: a lower-case name or a leading space is enough to
    // lose the tab. The fallback is a normal tab, not an error, so a missing or unknown value
    // still opens the page somewhere.
    const struct {
        std::optional<std::string> stored;
        SettingsTab expected;
    } cases[] = {
        {std::nullopt, SettingsTab::general},
        {"General", SettingsTab::general},
        {"Cleaning", SettingsTab::cleaning},
        {"Folders", SettingsTab::folders},
        {"Permissions", SettingsTab::permissions},
        {"About", SettingsTab::about},
        {"folders", SettingsTab::general},
        {"FOLDERS", SettingsTab::general},
        {" Folders", SettingsTab::general},
        {"about", SettingsTab::general},
        {"", SettingsTab::general},
        {"general", SettingsTab::general},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseSettingsTab(c.stored), c.expected) << c.stored.value_or("<none>");

    // Every tab's raw value reads back as that tab: what the page writes, it opens on again.
    for (SettingsTab tab : allSettingsTabs)
        EXPECT_EQ(parseSettingsTab(settingsTabRawValue(tab).toStdString()), tab);
}

TEST(Stepper, ProjectStalenessStepsFromTheUnalignedDefaultAndClampsAtBothBounds)
{
    // Index 0 is the project staleness row; the expected values below rest on its range of 7 to
    // 365 in steps of 7.
    const StepperRange stale = thresholdSteppers()[0].range;
    std::vector<std::int64_t> down;
    // 30 is not a multiple of 7 and is not snapped to one: the presses subtract 7 each time,
    // giving 23, 16 and 9, then 9 - 7 = 2 is raised to the lower bound 7, where the value stays.
    std::int64_t value = 30;
    for (int i = 0; i < 5; ++i)
        down.push_back(value = stepperDecrement(value, stale));
    EXPECT_EQ(down, (std::vector<std::int64_t>{23, 16, 9, 7, 7}));

    EXPECT_EQ(stepperIncrement(30, stale), 37);
    EXPECT_EQ(stepperIncrement(37, stale), 44);
    // The last step up may be shorter than the others: 359 + 7 = 366 is cut to 365.
    EXPECT_EQ(stepperIncrement(359, stale), 365);
    EXPECT_EQ(stepperIncrement(365, stale), 365);
}

TEST(Stepper, OutOfRangeStoredValuesComeBackIntoTheRangeOnEitherPress)
{
    const StepperRange stale{7, 365, 7};
    const StepperRange apps{30, 720, 30};
    // The step is taken first and the result then brought into the range. A stored 3 goes up to
    // 10, while -40 + 7 = -33 is still too low and becomes 7. The two extreme 64-bit values must
    // end on a bound as well, though adding or subtracting 30 there would overflow a signed
    // integer.
    const struct {
        StepperRange range;
        std::int64_t stored;
        std::int64_t up, down;
        bool canUp, canDown;
    } cases[] = {
        {apps, 90, 120, 60, true, true},
        {apps, 720, 720, 690, false, true},
        {apps, 30, 60, 30, true, false},
        {stale, 365, 365, 358, false, true},
        {stale, 7, 14, 7, true, false},
        // Beyond a bound both buttons work: each brings the value back into the range.
        {stale, 1000, 365, 365, true, true},
        {stale, 3, 10, 7, true, true},
        {stale, -40, 7, 7, true, true},
        {stale, 0, 7, 7, true, true},
        {apps, std::numeric_limits<std::int64_t>::max(), 720, 720, true, true},
        {apps, std::numeric_limits<std::int64_t>::min(), 30, 30, true, true},
    };
    // A button is off only when the value sits exactly on its bound. Testing for "at or beyond"
    // instead would turn off the up button at 1000, where a press still has an effect: it brings
    // the value to 365.
    for (const auto &c : cases) {
        EXPECT_EQ(stepperIncrement(c.stored, c.range), c.up) << c.stored;
        EXPECT_EQ(stepperDecrement(c.stored, c.range), c.down) << c.stored;
        EXPECT_EQ(stepperCanIncrement(c.stored, c.range), c.canUp) << c.stored;
        EXPECT_EQ(stepperCanDecrement(c.stored, c.range), c.canDown) << c.stored;
    }
}

TEST(ThresholdRows, KeysRangesAndBoldLabelsInShownOrder)
{
    const auto &rows = thresholdSteppers();
    // A fatal check, because the lines below index the rows directly. Order matters too: each row
    // is recognised by its position, so a reordered table fails here even if its contents are the
    // same.
    ASSERT_EQ(rows.size(), 3u);
    // Compares the text of the keys, not their pointers. Each row must use the same key as the
    // preferences, or the stepper would write a value that is read from elsewhere.
    EXPECT_STREQ(rows[0].key, Preferences::Key::staleProjectDays);
    EXPECT_STREQ(rows[1].key, Preferences::Key::unusedAppDays);
    EXPECT_STREQ(rows[2].key, Preferences::Key::oldDownloadDays);
    EXPECT_EQ(rows[1].range.step, 30);
    EXPECT_EQ(rows[2].range.upper, 720);
    // The asterisks belong to the returned text and mark the part to be shown bold. The number is
    // put in as it is, even outside the row's range, as with 1000 days against an upper bound of
    // 720.
    EXPECT_EQ(rows[0].label(30), "Project is stale after **30 days** without changes");
    EXPECT_EQ(rows[1].label(90), "App is unused after **90 days**");
    EXPECT_EQ(rows[2].label(1000), "Download is old after **1000 days**");
}

TEST(LargeFilePicker, LabelsAndTheStoredChoice)
{
    const auto choices = largeFileChoices();
    ASSERT_EQ(choices.size(), 5u);
    // Units are decimal, so 1000 megabytes reads "1 GB". The index must equal the position in the
    // list, since it is what links a stored size to its entry.
    const std::pair<std::int64_t, QString> expected[] = {
        {100, "100 MB"}, {250, "250 MB"}, {500, "500 MB"}, {1000, "1 GB"}, {2000, "2 GB"}};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        EXPECT_EQ(choices[i].megabytes, expected[i].first);
        EXPECT_EQ(choices[i].label, expected[i].second);
        EXPECT_EQ(largeFileChoiceIndex(expected[i].first), i);
    }
    // A stored size that is not one of the five choices gives no index rather than the nearest
    // choice: neither 99 nor 1024 is rounded to its neighbour. Callers have to handle the empty
    // result.
    for (std::int64_t other : {0, 99, 750, 1024, -500})
        EXPECT_FALSE(largeFileChoiceIndex(other).has_value()) << other;
}

TEST(FolderLists, AddKeepsDuplicatesAndRemoveTakesEveryEqualEntry)
{
    // Each call returns a new list and leaves its argument alone, which is why the additions
    // assign the result back, while the removals below can all start from the same three entries.
    Strings list;
    list = withFolderAdded(list, "/home/ann/Code");
    list = withFolderAdded(list, "/srv/work");
    list = withFolderAdded(list, "/home/ann/Code");
    EXPECT_EQ(list, (Strings{"/home/ann/Code", "/srv/work", "/home/ann/Code"}));

    // Both equal entries go in one call, so a folder added twice does not need removing twice.
    EXPECT_EQ(withFolderRemoved(list, "/home/ann/Code"), Strings{"/srv/work"});
    // Exact text only: a trailing slash or a prefix is another folder.
    EXPECT_EQ(withFolderRemoved(list, "/home/ann/Code/"), list);
    EXPECT_EQ(withFolderRemoved(list, "/home/ann"), list);
    EXPECT_EQ(withFolderRemoved(withFolderRemoved(list, "/srv/work"), "/home/ann/Code"), Strings{});
}

TEST(FolderLists, HomeIsShownAsTildeOnlyAtAFolderBoundary)
{
    // Has to come before the calls below: the tilde stands for whatever HOME holds, and without a
    // fixed value the expected texts would depend on the machine.
    ScopedEnvironment home("HOME", "/home/ann");
    // A plain prefix test would not do: "/home/annie/x" starts with the characters of "/home/ann"
    // but lies in another folder. The match must also begin at the start of the path, so
    // "/srv/home/ann/x" stays whole.
    const std::pair<std::string, QString> cases[] = {
        {"/home/ann/Code/app", "~/Code/app"},   {"/home/ann", "~"},       {"/home/annie/x", "/home/annie/x"},
        {"/srv/home/ann/x", "/srv/home/ann/x"}, {"/home/an", "/home/an"}, {"/", "/"},
    };
    for (const auto &[stored, shown] : cases)
        EXPECT_EQ(folderDisplayPath(stored), shown) << stored;
}

TEST(PermissionTexts, SubtitleAndStatusLines)
{
    // Zero has its own sentence; from one upwards a single wording serves, with the count written
    // without digit grouping, as in 1234.
    EXPECT_EQ(folderAccessSubtitle(0), "Sorvane can read every protected folder.");
    EXPECT_EQ(folderAccessSubtitle(1), "1 blocked. Full Disk Access unlocks all of them at once.");
    EXPECT_EQ(folderAccessSubtitle(11), "11 blocked. Full Disk Access unlocks all of them at once.");
    EXPECT_EQ(folderAccessSubtitle(1234), "1234 blocked. Full Disk Access unlocks all of them at once.");

    using P = FolderAccess::Permission;
    // Once a folder is readable the permission no longer matters; it only chooses the wording for
    // a blocked one.
    EXPECT_EQ(accessStatusLine(true, P::fullDiskAccess), "Scanned");
    EXPECT_EQ(accessStatusLine(true, P::filesAndFolders), "Scanned");
    EXPECT_EQ(accessStatusLine(false, P::fullDiskAccess), QString::fromUtf8("Blocked · needs Full Disk Access"));
    EXPECT_EQ(accessStatusLine(false, P::filesAndFolders),
              QString::fromUtf8("Blocked · needs Files & Folders permission"));
}

TEST(UpdateStatus, FoundBeatsCheckingBeatsUpToDate)
{
    // A known version wins even while a probe is running, so a repeated check does not hide an
    // update already found. Null and empty version strings count alike as nothing found.
    const struct {
        QString version;
        bool probing;
        UpdateStatusKind expected;
    } cases[] = {
        {"2.1", true, UpdateStatusKind::found},         {"2.1", false, UpdateStatusKind::found},
        {"", true, UpdateStatusKind::checking},         {"", false, UpdateStatusKind::upToDate},
        {QString(), false, UpdateStatusKind::upToDate},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chooseUpdateStatus(c.version, c.probing), c.expected) << c.version.toStdString() << c.probing;
    EXPECT_EQ(updateFoundText("2.1"), "Version 2.1 is available");
}

TEST(UpdateStatusLine, NoConfigurationBeatsNeverCheckedBeatsTheRelativeLastCheck)
{
    // A fixed moment is passed in as "now", so the relative texts do not depend on when the test
    // runs.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    // A default-constructed QDateTime is null and stands for a check that has not happened.
    const QDateTime never;
    // Units change exactly at their limit and round down: 59 seconds is still "now", 60 is a
    // minute, and 3,599 seconds is 59 minutes, not an hour.
    const struct {
        bool available;
        QDateTime lastChecked;
        const char *line;
    } cases[] = {
        // Without update configuration the date, even a recent one, is not shown.
        {false, never, "Updates are available in the installed app."},
        {false, now.addSecs(-300), "Updates are available in the installed app."},
        {true, never, "Not checked yet"},
        {true, now, "Last checked now"},
        {true, now.addSecs(-59), "Last checked now"},
        {true, now.addSecs(-60), "Last checked 1 minute ago"},
        {true, now.addSecs(-3'599), "Last checked 59 minutes ago"},
        {true, now.addSecs(-3'600), "Last checked 1 hour ago"},
        {true, now.addDays(-1), "Last checked yesterday"},
        {true, now.addDays(-7), "Last checked last week"},
        {true, now.addDays(-95), "Last checked 3 months ago"},
        // The same moment written in another zone is still "now": moments, not wall clocks.
        {true, now.toOffsetFromUtc(5 * 3'600), "Last checked now"},
        // A clock set back since the check.
        {true, now.addSecs(300), "Last checked in 5 minutes"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(updateStatusLine(c.available, c.lastChecked, now).toStdString(), c.line)
            << c.available << " " << c.lastChecked.toString(Qt::ISODate).toStdString();
}

TEST(VersionText, FallbacksForAMissingVersionOrBuild)
{
    EXPECT_EQ(shortVersionText("2.1"), "2.1");
    EXPECT_EQ(shortVersionText(""), "dev");
    // Version and build fall back independently of each other, so all four combinations are
    // covered. The dash is not ASCII, hence the conversion from UTF-8 in two of the expected
    // texts.
    EXPECT_EQ(versionWithBuildText("2.1", "57"), "2.1 (build 57)");
    EXPECT_EQ(versionWithBuildText("", ""), QString::fromUtf8("dev (build –)"));
    EXPECT_EQ(versionWithBuildText("2.1", ""), QString::fromUtf8("2.1 (build –)"));
    EXPECT_EQ(versionWithBuildText("", "57"), "dev (build 57)");
}

TEST(AppearanceCards, OnlyTheExactStoredRawValueSelectsACard)
{
    // Unlike the tabs, an unknown value has no fallback: no card is selected, and with nothing
    // stored the system card stays unselected too.
    const struct {
        std::optional<std::string> stored;
        std::array<bool, 3> selected; // system, light, dark
    } cases[] = {
        {"system", {true, false, false}}, {"light", {false, true, false}}, {"dark", {false, false, true}},
        {"Dark", {false, false, false}},  {"2", {false, false, false}},    {std::nullopt, {false, false, false}},
    };
    for (const auto &c : cases) {
        // The same index reads both arrays, so the expected flags must keep the order of the
        // appearance list.
        for (std::size_t i = 0; i < allAppearances.size(); ++i)
            EXPECT_EQ(appearanceCardSelected(c.stored, allAppearances[i]), c.selected[i]) << c.stored.value_or("-");
    }
    EXPECT_EQ(appearanceCardLabel(Appearance::system), "System");
    EXPECT_EQ(appearanceCardLabel(Appearance::dark), "Dark");
}
