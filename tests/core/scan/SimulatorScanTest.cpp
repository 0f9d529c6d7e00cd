/*
 * Tests the scan for simulator runtimes, simulator devices and Android SDK leftovers, from its
 * helpers up to the whole run. Version comparison, date parsing and name building come first, then
 * the Simctl functions that turn recorded JSON listings into cleanup items. The last tests call
 * Scanner::scanSimulators with a lambda in place of the real tool, a fixture home for the SDK
 * folders and a settings store held in memory. The runtime listing gets its dates when called, so
 * its ages stay fixed relative to now.
 */
#include "core/scan/SimulatorScan.h"
#include "core/model/Preferences.h"
#include "core/scan/AndroidSdk.h"
#include "core/scan/SimctlOutput.h"
#include "platform/Iso8601.h"
#include "platform/NaturalCompare.h"
#include "support/FixtureHome.h"
#include "support/ItemIds.h"

#include <algorithm>
#include <ctime>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {
// The date form the simulator control tool writes, `days` days before now.
std::string daysAgo(int days, bool fractional = false)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - days * 24h);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[64];
    // ".250" is literal text in the format, since strftime has no field for fractions; it makes a
    // date that the parser must read with milliseconds.
    std::strftime(text, sizeof text, fractional ? "%Y-%m-%dT%H:%M:%S.250Z" : "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Returns a pointer into `items`, or nullptr when the id is absent. It is valid only while that
// vector lives, so a call on a temporary has to use the result within the same expression.
const CleanupItem *find(const std::vector<CleanupItem> &items, const std::string &id)
{
    const auto it = std::find_if(items.begin(), items.end(), [&id](const CleanupItem &i) { return i.id == id; });
    return it == items.end() ? nullptr : &*it;
}

// Recorded `xcrun simctl runtime list -j`, in the tool's own form. Dates are filled in.
std::string runtimeList()
{
    // The entries differ by what they lack or break. 18.2 and 17.5 have good dates, 11.2 has an
    // unreadable one and 2.0 has none. 19.0 is not deletable, 17.0 has neither size nor platform,
    // and 17.1 has no identifier field although its key looks like one. 9.3 comes last to tell
    // numeric order from text order.
    return R"({
  "A1B2C3D4-0000-4000-8000-000000000182" : {
    "build" : "22C150", "deletable" : true, "identifier" : "A1B2C3D4-0000-4000-8000-000000000182",
    "kind" : "Disk Image", "lastUsedAt" : ")" +
           daysAgo(200, true) + R"(",
    "platformIdentifier" : "com.apple.platform.iphonesimulator",
    "runtimeIdentifier" : "com.apple.CoreSimulator.SimRuntime.iOS-18-2",
    "sizeBytes" : 8523456789, "state" : "Ready", "version" : "18.2"
  },
  "B1B2C3D4-0000-4000-8000-000000000175" : {
    "deletable" : true, "identifier" : "B1B2C3D4-0000-4000-8000-000000000175",
    "lastUsedAt" : ")" +
           daysAgo(40) + R"(",
    "platformIdentifier" : "com.apple.platform.iphonesimulator", "sizeBytes" : 7135432704, "version" : "17.5"
  },
  "C1B2C3D4-0000-4000-8000-000000000112" : {
    "deletable" : true, "identifier" : "C1B2C3D4-0000-4000-8000-000000000112",
    "lastUsedAt" : "not a date",
    "platformIdentifier" : "com.apple.platform.watchsimulator", "sizeBytes" : 4000000000, "version" : "11.2"
  },
  "D1B2C3D4-0000-4000-8000-000000000020" : {
    "deletable" : true, "identifier" : "D1B2C3D4-0000-4000-8000-000000000020",
    "platformIdentifier" : "com.apple.platform.xrsimulator", "sizeBytes" : 3000000000, "version" : "2.0"
  },
  "E1B2C3D4-0000-4000-8000-000000000190" : {
    "deletable" : false, "identifier" : "E1B2C3D4-0000-4000-8000-000000000190",
    "platformIdentifier" : "com.apple.platform.iphonesimulator", "sizeBytes" : 9000000000, "version" : "19.0"
  },
  "F1B2C3D4-0000-4000-8000-000000000170" : {
    "deletable" : true, "identifier" : "F1B2C3D4-0000-4000-8000-000000000170", "version" : "17.0"
  },
  "F2B2C3D4-0000-4000-8000-000000000171" : {
    "deletable" : true, "sizeBytes" : 5000000000, "version" : "17.1"
  },
  "F3B2C3D4-0000-4000-8000-000000000099" : {
    "deletable" : true, "identifier" : "F3B2C3D4-0000-4000-8000-000000000099", "sizeBytes" : 2000000000,
    "platformIdentifier" : "com.apple.platform.appletvsimulator", "version" : "9.3"
  }
})";
}

// Recorded `xcrun simctl list devices -j`.
const char *deviceList = R"({
  "devices" : {
    "com.apple.CoreSimulator.SimRuntime.iOS-17-2" : [
      { "dataPath" : "/Users/x/Library/Developer/CoreSimulator/Devices/1111/data", "dataPathSize" : 200000001,
        "udid" : "1111", "isAvailable" : true, "state" : "Shutdown", "name" : "iPhone 15" },
      { "dataPathSize" : 200000000, "udid" : "2222", "isAvailable" : true, "name" : "iPhone 15 Pro" },
      { "dataPathSize" : 900000000, "name" : "No Identifier", "isAvailable" : true },
      { "dataPathSize" : 900000000, "udid" : "../../Documents", "name" : "Crafted" },
      { "dataPathSize" : 500000000, "udid" : "3333" }
    ],
    "com.apple.CoreSimulator.SimRuntime.watchOS-10-0" : [
      { "dataPathSize" : 700000000, "udid" : "4444", "isAvailable" : false, "name" : "Watch Gone" },
      { "dataPathSize" : 600000, "udid" : "5555", "isAvailable" : false, "name" : "Watch Gone 2" }
    ],
    "xrOS" : []
  }
})";

// Gives each test a fresh settings store in memory with the defaults registered, so a test can set
// staleProjectDays without regard to what an earlier one stored.
class SimulatorScanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
        Preferences::registerDefaults();
    }
    // Swaps in another empty store, so values set by the test do not stay behind for tests that do
    // not use this fixture.
    void TearDown() override { Preferences::setStore(std::make_shared<MemorySettingsStore>()); }
};
} // namespace

TEST(NaturalCompare, DigitRunsCompareAsNumbers)
{
    // The third value is the exact result, not just its sign. In "25.2.9519653" against
    // "25.2.10000000" plain text would put 9 after 1, but as numbers 9519653 is smaller. "07"
    // equals "7" because leading zeros carry no weight, and a version that runs out first, as
    // "1.0" against "1.0.1", is the smaller.
    const std::tuple<const char *, const char *, int> cases[] = {
        {"18.2", "9.3", 1},
        {"17.5", "18.2", -1},
        {"27.0.12077973", "26.1.10909125", 1},
        {"25.2.9519653", "25.2.10000000", -1},
        {"ndk-10", "ndk-9", 1},
        {"07", "7", 0},
        {"1.0", "1.0.1", -1},
        {"abc", "abd", -1},
        {"a", "a", 0},
        {"", "1", -1},
        {"99999999999999999999999", "100000000000000000000000", -1}, // longer than any machine integer
        {"beta", "1", 1},                                            // letters after digits, as bytes
    };
    for (const auto &[a, b, order] : cases) {
        EXPECT_EQ(naturalCompare(a, b), order) << a << " vs " << b;
        // Swapping the arguments must flip the sign; a sort built on a comparison without this
        // property has no defined order.
        EXPECT_EQ(naturalCompare(b, a), -order) << b << " vs " << a;
    }
}

TEST(Iso8601, InternetDatesWithAndWithoutFractions)
{
    using std::chrono::system_clock;
    // Builds the expected time from seconds since 1970 in UTC, plus milliseconds for the
    // fractional form.
    const auto at = [](std::int64_t seconds, std::int64_t millis = 0) {
        return system_clock::time_point(std::chrono::seconds(seconds) + std::chrono::milliseconds(millis));
    };
    EXPECT_EQ(parseIso8601("2024-03-01T10:20:30Z"), at(1709288430));
    EXPECT_EQ(parseIso8601("2024-03-01T10:20:30.250Z"), at(1709288430, 250));
    // The offset is subtracted to reach UTC: 12:20:30+02:00 and 05:20:30-0500 are both 10:20:30Z.
    // The offset is read with or without its colon.
    EXPECT_EQ(parseIso8601("2024-03-01T12:20:30+02:00"), at(1709288430));
    EXPECT_EQ(parseIso8601("2024-03-01T05:20:30-0500"), at(1709288430));
    EXPECT_EQ(parseIso8601("1970-01-01T00:00:00Z"), at(0));
    // 2024 is a leap year, so this day exists. It lies 123,630 seconds before the time above: one
    // day (86,400) plus 10:20:30 (37,230). The same day in 2023 is refused below.
    EXPECT_EQ(parseIso8601("2024-02-29T00:00:00Z"), at(1709164800));
    // Each string breaks one part of the form, among them a missing time, a missing zone, a space
    // for the T, hour 24, a dot without digits and text after the Z. The result must be nullopt,
    // not a date rolled over to the next month or day.
    for (const char *bad : {"", "2024-03-01", "2024-03-01T10:20:30", "2024-03-01 10:20:30Z", "2023-02-29T00:00:00Z",
                            "2024-13-01T00:00:00Z", "2024-03-01T24:00:00Z", "2024-03-01T10:20:30.Z",
                            "2024-03-01T10:20:30Zjunk", "not a date"})
        EXPECT_EQ(parseIso8601(bad), std::nullopt) << bad;
}

TEST(Simctl, PlatformAndRuntimeNames)
{
    EXPECT_EQ(Simctl::platformName("com.apple.platform.watchsimulator"), "watchOS");
    EXPECT_EQ(Simctl::platformName("com.apple.platform.appletvsimulator"), "tvOS");
    EXPECT_EQ(Simctl::platformName("com.apple.platform.xrsimulator"), "visionOS");
    EXPECT_EQ(Simctl::platformName("com.apple.platform.iphonesimulator"), "iOS");
    // iOS is the fallback for an empty or unrecognised identifier, so a listing without a platform
    // still gets a readable title.
    EXPECT_EQ(Simctl::platformName(""), "iOS");
    EXPECT_EQ(Simctl::platformName("com.apple.platform.WATCH"), "iOS"); // case-sensitive

    // The name is what follows the last "SimRuntime.", cut at the dashes: the first piece is the
    // system and the rest are joined with dots, so "iOS-17-2" gives "iOS 17.2". Empty pieces are
    // dropped, which is why "tvOS--18-" gives "tvOS 18". With no version pieces the separating
    // space remains, as in "xrOS ".
    EXPECT_EQ(Simctl::runtimeDisplayName("com.apple.CoreSimulator.SimRuntime.iOS-17-2"), "iOS 17.2");
    EXPECT_EQ(Simctl::runtimeDisplayName("com.apple.CoreSimulator.SimRuntime.watchOS-10-0-1"), "watchOS 10.0.1");
    EXPECT_EQ(Simctl::runtimeDisplayName("a.SimRuntime.b.SimRuntime.tvOS--18-"), "tvOS 18");
    EXPECT_EQ(Simctl::runtimeDisplayName("xrOS"), "xrOS ");
    EXPECT_EQ(Simctl::runtimeDisplayName("com.apple.CoreSimulator.SimRuntime.---"), "");
}

TEST(Simctl, RuntimeItemsNewestAndStale)
{
    const auto now = std::chrono::system_clock::now();
    const auto items = Simctl::runtimeItems(runtimeList(), now, 30);
    // Not deletable (19.0) and without an identifier (17.1) give nothing.
    EXPECT_EQ(items.size(), 6u);
    // 19.0 is the highest version in the listing, yet 18.2 is called the newest below, so the
    // newest is chosen among the runtimes that give an item.
    EXPECT_EQ(find(items, "runtime:E1B2C3D4-0000-4000-8000-000000000190"), nullptr);

    const CleanupItem *newest = find(items, "runtime:A1B2C3D4-0000-4000-8000-000000000182");
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->title, "iOS 18.2 Simulator runtime");
    // For an item cleaned by a command, path holds the command as text for display; the action
    // holds the program and its arguments separately.
    EXPECT_EQ(newest->path, "xcrun simctl runtime delete A1B2C3D4-0000-4000-8000-000000000182");
    EXPECT_EQ(newest->explanation, "Your newest runtime. You likely need it for development.");
    EXPECT_EQ(newest->category, Category::simulators);
    EXPECT_EQ(newest->safety, Safety::caution);
    EXPECT_EQ(newest->size, 8523456789);
    EXPECT_EQ(newest->action, CleanAction::command("/usr/bin/xcrun", {"simctl", "runtime", "delete",
                                                                      "A1B2C3D4-0000-4000-8000-000000000182"}));
    EXPECT_EQ(newest->blockingApp, "com.apple.iphonesimulator");
    ASSERT_TRUE(newest->lastUsed); // fractional seconds read
    // The difference in seconds divided by 86,400 gives days. The tolerance of 0.01 day is 864
    // seconds, which covers the dropped fraction of a second and the time between the two readings
    // of the clock.
    EXPECT_NEAR(std::chrono::duration<double>(now - *newest->lastUsed).count() / 86400, 200, 0.01);
    EXPECT_FALSE(newest->isStale); // the newest runtime is never stale, however old

    const CleanupItem *older = find(items, "runtime:B1B2C3D4-0000-4000-8000-000000000175");
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->explanation,
              "Only needed to test on iOS 17.5. Re-download from Xcode \u2192 Settings \u2192 Components.");
    // Last used 40 days ago against a limit of 30, and not the newest, so both conditions for
    // stale hold. With a limit of 60 the same runtime is not stale.
    EXPECT_TRUE(older->isStale);
    // Index 1 relies on items keeping the order of the listing, where 17.5 is second.
    EXPECT_FALSE(Simctl::runtimeItems(runtimeList(), now, 60)[1].isStale);

    const CleanupItem *watch = find(items, "runtime:C1B2C3D4-0000-4000-8000-000000000112");
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->title, "watchOS 11.2 Simulator runtime");
    EXPECT_EQ(watch->lastUsed, std::nullopt); // unparsable date: no date and not stale
    EXPECT_FALSE(watch->isStale);
    // rfind with position 0 can match only at the start, so it works as a prefix test: 0 means the
    // text begins that way and npos means it does not.
    EXPECT_NE(watch->explanation.rfind("Only needed to test on watchOS 11.2.", 0), std::string::npos);

    EXPECT_EQ(find(items, "runtime:D1B2C3D4-0000-4000-8000-000000000020")->title, "visionOS 2.0 Simulator runtime");
    // A missing size is read as 0 and the item is still made at this stage; the whole scan drops
    // it later for being too small.
    const CleanupItem *bare = find(items, "runtime:F1B2C3D4-0000-4000-8000-000000000170");
    EXPECT_EQ(bare->title, "iOS 17.0 Simulator runtime"); // no platform identifier
    EXPECT_EQ(bare->size, 0);
    // 9.3 is older than 18.2 although it sorts later as plain text.
    EXPECT_EQ(find(items, "runtime:F3B2C3D4-0000-4000-8000-000000000099")->explanation.rfind("Only needed", 0), 0u);
}

TEST(Simctl, StaleOnlyWhenMoreThanTheSettingHasPassed)
{
    // "old" was last used 30 days before `exact`; a fraction of a second later it is stale.
    const std::string list = R"({"n": {"deletable": true, "identifier": "new", "version": "18.0"},
        "o": {"deletable": true, "identifier": "old", "version": "17.0", "lastUsedAt": "2025-01-01T00:00:00Z"}})";
    // Exactly 30 days after the lastUsedAt of "old": 2025-01-01 plus 30 days is 2025-01-31.
    const auto exact = parseIso8601("2025-01-31T00:00:00Z");
    ASSERT_TRUE(exact);
    // Takes the current time as an argument so the boundary can be tested to the half second.
    // "new" has to be in the list: without it "old" would be the newest runtime, which is not
    // marked stale at whatever age.
    const auto staleness = [&list](Date now) {
        const auto items = Simctl::runtimeItems(list, now, 30);
        return find(items, "runtime:old")->isStale;
    };
    EXPECT_FALSE(staleness(*exact));
    EXPECT_TRUE(staleness(*exact + 500ms));
    EXPECT_FALSE(staleness(*exact - 500ms));
}

TEST(Simctl, EqualNewestVersionsOnTwoPlatformsAreBothNewest)
{
    // The newest is one version number across the platforms, not one per platform. Both 18.2
    // runtimes reach it, while the watchOS 11.2 runtime counts as older although it is the sole
    // one of its kind here.
    const auto items = Simctl::runtimeItems(
        R"({"a": {"deletable": true, "identifier": "a", "version": "18.2",
                  "platformIdentifier": "com.apple.platform.iphonesimulator"},
            "b": {"deletable": true, "identifier": "b", "version": "18.2",
                  "platformIdentifier": "com.apple.platform.appletvsimulator"},
            "c": {"deletable": true, "identifier": "c", "version": "11.2",
                  "platformIdentifier": "com.apple.platform.watchsimulator"}})",
        std::chrono::system_clock::now(), 30);
    // The checks below index the items directly, so a wrong count has to stop the test first.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].explanation.rfind("Your newest", 0), 0u);
    EXPECT_EQ(items[1].explanation.rfind("Your newest", 0), 0u);
    EXPECT_EQ(items[2].explanation.rfind("Only needed", 0), 0u);
}

TEST(Simctl, ListingsOfAnotherShapeGiveNothing)
{
    const auto now = std::chrono::system_clock::now();
    EXPECT_TRUE(Simctl::runtimeItems("", now, 30).empty());
    EXPECT_TRUE(Simctl::runtimeItems("[1, 2]", now, 30).empty());
    // One entry that is not an object voids the whole listing: "a" alone would give an item, but
    // "b": 3 leaves none.
    EXPECT_TRUE(Simctl::runtimeItems(R"({"a": {"deletable": true, "identifier": "a", "version": "1",
        "sizeBytes": 5000000}, "b": 3})",
                                     now, 30)
                    .empty());
    // An unreadable device listing is nullopt, whereas unreadable runtimes give an empty list. One
    // stray 5 among the devices is enough, and so is an object where the array belongs.
    EXPECT_EQ(Simctl::deviceItems("{"), std::nullopt);
    EXPECT_EQ(Simctl::deviceItems(R"({"devices": []})"), std::nullopt);
    EXPECT_EQ(Simctl::deviceItems(R"({"devices": {"k": [{"udid": "1"}, 5]}})"), std::nullopt);
    EXPECT_EQ(Simctl::deviceItems(R"({"devices": {"k": {"udid": "1"}}})"), std::nullopt);
}

TEST(Simctl, DeviceItemsAndUnavailableTotal)
{
    FixtureHome home;
    // The sizes sit on both sides of the limit: 200,000,001 bytes gives an item and exactly
    // 200,000,000 does not. "../../Documents" is dropped despite its 900,000,000 bytes, because
    // the identifier becomes part of a path and an argument of the erase command.
    const auto findings = Simctl::deviceItems(deviceList);
    ASSERT_TRUE(findings);
    // Only the device above 200,000,000 bytes with a usable identifier; "3333" has no
    // "isAvailable" and counts as available.
    EXPECT_EQ(ids(findings->items), (std::vector<std::string>{"simdevice:1111", "simdevice:3333"}));
    const CleanupItem &phone = findings->items[0];
    EXPECT_EQ(phone.title, "iPhone 15 (iOS 17.2) data");
    // The path names the device's folder under ~, built from its identifier; the listing's own
    // dataPath lies under /Users/x and ends in "data".
    EXPECT_EQ(phone.path, "~/Library/Developer/CoreSimulator/Devices/1111");
    EXPECT_EQ(phone.explanation, "Apps and data installed in this simulator. Erasing resets it to a fresh device.");
    EXPECT_EQ(phone.size, 200000001);
    EXPECT_EQ(phone.action, CleanAction::command("/usr/bin/xcrun", {"simctl", "erase", "1111"}));
    EXPECT_EQ(phone.blockingApp, "com.apple.iphonesimulator");
    EXPECT_FALSE(phone.isStale);
    // Device 3333 has no name, so "Simulator" stands in for it.
    EXPECT_EQ(findings->items[1].title, "Simulator (iOS 17.2) data");
    // 700,000,000 + 600,000 bytes. Unavailable devices are summed without the per-device limit and
    // give no item of their own, even though 4444 is above it.
    EXPECT_EQ(findings->unavailableBytes, 700600000);

    // One item stands for the unavailable devices together, since a single command deletes them;
    // unlike erasing a device, it names no blocking app.
    const CleanupItem unavailable = Simctl::unavailableItem(findings->unavailableBytes);
    EXPECT_EQ(unavailable.id, "cmd:simctl-unavailable");
    EXPECT_EQ(unavailable.path, "xcrun simctl delete unavailable");
    EXPECT_EQ(unavailable.safety, Safety::safe);
    EXPECT_EQ(unavailable.action, CleanAction::command("/usr/bin/xcrun", {"simctl", "delete", "unavailable"}));
    EXPECT_EQ(unavailable.blockingApp, std::nullopt);
}

TEST(AndroidSdk, NdkVersionsSortNumerically)
{
    // The entry that is not a version, .DS_Store, is left out. 9.0.1 comes first by number, where
    // a text sort would put it last.
    EXPECT_EQ(AndroidSdk::sortedNdkVersions({"27.0.12077973", ".DS_Store", "25.2.9519653", "9.0.1", "26.1.10909125"}),
              (std::vector<std::string>{"9.0.1", "25.2.9519653", "26.1.10909125", "27.0.12077973"}));
    // A stable sort: numerically equal names keep their listing order.
    EXPECT_EQ(AndroidSdk::sortedNdkVersions({"21.07", "21.7", "21.007"}),
              (std::vector<std::string>{"21.07", "21.7", "21.007"}));
}

TEST_F(SimulatorScanTest, WholeScanFromRecordedOutputsAndAFixtureSdk)
{
    FixtureHome home;
    // Thirty days lies between the ages used here: the 17.5 runtime at 40 days becomes stale and
    // the emulator at 10 days does not.
    Preferences::set(Preferences::Key::staleProjectDays, std::int64_t{30});
    const fs::path ndk = "Library/Android/sdk/ndk";
    home.writeFile(ndk / "27.0.12077973/toolchain.bin", 3'000'000);
    home.writeFile(ndk / "25.2.9519653/toolchain.bin", 2'000'000);
    home.writeFile(ndk / "26.1.10909125/toolchain.bin", 2'000'000);
    home.writeFile(ndk / "9.0.1/tiny", 10'000); // too small: no item
    home.writeFile("Library/Android/sdk/system-images/android-34/google_apis/x86_64/system.img", 4'000'000);
    // writeFile returns the path of the file, so its parent is the emulator's .avd folder, the
    // path expected in the item's action.
    const fs::path avd = home.writeFile(".android/avd/Pixel_7_API_34.avd/userdata.img", 5'000'000).parent_path();
    // The .ini file beside the folder must not turn into an item of its own.
    home.writeText(".android/avd/Pixel_7_API_34.ini", "path=...\n");
    const auto modified = std::chrono::system_clock::now() - 24h * 10;
    // The times are set after the files are written, because creating a file inside a folder
    // renews that folder's modification time.
    setTimes(avd, modified, modified);

    std::vector<std::vector<std::string>> calls;
    // Stands in for the real tool and records its arguments. Any call other than the runtime
    // listing is answered with the device list, so the check on `calls` is what proves the second
    // command is right.
    const auto simctl = [&calls](const std::vector<std::string> &args) -> std::optional<std::string> {
        calls.push_back(args);
        if (args == std::vector<std::string>{"simctl", "runtime", "list", "-j"})
            return runtimeList();
        return std::string(deviceList);
    };
    const auto items = Scanner::scanSimulators(simctl);
    // Exactly two calls, runtimes first; a repeated or extra call would fail here too.
    EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{"simctl", "runtime", "list", "-j"},
                                                            {"simctl", "list", "devices", "-j"}}));
    // Pins the order of the groups as well as their content: runtimes, devices, the unavailable
    // total, NDKs from oldest to newest, system images, emulators. ndk 9.0.1 is absent because its
    // 10,000 bytes are below the limit.
    EXPECT_EQ(ids(items), (std::vector<std::string>{
                              "runtime:A1B2C3D4-0000-4000-8000-000000000182",
                              "runtime:B1B2C3D4-0000-4000-8000-000000000175",
                              "runtime:C1B2C3D4-0000-4000-8000-000000000112",
                              "runtime:D1B2C3D4-0000-4000-8000-000000000020",
                              "runtime:F3B2C3D4-0000-4000-8000-000000000099", // the 0-byte 17.0 runtime is dropped
                              "simdevice:1111",
                              "simdevice:3333",
                              "cmd:simctl-unavailable",
                              "ndk:25.2.9519653",
                              "ndk:26.1.10909125",
                              "ndk:27.0.12077973",
                              "android-images",
                              "avd:Pixel_7_API_34.avd",
                          }));
    EXPECT_TRUE(find(items, "runtime:B1B2C3D4-0000-4000-8000-000000000175")->isStale);

    const CleanupItem *oldNdk = find(items, "ndk:25.2.9519653");
    EXPECT_EQ(oldNdk->title, "Android NDK 25.2.9519653");
    EXPECT_EQ(oldNdk->path, "~/Library/Android/sdk/ndk/25.2.9519653");
    EXPECT_EQ(oldNdk->explanation,
              "Older NDK version. Gradle re-installs it automatically if a project still pins it.");
    EXPECT_GE(oldNdk->size, 2'000'000);
    // SDK folders are removed by path, unlike the simulator items, which run a command.
    EXPECT_EQ(oldNdk->action, CleanAction::remove({home / ndk / "25.2.9519653"}));
    EXPECT_EQ(oldNdk->blockingApp, "com.google.android.studio");
    EXPECT_EQ(find(items, "ndk:27.0.12077973")->explanation.rfind("Newest NDK.", 0), 0u);

    const CleanupItem *images = find(items, "android-images");
    EXPECT_EQ(images->path, "~/Library/Android/sdk/system-images");
    EXPECT_EQ(images->explanation, "Emulator OS images. Re-download from Android Studio \u2192 SDK Manager.");
    EXPECT_EQ(images->blockingApp, std::nullopt);

    const CleanupItem *device = find(items, "avd:Pixel_7_API_34.avd");
    EXPECT_EQ(device->title, "Emulator Pixel_7_API_34");
    EXPECT_EQ(device->path, "~/.android/avd/Pixel_7_API_34.avd");
    EXPECT_EQ(device->action, CleanAction::remove({avd}));
    ASSERT_TRUE(device->lastUsed);
    // Compared within a second, since a file system may store times more coarsely than the system
    // clock gives them.
    EXPECT_LT(std::chrono::abs(*device->lastUsed - modified), 1s);
    EXPECT_FALSE(device->isStale);

    // Rules shared by the kinds of item above: same category, more than 1,000,000 bytes, and
    // neither details nor an icon.
    for (const CleanupItem &item : items) {
        EXPECT_EQ(item.category, Category::simulators);
        EXPECT_GT(item.size, 1'000'000) << item.id;
        EXPECT_TRUE(item.details.empty());
        EXPECT_EQ(item.iconPath, std::nullopt);
    }
}

TEST_F(SimulatorScanTest, StalenessFollowsTheSetting)
{
    FixtureHome home;
    // "old" is 40 days old, and "new" takes the place of the newest so that "old" can become
    // stale. Both sizes are above the scan's 1,000,000-byte limit, or the items would be dropped
    // before the check.
    const std::string list = R"({"x": {"deletable": true, "identifier": "old", "version": "16.4",
        "sizeBytes": 2000000, "lastUsedAt": ")" +
                             daysAgo(40) + R"("}, "y": {"deletable": true, "identifier": "new", "version": "17.0",
        "sizeBytes": 2000000}})";
    // args[1] is "runtime" for the runtime listing and "list" for the devices. The device call
    // gets nullopt, so this also shows that runtimes are still reported when the other listing
    // fails.
    const auto simctl = [&list](const std::vector<std::string> &args) -> std::optional<std::string> {
        return args[1] == "runtime" ? std::optional<std::string>(list) : std::nullopt;
    };
    Preferences::set(Preferences::Key::staleProjectDays, std::int64_t{30});
    EXPECT_TRUE(find(Scanner::scanSimulators(simctl), "runtime:old")->isStale);
    // One day above the age of 40, so the same runtime stops being stale. The setting is read
    // again on each scan.
    Preferences::set(Preferences::Key::staleProjectDays, std::int64_t{41});
    EXPECT_FALSE(find(Scanner::scanSimulators(simctl), "runtime:old")->isStale);
    Preferences::set(Preferences::Key::staleProjectDays, std::string("39")); // text from the settings file
    EXPECT_TRUE(find(Scanner::scanSimulators(simctl), "runtime:old")->isStale);
}

TEST_F(SimulatorScanTest, SmallUnavailableTotalAndNothingInstalledGiveNothing)
{
    FixtureHome home;
    // Fails the runtime call and answers the device call with two unavailable devices of 900,000
    // and 100,000 bytes, which add up to the limit exactly.
    const auto devices = [](const std::vector<std::string> &args) -> std::optional<std::string> {
        if (args[1] != "list")
            return std::nullopt;
        return std::string(R"({"devices": {"k": [{"udid": "1", "isAvailable": false, "dataPathSize": 900000},
                                                {"udid": "2", "isAvailable": false, "dataPathSize": 100000}]}})");
    };
    EXPECT_TRUE(Scanner::scanSimulators(devices).empty()); // 1,000,000 bytes is not more than 1,000,000
    EXPECT_TRUE(Scanner::scanSimulators([](const auto &) { return std::nullopt; }).empty());
    // The real tool is absent here: the scan finds nothing and does not fail.
    if (!fs::exists("/usr/bin/xcrun")) {
        // Without an argument the scan uses the real tool. On a machine that has it the result
        // would depend on what is installed, hence the check for its presence.
        EXPECT_TRUE(Scanner::scanSimulators().empty());
    }
}

TEST_F(SimulatorScanTest, SingleNdkIsNewestAndEmptySdkFoldersGiveNothing)
{
    FixtureHome home;
    home.writeFile("Library/Android/sdk/ndk/26.1.10909125/big", 1'500'000);
    // An emulator folder with nothing in it holds too few bytes to pass the size limit, so it must
    // give no item.
    home.mkdir(".android/avd/Empty.avd");
    const auto items = Scanner::scanSimulators([](const auto &) { return std::nullopt; });
    // Stops the test unless there is exactly one item, as the next line reads items[0]. With a
    // single NDK installed, that one gets the newest wording and not the one for older versions.
    ASSERT_EQ(ids(items), std::vector<std::string>{"ndk:26.1.10909125"});
    EXPECT_EQ(items[0].explanation.rfind("Newest NDK.", 0), 0u);
}
