// The scans look for the places the rule tables name by their macOS paths where Linux keeps
// them: the caches in $XDG_CACHE_HOME, applications' data in $XDG_CONFIG_HOME, the Android SDK
// in ~/Android/Sdk, the thumbnails in $XDG_CACHE_HOME/thumbnails.

#include "core/model/Preferences.h"
#include "core/scan/AndroidSdk.h"
#include "core/scan/CacheScan.h"
#include "core/scan/SimulatorScan.h"
#include "core/scan/SystemJunkScan.h"
#include "core/scan/SystemJunkSteps.h"
#include "support/FixtureHome.h"
#include "support/ItemIds.h"
#include "support/PlacesTest.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

class LinuxPlacesTest : public PlacesTest {};

Scanner::SystemJunkPlaces nothingInstalled()
{
    return {ApplicationIndex(std::vector<fs::path>{}), {}};
}

} // namespace

TEST_F(LinuxPlacesTest, ADeveloperHomeIsFoundOnceEachInItsCategory)
{
    FixtureHome home;
    ScopedEnvironment cache("XDG_CACHE_HOME", (home / ".cache").native());
    ScopedEnvironment config("XDG_CONFIG_HOME", (home / ".config").native());

    const fs::path yarn = home.writeFile(".cache/yarn/v6/left-pad.tgz", 2'000'000);
    const fs::path goBuild = home.writeFile(".cache/go-build/0a/object", 1'500'000);
    const fs::path vscode = home.writeFile(".config/Code/CachedData/1a2b/chrome.js", 1'200'000);
    home.writeText(".config/Code/User/settings.json", "{}\n"); // settings, no cache
    const fs::path pip = home.writeFile(".cache/pip/http/wheel", 3'000'000);
    const fs::path ndk = home.writeFile("Android/Sdk/ndk/26.1.10909125/toolchain", 2'000'000);
    const fs::path images = home.writeFile("Android/Sdk/system-images/android-34/system.img", 3'000'000);
    const fs::path big = home.writeFile(".cache/big-app/data", 60'000'000);
    const fs::path fonts = home.writeFile(".cache/fontconfig/cache-9", 2'000'000);
    const fs::path shaders = home.writeFile(".cache/mesa_shader_cache/index", 2'500'000);
    const fs::path tiny = home.writeFile(".cache/tiny/blob", 1'000'000);
    const fs::path thumbnails = home.writeFile(".cache/thumbnails/large/4f2a.png", 1'500'000);
    // Sorvane's own cache is never another application's.
    home.writeFile(".cache/app.sorvane.Sorvane/space-map.json", 6'000'000);

    const std::vector<CleanupItem> caches = Scanner::scanCaches();
    const std::vector<CleanupItem> simulators = Scanner::scanSimulators();
    const std::vector<CleanupItem> junk = Scanner::scanSystemJunk(nothingInstalled());
    EXPECT_EQ(sortedIds(caches),
              (std::vector<std::string>{"cache:go", "cache:pip", "cache:vscode-cache", "cache:yarn-cache"}));
    EXPECT_EQ(sortedIds(simulators), (std::vector<std::string>{"android-images", "ndk:26.1.10909125"}));
    EXPECT_EQ(sortedIds(junk), (std::vector<std::string>{"appcache:big-app", "appcache:other", "sys:quicklook"}));

    struct Expected {
        const std::vector<CleanupItem> &found;
        std::string id;
        std::string title;
        std::string path;
        std::vector<fs::path> locations;
        std::int64_t size;
    };
    const Expected expected[] = {
        {caches, "cache:yarn-cache", "Yarn cache", "~/.cache/yarn", {home / ".cache/yarn"}, allocatedBytes(yarn)},
        {caches,
         "cache:go",
         "Go build & module cache",
         "~/.cache/go-build",
         {home / ".cache/go-build"},
         allocatedBytes(goBuild)},
        {caches,
         "cache:vscode-cache",
         "VS Code / Cursor caches",
         "~/.config/Code/CachedData",
         {home / ".config/Code/CachedData"},
         allocatedBytes(vscode)},
        // Named twice by its rule (Library/Caches/pip and .cache/pip): one place, counted once.
        {caches, "cache:pip", "pip / uv / Poetry caches", "~/.cache/pip", {home / ".cache/pip"}, allocatedBytes(pip)},
        {simulators,
         "ndk:26.1.10909125",
         "Android NDK 26.1.10909125",
         "~/Android/Sdk/ndk/26.1.10909125",
         {home / "Android/Sdk/ndk/26.1.10909125"},
         allocatedBytes(ndk)},
        {simulators,
         "android-images",
         "Android emulator system images",
         "~/Android/Sdk/system-images",
         {home / "Android/Sdk/system-images"},
         allocatedBytes(images)},
        {junk, "appcache:big-app", "big-app cache", "~/.cache/big-app", {home / ".cache/big-app"}, allocatedBytes(big)},
        {junk,
         "appcache:other",
         "Other app caches",
         "~/.cache",
         {home / ".cache/fontconfig", home / ".cache/mesa_shader_cache", home / ".cache/tiny"},
         allocatedBytes(fonts) + allocatedBytes(shaders) + allocatedBytes(tiny)},
        {junk,
         "sys:quicklook",
         "Thumbnails",
         "~/.cache/thumbnails",
         {home / ".cache/thumbnails"},
         allocatedBytes(thumbnails)},
    };
    for (const Expected &e : expected) {
        const CleanupItem *item = itemWithId(e.found, e.id);
        ASSERT_TRUE(item) << e.id;
        EXPECT_EQ(item->title, e.title);
        EXPECT_EQ(item->path, e.path) << e.id;
        EXPECT_EQ(item->action, CleanAction::remove(e.locations)) << e.id;
        EXPECT_EQ(item->size, e.size) << e.id;
    }
    EXPECT_EQ(itemWithId(junk, "appcache:other")->explanation, "3 smaller app caches. Rebuilt as needed.");

    // No place is offered by two items, and none lies inside another item's place.
    std::vector<fs::path> offered;
    for (const auto *list : {&caches, &simulators, &junk}) {
        for (const CleanupItem &item : *list) {
            for (const fs::path &location : item.action.urls())
                offered.push_back(location);
        }
    }
    for (const fs::path &a : offered) {
        for (const fs::path &b : offered) {
            if (&a != &b) {
                EXPECT_FALSE(a == b || std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first == a.end())
                    << a << " and " << b;
            }
        }
    }
}

// The cache variable is outside input. Set to the home folder, to "/", to /etc, to a relative
// path or to a link that leads outside the home, it is passed over: only the default ~/.cache
// is looked at, so nothing of the home's own folders and nothing outside the home is offered.
TEST_F(LinuxPlacesTest, AnUnusableCacheVariableOffersNothingButTheDefault)
{
    FixtureHome home;
    const fs::path outside = home.root() / "outside";
    home.writeFile(".cache/viewer/blob", 3'000'000);
    home.writeFile(".cache/player/blob", 3'000'000);
    // Under the other readings a developer cache and application caches would be here.
    home.writeFile("yarn/cache", 2'000'000);
    home.writeFile("Projects/site/bundle.js", 6'000'000);
    writeFileAt(outside / "yarn/cache", 2'000'000);
    writeFileAt(outside / "thumbnails/a.png", 2'000'000);
    writeFileAt(outside / "stuff/blob", 6'000'000);
    home.symlink("out", outside);
    home.symlink(".cache-link", outside);

    const std::string values[] = {
        home.path().native(),
        home.path().native() + "/",
        (home / "Projects/..").native(),
        "/",
        "/etc",
        outside.native(),
        "relative/cache",
        ".cache",
        (home / "out").native(),
        (home / ".cache-link").native(),
        (home / "out/stuff").native(),
    };
    for (const std::string &value : values) {
        ScopedEnvironment cache("XDG_CACHE_HOME", value);
        const std::vector<CleanupItem> items = cachesOffered();
        ASSERT_EQ(sortedIds(items), std::vector<std::string>{"appcache:other"}) << value;
        EXPECT_EQ(items[0].action, CleanAction::remove({home / ".cache/player", home / ".cache/viewer"})) << value;
        EXPECT_EQ(items[0].path, "~/.cache") << value;
    }
}

TEST_F(LinuxPlacesTest, ApplicationCachesNeverOfferProtectedOrExcludedFolders)
{
    FixtureHome home;
    const auto pooled = [] {
        std::vector<CleanupItem> items;
        Scanner::SystemJunk::addApplicationCaches(ApplicationIndex(std::vector<fs::path>{}), items);
        return items.empty() ? std::vector<fs::path>{} : items.back().action.urls();
    };

    // A cache variable at ~/Library, a protected folder, lists nothing there: neither the
    // protected folders inside it nor anything else. ~/Library/Caches is still looked at.
    home.writeFile("Library/Application Support/Editor/state", 3'000'000);
    home.writeFile("Library/Keychains/login.db", 3'000'000);
    home.writeFile("Library/Preferences/editor.plist", 3'000'000);
    home.writeFile("Library/Caches/player/blob", 3'000'000);
    home.writeFile("Library/Caches/viewer/blob", 3'000'000);
    {
        ScopedEnvironment cache("XDG_CACHE_HOME", (home / "Library").native());
        EXPECT_EQ(pooled(), (std::vector<fs::path>{home / "Library/Caches/player", home / "Library/Caches/viewer"}));
    }

    // At ~/.local, "share" holds the applications' data (and the Trash), "state" their state,
    // "bin" and "lib" programs: the home's own folders, no caches. The settings folder is no
    // cache either, wherever it lies.
    home.writeFile(".local/share/editor/history", 3'000'000);
    home.writeFile(".local/state/editor/log", 3'000'000);
    home.writeFile(".local/settings/editor.conf", 3'000'000);
    {
        ScopedEnvironment cache("XDG_CACHE_HOME", (home / ".local").native());
        ScopedEnvironment config("XDG_CONFIG_HOME", (home / ".local/settings").native());
        EXPECT_EQ(pooled(), (std::vector<fs::path>{home / "Library/Caches/player", home / "Library/Caches/viewer"}));
    }

    // A protected folder is not a caches folder at all.
    home.writeFile("Documents/letters/a.txt", 3'000'000);
    {
        ScopedEnvironment cache("XDG_CACHE_HOME", (home / "Documents").native());
        EXPECT_EQ(pooled(), (std::vector<fs::path>{home / "Library/Caches/player", home / "Library/Caches/viewer"}));
    }

    // Folders of "excludedPaths", folders inside them and folders that hold one stay out.
    fs::remove_all(home / "Library");
    home.writeFile(".cache/kept/blob", 3'000'000);
    home.writeFile(".cache/outer/inner/blob", 3'000'000);
    home.writeFile(".cache/outer/other/blob", 3'000'000);
    home.writeFile(".cache/deep/blob", 3'000'000);
    home.writeFile(".cache/plain/blob", 3'000'000);
    home.writeFile(".cache/viewer/blob", 3'000'000);
    Preferences::set(Preferences::Key::excludedPaths,
                     std::vector<std::string>{(home / ".cache/kept").native(), "~/.cache/outer/inner",
                                              (home / ".cache/deep/").native() + "/"});
    EXPECT_EQ(pooled(), (std::vector<fs::path>{home / ".cache/plain", home / ".cache/viewer"}));
    Preferences::set(Preferences::Key::excludedPaths, std::vector<std::string>{"~/.cache"});
    EXPECT_EQ(pooled(), std::vector<fs::path>{});
}

TEST_F(LinuxPlacesTest, TwoAndroidSdksKeepTheirItemsApart)
{
    FixtureHome home;
    home.writeFile("Library/Android/sdk/ndk/26.1.10909125/toolchain", 2'000'000);
    home.writeFile("Android/Sdk/ndk/26.1.10909125/toolchain", 2'000'000);
    home.writeFile("Android/Sdk/ndk/27.0.12077973/toolchain", 2'000'000);

    const std::vector<CleanupItem> items = AndroidSdk::items(home.path());
    std::map<std::string, std::string> explained;
    for (const CleanupItem &item : items)
        explained[item.path] = item.explanation.substr(0, 5);
    EXPECT_EQ(explained, (std::map<std::string, std::string>{{"~/Library/Android/sdk/ndk/26.1.10909125", "Newes"},
                                                             {"~/Android/Sdk/ndk/26.1.10909125", "Older"},
                                                             {"~/Android/Sdk/ndk/27.0.12077973", "Newes"}}));
    const std::vector<std::string> found = sortedIds(items);
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()).size(), found.size());
}

// One SDK under two names (either made a link to the other) is offered once, under the name that
// is no link; a folder reached through a link to elsewhere is not listed at all.
TEST_F(LinuxPlacesTest, AnAndroidSdkReachedThroughALinkIsNotOfferedAgain)
{
    const auto writeSdk = [](const fs::path &sdk) {
        writeFileAt(sdk / "ndk/26.1.10909125/toolchain", 2'000'000);
        writeFileAt(sdk / "system-images/android-34/system.img", 2'000'000);
    };
    struct Case {
        const char *name;
        std::function<void(const FixtureHome &)> make;
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {"the macOS place is a link to the Linux one",
         [&](const FixtureHome &home) {
             writeSdk(home / "Android/Sdk");
             home.symlink("Library/Android/sdk", home / "Android/Sdk");
         },
         {"~/Android/Sdk/ndk/26.1.10909125", "~/Android/Sdk/system-images"}},
        {"the Linux place is a link to the macOS one",
         [&](const FixtureHome &home) {
             writeSdk(home / "Library/Android/sdk");
             home.symlink("Android/Sdk", home / "Library/Android/sdk");
         },
         {"~/Library/Android/sdk/ndk/26.1.10909125", "~/Library/Android/sdk/system-images"}},
        {"a folder above the SDK is a link",
         [&](const FixtureHome &home) {
             writeSdk(home / "Elsewhere/Android/sdk");
             home.symlink("Library", home / "Elsewhere");
         },
         {}},
        {"the SDK lies outside the home",
         [&](const FixtureHome &home) {
             writeSdk(home.root() / "outside-sdk");
             home.symlink("Android/Sdk", home.root() / "outside-sdk");
         },
         {}},
        {"its ndk folder is a link",
         [&](const FixtureHome &home) {
             writeSdk(home / "Android/Sdk");
             fs::rename(home / "Android/Sdk/ndk", home / "ndk-elsewhere");
             home.symlink("Android/Sdk/ndk", home / "ndk-elsewhere");
         },
         {"~/Android/Sdk/system-images"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FixtureHome home;
        c.make(home);
        std::vector<std::string> paths;
        for (const CleanupItem &item : AndroidSdk::items(home.path()))
            paths.push_back(item.path);
        std::sort(paths.begin(), paths.end());
        EXPECT_EQ(paths, c.paths);
    }

    // Emulators listed through a link to another disk are not offered either.
    FixtureHome home;
    writeFileAt(home.root() / "other-disk/avd/Pixel_7.avd/userdata.img", 2'000'000);
    home.symlink(".android", home.root() / "other-disk");
    EXPECT_EQ(ids(AndroidSdk::items(home.path())), std::vector<std::string>{});
}
