/*
 * Covers the rows of the space map and the cache that remembers their sizes. SpaceMap lists the
 * top level or a folder as MapNode values that have no size yet; MapCache::store keeps the
 * measured ones under the folder's key, and save and load carry them through a JSON file. The
 * top-level tests pass a made-up system folder as the root, so the real machine's folders don't
 * matter. MapCache::file looks at the environment on each call, which is why tests that use the
 * file clear XDG_CACHE_HOME first.
 */
#include "app/MapCache.h"
#include "app/MapNode.h"
#include "app/SpaceMap.h"
#include "platform/SystemFiles.h"
#include "support/FixtureHome.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Returns a pointer into the given vector, so the vector must outlive it, or null when no node has
// that name.
const MapNode *named(const std::vector<MapNode> &nodes, const std::string &name)
{
    const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const MapNode &n) { return n.name == name; });
    return found == nodes.end() ? nullptr : &*found;
}

std::vector<std::string> names(const std::vector<MapNode> &nodes)
{
    std::vector<std::string> result;
    for (const MapNode &node : nodes)
        result.push_back(node.name);
    return result;
}

// Builds a node as if it had been listed from a path, its name being the last part of that path.
// Passing nullopt stands for an entry that has not been measured.
MapNode sized(const std::string &path, std::optional<std::int64_t> size)
{
    MapNode node;
    node.name = fs::path(path).filename();
    node.url = path;
    node.size = size;
    return node;
}

std::string readAll(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
} // namespace

TEST(SpaceMapRoot, ListsTheHomeThenTheSystemPlacesThatExistInTheirOrder)
{
    FixtureHome home;
    const fs::path root = home.root() / "system";
    const passwd *user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    // The name in brackets comes from the user database for the running user, not from the
    // fixture's folder.
    const std::string homeName = std::string("Your Home (") + user->pw_name + ")";

    // Nothing of the system's: the home folder alone.
    fs::create_directories(root);
    EXPECT_EQ(names(SpaceMap::rootNodes(root)), std::vector<std::string>{homeName});

    // Made out of order; listed in the fixed one. A place that exists but cannot be listed (here
    // a file) shows as blocked. The macOS places mean nothing here.
    fs::create_directories(root / "srv");
    fs::create_directories(root / "usr/local/bin");
    fs::create_directories(root / "home/linuxbrew/.linuxbrew/Cellar");
    fs::create_directories(root / "opt/google");
    writeFileAt(root / "var", 10);
    fs::create_directories(root / "Applications");
    fs::create_directories(root / "Library");
    fs::create_directories(root / "opt/homebrew");

    const std::vector<MapNode> nodes = SpaceMap::rootNodes(root);
    EXPECT_EQ(names(nodes),
              (std::vector<std::string>{homeName, "/opt", "/var", "/home/linuxbrew/.linuxbrew", "/usr/local", "/srv"}));
    EXPECT_EQ(nodes[0].url, home.path());
    // The name is the path as seen from the given root, while url keeps the full location: "/opt"
    // is shown for system/opt.
    EXPECT_EQ(nodes[1].url, root / "opt");
    EXPECT_EQ(nodes[3].url, root / "home/linuxbrew/.linuxbrew");
    for (const MapNode &node : nodes) {
        EXPECT_TRUE(node.isDirectory);
        // Listing measures nothing; an empty size means not known yet, which is different from a
        // size of 0.
        EXPECT_FALSE(node.size);
        EXPECT_FALSE(node.note);
        EXPECT_FALSE(node.managedBy);
        EXPECT_EQ(node.blocked, node.name == "/var") << node.name;
        EXPECT_EQ(node.canOpen(), node.name != "/var") << node.name;
    }
}

TEST(SpaceMapRoot, APlaceThatHoldsTheHomeFolderOrLiesInItIsLeftOut)
{
    // A home in /var/home (as image-based systems keep it) would be counted twice: in /var and
    // as the home.
    FixtureHome home;
    const fs::path root = home.root() / "system";
    fs::create_directories(root / "srv");
    fs::create_directories(root / "opt");
    // Here var leads to the folder above the home, and usr/local below leads to one inside it.
    // Neither path touches the home as written, so the comparison has to be made on resolved
    // paths.
    fs::create_directory_symlink(home.root(), root / "var");
    home.mkdir("tools");
    fs::create_directories(root / "usr");
    fs::create_directory_symlink(home / "tools", root / "usr/local");

    std::vector<std::string> listed = names(SpaceMap::rootNodes(root));
    // Drops the home row, whose label depends on the user running the test.
    listed.erase(listed.begin());
    EXPECT_EQ(listed, (std::vector<std::string>{"/opt", "/srv"}));
}

TEST(SpaceMapChildren, ListsHiddenEntriesLeavesOutLinksAndMarksPrivateData)
{
    FixtureHome home;
    const fs::path folder = home.mkdir("Stuff");
    home.writeFile("Stuff/.hidden", 100);
    home.mkdir("Stuff/sub");
    home.mkdir("Stuff/App.app");
    home.mkdir("Stuff/Build.APP");
    home.mkdir("Stuff/Photos Library.photoslibrary");
    home.symlink("Stuff/link", folder / "sub");
    home.symlink("Stuff/dangling", home.root() / "nowhere");

    const std::vector<MapNode> nodes = SpaceMap::children(folder);
    // Sorted before comparing, so the test does not depend on the order in which the file system
    // returns entries.
    std::vector<std::string> listed = names(nodes);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed,
              (std::vector<std::string>{".hidden", "App.app", "Build.APP", "Photos Library.photoslibrary", "sub"}));

    const MapNode *hidden = named(nodes, ".hidden");
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->isDirectory);
    EXPECT_EQ(hidden->url, folder / ".hidden");
    EXPECT_FALSE(hidden->canOpen());
    EXPECT_FALSE(hidden->blocked);
    EXPECT_TRUE(named(nodes, "sub")->canOpen());
    EXPECT_TRUE(named(nodes, "App.app")->isDirectory);
    EXPECT_FALSE(named(nodes, "App.app")->canOpen());
    // The bundle suffix is matched with its case: App.app is closed as a bundle, but Build.APP is
    // an ordinary folder that can be opened.
    EXPECT_TRUE(named(nodes, "Build.APP")->canOpen());
    const MapNode *photos = named(nodes, "Photos Library.photoslibrary");
    // A managed library is not a blocked one: it can't be opened in the map because another
    // program looks after it, not because reading failed.
    EXPECT_EQ(photos->managedBy, std::optional<std::string>("Photos"));
    EXPECT_FALSE(photos->blocked);
    EXPECT_FALSE(photos->canOpen());
    for (const MapNode &node : nodes)
        EXPECT_FALSE(node.size) << node.name;

    // A missing path and a plain file both give an empty list instead of an error.
    EXPECT_TRUE(SpaceMap::children(home / "missing").empty());
    EXPECT_TRUE(SpaceMap::children(folder / ".hidden").empty());
}

TEST(SpaceMapChildren, MarksMessagesAsManagedAndAnUnreadableFolderAsBlocked)
{
    FixtureHome home;
    home.mkdir("Library/Messages");
    const fs::path safari = home.mkdir("Library/Safari");
    // Listed once before the permissions change, so that the blocked mark seen later can be put
    // down to chmod alone.
    const std::vector<MapNode> ordinary = SpaceMap::children(home / "Library");
    EXPECT_EQ(named(ordinary, "Messages")->managedBy, std::optional<std::string>("Messages"));
    EXPECT_FALSE(named(ordinary, "Messages")->blocked);
    EXPECT_FALSE(named(ordinary, "Messages")->canOpen());
    EXPECT_FALSE(named(ordinary, "Safari")->blocked);

    // Permission bits don't stop root from reading, so the folder would not count as blocked.
    if (runningAsRoot())
        GTEST_SKIP() << "root can list every folder";
    chmod(safari.c_str(), 0);
    const std::vector<MapNode> nodes = SpaceMap::children(home / "Library");
    EXPECT_TRUE(named(nodes, "Safari")->blocked);
    EXPECT_FALSE(named(nodes, "Safari")->canOpen());
    EXPECT_FALSE(named(nodes, "Safari")->managedBy);
}

TEST(MapNode, IdIsThePathOrTheNameAndCanOpenNeedsAnOrdinaryFolder)
{
    // The system node stands for space without a path of its own, so its id falls back to its
    // name.
    MapNode system = SpaceMap::systemNode(5);
    EXPECT_EQ(system.id(), SpaceMap::systemName() + ", System Data & snapshots");
    EXPECT_EQ(system.note, SpaceMap::systemName() + ", swap, snapshots, and folders Sorvane isn't allowed to read. "
                                                    "Managed by the system.");
    EXPECT_FALSE(system.canOpen());

    MapNode folder = sized("/a/b", std::nullopt);
    folder.isDirectory = true;
    EXPECT_EQ(folder.id(), "/a/b");
    EXPECT_TRUE(folder.canOpen());
    MapNode blocked = folder;
    blocked.blocked = true;
    MapNode managed = folder;
    managed.managedBy = "Photos";
    MapNode bundle = sized("/a/Tool.app", std::nullopt);
    bundle.isDirectory = true;
    // Each of these fails for a different reason: blocked, managed by a program, a bundle by its
    // name, and not a folder at all.
    for (const MapNode &node : {blocked, managed, bundle, sized("/a/file", 3)})
        EXPECT_FALSE(node.canOpen()) << node.id();
    EXPECT_NE(folder, blocked);
}

TEST(SpaceMapSystemNode, IsNamedAfterTheOperatingSystemItRunsOn)
{
    FixtureHome home;
    const fs::path root = home.root() / "system";
    // Reads the os-release files below the made-up root instead of those of the machine running
    // the test.
    const SystemFiles files(root, {});
    EXPECT_EQ(SpaceMap::systemName(files), "Linux"); // no os-release at all

    auto write = [&](const char *relative, const std::string &text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    };
    // With nothing in etc, the copy in usr/lib answers.
    write("usr/lib/os-release", "NAME=\"Fedora Linux\"\n");
    EXPECT_EQ(SpaceMap::systemName(files), "Fedora Linux");
    // The file in etc now wins over the one in usr/lib, and NAME is taken without its quotes even
    // though PRETTY_NAME comes first.
    write("etc/os-release", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nID=debian\n");
    EXPECT_EQ(SpaceMap::systemName(files), "Debian GNU/Linux");
    // The file in /etc is the system's answer even when it names nothing.
    write("etc/os-release", "ID=custom\n");
    // The result is the general "Linux", not "Fedora Linux" from the file still present in
    // usr/lib.
    EXPECT_EQ(SpaceMap::systemName(files), "Linux");

    EXPECT_EQ(SpaceMap::systemNodeName("Debian GNU/Linux"), "Debian GNU/Linux, System Data & snapshots");
    EXPECT_EQ(SpaceMap::systemNodeNote("Debian GNU/Linux"),
              "Debian GNU/Linux, swap, snapshots, and folders Sorvane isn't allowed to read. Managed by the system.");
    EXPECT_EQ(SpaceMap::systemNode(1).name, SpaceMap::systemNodeName(SpaceMap::systemName()));
}

TEST(MapCache, StoreKeepsOnlyMeasuredEntriesAndReplacesTheKey)
{
    MapCache cache;
    cache.sizes["/other"] = {{"/other/q", 1}};
    // The unmeasured y is left out, and of the two entries for x the first one counts, so 10 stays
    // and 99 is dropped.
    cache.store("/f", {sized("/f/x", 10), sized("/f/y", std::nullopt), sized("/f/x", 99)});
    EXPECT_EQ(cache.sizes["/f"], (std::map<std::string, std::int64_t>{{"/f/x", 10}}));
    // Storing replaces the key's whole map instead of merging into it: x is gone afterwards, so
    // entries deleted from the disk don't linger.
    cache.store("/f", {sized("/f/z", 5)});
    EXPECT_EQ(cache.sizes["/f"], (std::map<std::string, std::int64_t>{{"/f/z", 5}}));
    // Sizes are stored by node id, which for the system node is its name.
    cache.store("", {SpaceMap::systemNode(7)});
    EXPECT_EQ(cache.sizes[""], (std::map<std::string, std::int64_t>{{SpaceMap::systemNodeName(), 7}}));
    EXPECT_EQ(cache.sizes["/other"].size(), 1u);
}

TEST(MapCache, FileLivesInTheUsersCachesFolderUnderTheProgramIdentifier)
{
    FixtureHome home;
    unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(MapCache::file(), home / ".cache/app.sorvane.Sorvane/space-map.json");
    // Asking for the path also creates the folder, so callers can write to it straight away.
    EXPECT_TRUE(fs::is_directory(home / ".cache/app.sorvane.Sorvane"));

    setenv("XDG_CACHE_HOME", (home.root() / "xdg").c_str(), 1);
    EXPECT_EQ(MapCache::file(), home.root() / "xdg/app.sorvane.Sorvane/space-map.json");
    // A relative setting is not a valid place and is ignored.
    setenv("XDG_CACHE_HOME", "relative/cache", 1);
    EXPECT_EQ(MapCache::file(), home / ".cache/app.sorvane.Sorvane/space-map.json");
    unsetenv("XDG_CACHE_HOME");
}

TEST(MapCache, SavesTheExactFormatAtomicallyAndLoadsItBack)
{
    FixtureHome home;
    unsetenv("XDG_CACHE_HOME");
    MapCache cache;
    cache.sizes[""] = {{"/home/u", 1234}, {SpaceMap::systemNodeName(), 9}};
    cache.sizes["/home/u"] = {{"/home/u/a b", 0}, {"/home/u/\xc3\xa9t\xc3\xa9", 5}};
    // A name that is not UTF-8 cannot be written faithfully and is left out, not mangled.
    cache.sizes["/home/u"]["/home/u/bad\xff"] = 77;
    const auto before = std::chrono::system_clock::now();
    cache.save();

    const std::string text = readAll(MapCache::file());
    // The text must be compact, without line breaks or a space after a colon. This works as a
    // check because no key used here contains a colon followed by a space.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(": "), std::string::npos);
    const nlohmann::json json = nlohmann::json::parse(text);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json.size(), 2u);
    // Written in this order, not sorted.
    EXPECT_EQ(text.rfind("{\"sizes\":", 0), 0u);
    EXPECT_EQ(json["sizes"][""]["/home/u"], 1234);
    // Three entries went in; the one with the invalid byte is missing and its neighbours are kept.
    EXPECT_EQ(json["sizes"]["/home/u"].size(), 2u);
    const double savedAt = json["savedAt"].get<double>();
    // The saved date counts seconds from a point 978307200 seconds after the system clock's epoch,
    // so that offset is taken off before comparing. The 5 seconds allowed below cover the time
    // between taking this reading and saving.
    const double expected = std::chrono::duration<double>(before.time_since_epoch()).count() - 978307200.0;
    EXPECT_NEAR(savedAt, expected, 5.0);

    const MapCache loaded = MapCache::load();
    EXPECT_EQ(loaded.sizes.at(""), cache.sizes.at(""));
    EXPECT_EQ(loaded.sizes.at("/home/u").size(), 2u);
    EXPECT_EQ(loaded.sizes.at("/home/u").at("/home/u/\xc3\xa9t\xc3\xa9"), 5);
    // The date passes through a floating-point number of seconds, which can't hold each tick of
    // the clock, so it is compared to a millisecond.
    EXPECT_NEAR(std::chrono::duration<double>(loaded.savedAt - cache.savedAt).count(), 0.0, 0.001);

    // Nothing but the file is left in the folder (no temporary files).
    std::vector<fs::path> files;
    for (const auto &entry : fs::directory_iterator(MapCache::file().parent_path()))
        files.push_back(entry.path());
    EXPECT_EQ(files, std::vector<fs::path>{MapCache::file()});
}

TEST(MapCache, AnythingMalformedStartsAnEmptyCache)
{
    // One bad value rejects the whole document; no part of it is kept. Sizes must be whole numbers
    // that fit a signed 64-bit integer, so 1.5, the string "12" and 18446744073709551615, the
    // largest unsigned value, all fail. Both members are required and must have the right type.
    const std::vector<std::string> bad = {
        "",
        "not json",
        "[]",
        R"({"sizes": {}})",
        R"({"savedAt": 1})",
        R"({"sizes": {}, "savedAt": "yesterday"})",
        R"({"sizes": [], "savedAt": 1})",
        R"({"sizes": {"/f": []}, "savedAt": 1})",
        R"({"sizes": {"/f": {"/f/a": "12"}}, "savedAt": 1})",
        R"({"sizes": {"/f": {"/f/a": 1.5}}, "savedAt": 1})",
        R"({"sizes": {"/f": {"/f/a": 18446744073709551615}}, "savedAt": 1})",
        R"({"sizes": {"/f": {"/f/a": null}}, "savedAt": 1})",
        "{\"sizes\": {}, \"savedAt\": 1",
        // Dates the clock cannot hold.
        R"({"sizes": {}, "savedAt": 1e300})",
        R"({"sizes": {}, "savedAt": -1e300})",
        R"({"sizes": {}, "savedAt": 1e18})",
    };
    for (const std::string &text : bad)
        EXPECT_FALSE(MapCache::decode(text)) << text;

    // What decoding does accept: members in another order, an unknown extra member and a negative
    // size. A date of 0 comes out as 978307200 seconds after the system clock's epoch, the same
    // offset that saving takes off.
    const auto good = MapCache::decode(R"({"extra": true, "savedAt": 0, "sizes": {"/f": {"/f/a": -3, "/f/b": 4}}})");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->sizes.at("/f").at("/f/a"), -3);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(good->savedAt.time_since_epoch()).count(), 978307200);

    FixtureHome home;
    unsetenv("XDG_CACHE_HOME");
    // Writing here relies on MapCache::file having made the folder, as a file stream doesn't
    // create one.
    std::ofstream(MapCache::file()) << R"({"sizes": {"/f": {"/f/a": 1}}, "savedAt": "2020"})";
    const auto before = std::chrono::system_clock::now();
    const MapCache loaded = MapCache::load();
    EXPECT_TRUE(loaded.sizes.empty());
    // An unusable file gives a cache dated at the moment of loading, not one with an old or zero
    // date.
    EXPECT_GE(loaded.savedAt, before);
}

TEST(MapCache, APipeOrDeviceInPlaceOfTheFileStartsAnEmptyCacheWithoutWaiting)
{
    FixtureHome home;
    unsetenv("XDG_CACHE_HOME");
    const fs::path file = MapCache::file();
    // A pipe with no writer would block a plain open for ever; a link to an endless device
    // would be read for ever.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_TRUE(MapCache::load().sizes.empty());
    fs::remove(file);
    fs::create_symlink("/dev/zero", file);
    EXPECT_TRUE(MapCache::load().sizes.empty());
    // The next save replaces the link with a real file.
    MapCache cache;
    cache.sizes[""] = {{"/a", 1}};
    cache.save();
    // Looks at the entry without following links. A save that wrote through the link would leave
    // it in place, and its data would vanish into the device.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(MapCache::load().sizes.at("").at("/a"), 1);
}
