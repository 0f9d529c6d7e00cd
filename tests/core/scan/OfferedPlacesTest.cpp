// A scan offers a location only when a clean could take it: reached from the home folder with
// no link on the way, on the home's file system, nothing mounted inside it; and no byte is in
// two items, whatever the settings and the variables say.

#include "core/model/Preferences.h"
#include "core/scan/AppScan.h"
#include "core/scan/CacheScan.h"
#include "core/scan/DuplicateScan.h"
#include "core/scan/ICloudScan.h"
#include "core/scan/LargeFileScan.h"
#include "core/scan/ProjectScan.h"
#include "core/scan/SimulatorScan.h"
#include "core/scan/SystemJunkScan.h"
#include "core/scan/SystemJunkSteps.h"
#include "support/AppBundles.h"
#include "support/FixtureHome.h"
#include "support/ItemIds.h"
#include "support/PlacesTest.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryMount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace offering {

class OfferedPlacesTest : public PlacesTest {};

// Every location the application-cache items offer, sorted.
std::vector<fs::path> appCacheLocations(const std::vector<CleanupItem> &items)
{
    std::vector<fs::path> locations;
    for (const CleanupItem &item : items) {
        if (item.id.starts_with("appcache:")) {
            for (const fs::path &location : item.action.urls())
                locations.push_back(location);
        }
    }
    std::sort(locations.begin(), locations.end());
    return locations;
}

TEST_F(OfferedPlacesTest, NothingReachedThroughALinkIsOffered)
{
    FixtureHome home;
    const fs::path outside = home.root() / "outside";
    writeFileAt(outside / "yarn/v6/left-pad.tgz", 2'000'000);
    writeFileAt(outside / "pip/http/wheel", 3'000'000);
    writeFileAt(outside / "thumbnails/large/4f2a.png", 1'500'000);
    writeFileAt(outside / "player/blob", 6'000'000);

    // ~/.cache itself leads outside the home: none of the places below it can be cleaned.
    home.symlink(".cache", outside);
    EXPECT_EQ(sortedIds(cachesOffered()), std::vector<std::string>{});

    // One cache folder leads outside, another to a folder in the home (a clean would remove
    // only the link): both are left out, the rest of the item is still offered.
    fs::remove(home / ".cache");
    home.writeFile("stuff/yarn/v6/left-pad.tgz", 2'000'000);
    home.symlink(".cache/yarn", home / "stuff/yarn");
    home.symlink(".cache/pip", outside / "pip");
    home.symlink(".cache/player", outside / "player");
    const fs::path uv = home.writeFile(".cache/uv/wheels/a.whl", 2'000'000);
    const fs::path poetry = home.writeFile(".cache/pypoetry/artifacts/b.whl", 2'000'000);
    const std::vector<CleanupItem> items = cachesOffered();
    const CleanupItem *pip = itemWithId(items, "cache:pip");
    ASSERT_TRUE(pip);
    EXPECT_EQ(pip->action.urls(), (std::vector<fs::path>{home / ".cache/uv", home / ".cache/pypoetry"}));
    EXPECT_EQ(pip->size, allocatedBytes(uv) + allocatedBytes(poetry));
    EXPECT_FALSE(itemWithId(items, "cache:yarn-cache"));
    EXPECT_EQ(appCacheLocations(items), std::vector<fs::path>{});
}

TEST_F(OfferedPlacesTest, NothingOnAnotherFileSystemIsOffered)
{
    FixtureHome home;
    {
        // ~/.cache is a tmpfs of its own.
        home.mkdir(".cache");
        const TemporaryMount cache(home / ".cache");
        if (!cache.mounted())
            GTEST_SKIP() << "mounting is refused here";
        home.writeFile(".cache/yarn/v6/left-pad.tgz", 2'000'000);
        home.writeFile(".cache/pip/http/wheel", 3'000'000);
        home.writeFile(".cache/thumbnails/large/4f2a.png", 1'500'000);
        home.writeFile(".cache/player/blob", 6'000'000);
        EXPECT_EQ(sortedIds(cachesOffered()), std::vector<std::string>{});
    }

    // Inside a plain ~/.cache: a tmpfs at one cache folder, a bind mount at another and a tmpfs
    // mounted inside a third. Each is left out; the plain folders beside them are still offered.
    const fs::path elsewhere = home.root() / "elsewhere";
    writeFileAt(elsewhere / "blob", 3'000'000);
    home.mkdir(".cache/mounted");
    home.mkdir(".cache/bound");
    home.mkdir(".cache/pip");
    home.writeFile(".cache/big-app/data", 60'000'000);
    home.mkdir(".cache/big-app/inner");
    const TemporaryMount mounted(home / ".cache/mounted");
    const TemporaryMount bound(elsewhere, home / ".cache/bound");
    const TemporaryMount inner(home / ".cache/big-app/inner");
    const TemporaryMount pipMount(home / ".cache/pip");
    ASSERT_TRUE(mounted.mounted() && bound.mounted() && inner.mounted() && pipMount.mounted());
    home.writeFile(".cache/mounted/blob", 3'000'000);
    home.writeFile(".cache/big-app/inner/blob", 3'000'000);
    home.writeFile(".cache/pip/http/wheel", 3'000'000);
    home.writeFile(".cache/uv/wheels/a.whl", 2'000'000);
    home.writeFile(".cache/player/blob", 3'000'000);
    home.writeFile(".cache/viewer/blob", 3'000'000);

    const std::vector<CleanupItem> items = cachesOffered();
    EXPECT_EQ(appCacheLocations(items), (std::vector<fs::path>{home / ".cache/player", home / ".cache/viewer"}));
    const CleanupItem *pip = itemWithId(items, "cache:pip");
    ASSERT_TRUE(pip);
    EXPECT_EQ(pip->action.urls(), std::vector<fs::path>{home / ".cache/uv"});
}

TEST_F(OfferedPlacesTest, BuildOutputAndLargeFilesOnAnotherFileSystemAreNotOffered)
{
    FixtureHome home;
    Preferences::set(Preferences::Key::largeFileMB, std::int64_t{1});
    home.writeText("Projects/site/package.json", "{}");
    home.writeText("Projects/app/package.json", "{}");
    home.writeFile("Projects/app/node_modules/lib/index.js", 6'000'000);
    home.mkdir("Projects/site/node_modules");
    home.mkdir("Downloads/disk");
    const TemporaryMount modules(home / "Projects/site/node_modules");
    if (!modules.mounted())
        GTEST_SKIP() << "mounting is refused here";
    const TemporaryMount disk(home / "Downloads/disk");
    ASSERT_TRUE(disk.mounted());
    home.writeFile("Projects/site/node_modules/lib/index.js", 6'000'000);
    const fs::path kept = home.writeFile("Downloads/video.mkv", 3'000'000);
    home.writeFile("Downloads/disk/film.mkv", 3'000'000);

    std::vector<fs::path> offered;
    for (const auto &items : {Scanner::scanProjects({home / "Projects"}), Scanner::scanLargeFiles()}) {
        for (const CleanupItem &item : items) {
            for (const fs::path &location : item.action.urls())
                offered.push_back(location);
        }
    }
    EXPECT_EQ(offered, (std::vector<fs::path>{home / "Projects/app/node_modules", kept}));
}

// Every location an item offers: what its action touches and, for a set of duplicates, the copy
// it keeps (a kept copy that another item removes would leave none).
std::vector<fs::path> locationsOf(const CleanupItem &item)
{
    std::vector<fs::path> locations = item.action.urls();
    if (item.category == Category::duplicates && item.iconPath)
        locations.emplace_back(*item.iconPath);
    return locations;
}

// Fails for every location that is, or lies inside, another location of the same item or of
// another one.
void expectNoByteTwice(const std::vector<CleanupItem> &items, const std::string &when)
{
    for (const CleanupItem &a : items) {
        for (const CleanupItem &b : items) {
            const std::vector<fs::path> inners = locationsOf(a);
            const std::vector<fs::path> outers = locationsOf(b);
            for (std::size_t i = 0; i < inners.size(); ++i) {
                for (std::size_t o = 0; o < outers.size(); ++o) {
                    if (&a == &b && i == o)
                        continue;
                    const fs::path &inner = inners[i];
                    const fs::path &outer = outers[o];
                    const bool inside =
                        std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
                    EXPECT_FALSE(inside) << when << ": " << inner << " (" << a.id << ") is in " << outer << " (" << b.id
                                         << ")";
                }
            }
        }
    }
}

// Every scan, as a scan runs them.
std::vector<CleanupItem> everyScan()
{
    std::vector<CleanupItem> items;
    for (auto found :
         {Scanner::scanCaches(), Scanner::scanProjects(Scanner::defaultProjectRoots()), Scanner::scanSimulators(),
          Scanner::scanSystemJunk({ApplicationIndex(), {}}), Scanner::scanApps(), Scanner::scanICloud(),
          Scanner::scanDuplicates(), Scanner::scanLargeFiles()}) {
        for (CleanupItem &item : found)
            items.push_back(std::move(item));
    }
    return items;
}

// Whatever the settings and the variables say, no location one item offers lies in, or inside,
// another item's: each place belongs to the first claimant in the registry's order, the walks
// step around what is claimed before them, and the application caches (last) keep what is left.
TEST_F(OfferedPlacesTest, NoByteIsInTwoItemsWhateverTheSettings)
{
    struct Case {
        const char *name;
        const char *cache = nullptr;         // XDG_CACHE_HOME below the home, else unset
        const char *data = nullptr;          // XDG_DATA_HOME below the home, else unset
        const char *tmpdir = nullptr;        // TMPDIR below the home (made private), else unset
        bool wholeHomeIsProjectRoot = false; // else the default project roots
        std::vector<const char *> files{};   // 3 MB each, each of its own bytes
        std::vector<const char *> old{};     // the same, last touched 120 days ago
        std::vector<const char *> big{};     // 25 MB each: over the cloud and leftover floors
        std::vector<const char *> copies{};  // 1.5 MB each of the same bytes, the first the oldest
        std::vector<const char *> kept{};    // 6 MB each: the application caches still offered
        std::vector<const char *> offered{}; // items that must be there: the claimed places' own
        std::vector<const char *> apps{};    // application bundles "<Name>.app", "com.maker.<Name>"
    };
    const Case cases[] = {
        {.name = "cache in ~/.gradle/caches",
         .cache = ".gradle/caches",
         .files = {".gradle/caches/modules-2/files-2.1/lib.jar", ".gradle/caches/transforms-3/x"},
         .offered = {"cache:gradle-caches"}},
        {.name = "cache in ~/.local",
         .cache = ".local",
         .files = {".local/bin/tool", ".local/lib/python3/x.py", ".local/share/app/x", ".local/state/app/log"},
         .kept = {".local/other-app/blob"}},
        // The cache variable inside one of pip's own folders: its counterparts lie inside it.
        {.name = "cache in pip's cache",
         .cache = ".cache/pip",
         .files = {".cache/pip/pip/http/wheel", ".cache/pip/uv/wheels/a.whl", ".cache/pip/thumbnails/x.png"},
         .offered = {"cache:pip"}},
        {.name = "cache in the Android SDK",
         .cache = "Android/Sdk",
         .files = {"Android/Sdk/system-images/android-34/system.img", "Android/Sdk/ndk/26.1.10909125/tool"},
         .kept = {"Android/Sdk/platforms/android.jar"},
         .offered = {"android-images", "ndk:26.1.10909125"}},
        // A folder of projects is no caches folder: the variable is not taken, nothing in it is
        // an app cache.
        {.name = "cache in a project root",
         .cache = "Projects",
         .files = {"Projects/site/package.json", "Projects/site/node_modules/lib/index.js",
                   "Projects/site/node_modules/lib/more.js", "Projects/notes/a.txt"}},
        {.name = "cache in a folder of Documents",
         .cache = "Documents/stuff",
         .files = {"Documents/stuff/big.bin", "Documents/stuff/app/blob"}},
        // The whole home as a project root: a tool's cache that is a node project.
        {.name = "the home as project root, a node project in the cache",
         .cache = ".cache",
         .wholeHomeIsProjectRoot = true,
         .files = {".cache/typescript/5.3/package.json", ".cache/typescript/5.3/node_modules/@types/node/a.d.ts",
                   ".cache/typescript/5.3/node_modules/@types/node/b.d.ts"},
         .kept = {".cache/fonts/blob"}},
        // A caches folder refused for the project inside it leaves the caches in ~/.cache: the walk
        // of the home steps around them there too.
        {.name = "the home as project root, the cache variable refused, a node project in ~/.cache",
         .cache = "work",
         .wholeHomeIsProjectRoot = true,
         .files = {"work/clients/site/.git/index", ".cache/yarn/v6/pkg/package.json",
                   ".cache/yarn/v6/pkg/node_modules/dep/index.js", ".cache/yarn/v6/pkg/node_modules/dep/more.js"},
         .offered = {"cache:yarn-cache"}},
        // Node projects in the Trash, in npm's `_npx`, in the cloud and in a removed app's data.
        {.name = "the home as project root",
         .wholeHomeIsProjectRoot = true,
         .files = {".local/share/Trash/files/site/package.json",
                   ".local/share/Trash/files/site/node_modules/lib/index.js",
                   ".local/share/Trash/files/site/node_modules/lib/more.js", ".npm/_npx/1a2b/package.json",
                   ".npm/_npx/1a2b/node_modules/left-pad/index.js", ".npm/_npx/1a2b/node_modules/left-pad/more.js",
                   "Library/Mobile Documents/com~apple~CloudDocs/site/package.json",
                   "Library/Application Support/com.maker.Gone/site/package.json"},
         .big = {"Library/Mobile Documents/com~apple~CloudDocs/site/node_modules/lib/index.js",
                 "Library/Application Support/com.maker.Gone/site/node_modules/lib/index.js"},
         .offered = {"sys:trash", "cache:npm-cache"}},
        // pip's files among the large files and the duplicates.
        {.name = "cache in Downloads",
         .cache = "Downloads/cache",
         .files = {"Downloads/cache/pip/http/wheel", "Downloads/cache/player/blob"},
         .copies = {"Downloads/cache/pip/http/copy.whl", "Documents/copy.whl"},
         .offered = {"cache:pip"}},
        {.name = "cache in Documents",
         .cache = "Documents/cache",
         .files = {"Documents/cache/pip/http/wheel", "Documents/cache/thumbnails/large/4f2a.png"},
         .copies = {"Documents/cache/pip/http/copy.whl", "Desktop/copy.whl"},
         .offered = {"cache:pip", "sys:quicklook"}},
        // A caches folder inside a project is not taken: what lies there is the project's build
        // output, not pip's cache.
        {.name = "cache in a project's build output",
         .cache = "Projects/tool/target/cache",
         .files = {"Projects/tool/Cargo.toml", "Projects/tool/target/debug/tool", "Projects/tool/target/debug/deps/x",
                   "Projects/tool/target/cache/pip/http/wheel"},
         .offered = {"project:Projects/tool/target"}},
        // The Trash among the large files and the duplicates: a set must not keep the copy in the
        // Trash and move the live file there.
        {.name = "data in Documents",
         .data = "Documents/data",
         .files = {"Documents/data/Trash/files/movie.mkv", "Documents/data/pnpm/store/v3/files/00/blob"},
         .copies = {"Documents/data/Trash/files/photo.jpg", "Documents/photo.jpg"},
         .offered = {"sys:trash", "cache:pnpm-store"}},
        // An installed application's cache is one of its leftovers, and a removed one's container
        // is its orphaned data, wherever the cache variable points.
        {.name = "an installed application's cache",
         .files = {"Library/Caches/com.maker.Viewer/blob", "Library/Caches/com.maker.Viewer/more"},
         .offered = {"app:Applications/Viewer.app"},
         .apps = {"Applications/Viewer.app"}},
        {.name = "cache in the applications' containers",
         .cache = "Library/Containers",
         .big = {"Library/Containers/com.maker.Gone/Data/blob"},
         .offered = {"orphan:com.maker.Gone"}},
        // The private temporary folder inside Downloads: its old files are not old downloads.
        {.name = "temporary folder in Downloads",
         .tmpdir = "Downloads/tmp",
         .old = {"Downloads/tmp/build.log", "Downloads/tmp/core.dump"},
         .offered = {"sys:temp"}},
        {.name = "data in Downloads",
         .data = "Downloads/data",
         .files = {"Downloads/data/Trash/files/movie.mkv"},
         .copies = {"Downloads/data/Trash/files/photo.jpg", "Pictures/photo.jpg"},
         .offered = {"sys:trash"}},
    };
    for (const Case &c : cases) {
        FixtureHome home;
        const auto below = [&home](const char *relative) {
            return relative ? std::optional<std::string>((home / relative).native()) : std::nullopt;
        };
        ScopedEnvironment cache("XDG_CACHE_HOME", below(c.cache));
        ScopedEnvironment data("XDG_DATA_HOME", below(c.data));
        ScopedEnvironment tmpdir("TMPDIR", below(c.tmpdir));
        if (c.tmpdir)
            fs::permissions(home.mkdir(c.tmpdir), fs::perms::owner_all);
        Preferences::set(Preferences::Key::largeFileMB, std::int64_t{1});
        Preferences::set(Preferences::Key::projectRoots, c.wholeHomeIsProjectRoot
                                                             ? std::vector<std::string>{home.path().native()}
                                                             : std::vector<std::string>{});
        char fill = 'a';
        for (const char *file : c.files)
            home.writeFile(file, 3'000'000, fill++);
        for (const char *file : c.old)
            ageBy(home.writeFile(file, 3'000'000, fill++), 120);
        for (const char *file : c.big)
            home.writeFile(file, 25'000'000, fill++);
        for (const char *file : c.copies) {
            home.writeFile(file, 1'500'000, '=');
            pauseBetweenCreations();
        }
        std::vector<fs::path> kept;
        for (const char *file : c.kept)
            kept.push_back(home.writeFile(file, 6'000'000, fill++).parent_path());
        for (const char *bundle : c.apps) {
            const std::string name = fs::path(bundle).stem().native();
            makeAppBundle(home / bundle, {{"CFBundleIdentifier", "com.maker." + name}, {"CFBundleName", name}},
                          6'000'000);
        }

        const std::vector<CleanupItem> items = everyScan();
        EXPECT_EQ(appCacheLocations(items), kept) << c.name;
        for (std::string id : c.offered) {
            // An application's item is named by its bundle's path, a project's by its folder's.
            if (id.starts_with("app:"))
                id = "app:" + (home / id.substr(4)).native();
            if (id.starts_with("project:"))
                id = "project:" + (home / id.substr(8)).native();
            EXPECT_TRUE(itemWithId(items, id)) << c.name << ": " << id << " is not offered";
        }
        expectNoByteTwice(items, c.name);
    }
}

} // namespace offering
