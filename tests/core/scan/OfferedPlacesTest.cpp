// A scan offers a location only when a clean could take it: reached from the home folder with
// no link on the way, on the home's file system, nothing mounted inside it; and no byte is in
// two items, wherever the cache variable points.

#include "core/model/Preferences.h"
#include "core/scan/CacheScan.h"
#include "core/scan/LargeFileScan.h"
#include "core/scan/ProjectScan.h"
#include "core/scan/SimulatorScan.h"
#include "core/scan/SystemJunkScan.h"
#include "core/scan/SystemJunkSteps.h"
#include "support/FixtureHome.h"
#include "support/ItemIds.h"
#include "support/PlacesTest.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryMount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace fs = std::filesystem;

namespace offering {

class OfferedPlacesTest : public PlacesTest {};

// The developer caches, the application caches and the system folders (thumbnails).
std::vector<CleanupItem> cachesOffered()
{
    std::vector<CleanupItem> items = Scanner::scanCaches();
    Scanner::SystemJunk::addApplicationCaches(ApplicationIndex(std::vector<fs::path>{}), items);
    Scanner::SystemJunk::addSystemFolders(items);
    return items;
}

const CleanupItem *itemWithId(const std::vector<CleanupItem> &items, const std::string &id)
{
    const auto found = std::find_if(items.begin(), items.end(), [&](const CleanupItem &i) { return i.id == id; });
    return found == items.end() ? nullptr : &*found;
}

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

// Fails for every location of one item that is, or lies inside, a location of another.
void expectNoByteTwice(const std::vector<CleanupItem> &items, const std::string &when)
{
    for (const CleanupItem &a : items) {
        for (const CleanupItem &b : items) {
            if (&a == &b)
                continue;
            for (const fs::path &inner : a.action.urls()) {
                for (const fs::path &outer : b.action.urls()) {
                    const bool inside =
                        std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
                    EXPECT_FALSE(inside) << when << ": " << inner << " (" << a.id << ") is in " << outer << " (" << b.id
                                         << ")";
                }
            }
        }
    }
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

// Whatever folder the cache variable names, an application-cache folder that holds or lies in
// a place another item offers, and the home's own freedesktop folders, are never listed.
TEST_F(OfferedPlacesTest, NoByteIsInTwoItemsWhateverTheCacheVariable)
{
    struct Case {
        const char *cache;                   // the cache variable, below the home
        std::vector<const char *> files;     // 3 MB each
        std::vector<const char *> kept;      // 6 MB each: the application caches still offered
        bool wholeHomeIsProjectRoot = false; // else the default project roots
    };
    const Case cases[] = {
        {".gradle/caches", {".gradle/caches/modules-2/files-2.1/lib.jar", ".gradle/caches/transforms-3/x"}, {}},
        {".local",
         {".local/bin/tool", ".local/lib/python3/x.py", ".local/share/app/x", ".local/state/app/log"},
         {".local/other-app/blob"}},
        {"Android/Sdk",
         {"Android/Sdk/system-images/android-34/system.img", "Android/Sdk/ndk/26.1.10909125/tool"},
         {"Android/Sdk/platforms/android.jar"}},
        {"Projects",
         {"Projects/site/package.json", "Projects/site/node_modules/lib/index.js",
          "Projects/site/node_modules/lib/more.js"},
         {"Projects/notes/a.txt"}},
        {"Documents/stuff", {"Documents/stuff/big.bin", "Documents/stuff/app/blob"}, {}},
        // The whole home as a project root: a tool's cache that is a node project.
        {".cache",
         {".cache/typescript/5.3/package.json", ".cache/typescript/5.3/node_modules/@types/node/a.d.ts",
          ".cache/typescript/5.3/node_modules/@types/node/b.d.ts"},
         {".cache/fonts/blob"},
         true},
    };
    for (const Case &c : cases) {
        FixtureHome home;
        ScopedEnvironment cache("XDG_CACHE_HOME", (home / c.cache).native());
        Preferences::set(Preferences::Key::largeFileMB, std::int64_t{1});
        Preferences::set(Preferences::Key::projectRoots, c.wholeHomeIsProjectRoot
                                                             ? std::vector<std::string>{home.path().native()}
                                                             : std::vector<std::string>{});
        for (const char *file : c.files)
            home.writeFile(file, 3'000'000);
        std::vector<fs::path> kept;
        for (const char *file : c.kept)
            kept.push_back(home.writeFile(file, 6'000'000).parent_path());

        std::vector<CleanupItem> items = Scanner::scanCaches();
        for (auto found :
             {Scanner::scanSimulators(), Scanner::scanSystemJunk({ApplicationIndex(std::vector<fs::path>{}), {}}),
              Scanner::scanProjects(Scanner::defaultProjectRoots()), Scanner::scanLargeFiles()}) {
            for (CleanupItem &item : found)
                items.push_back(std::move(item));
        }
        EXPECT_EQ(appCacheLocations(items), kept) << c.cache;
        expectNoByteTwice(items, c.cache);
    }
}

} // namespace offering
