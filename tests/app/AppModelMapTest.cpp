#include "SpaceMapTestSupport.h"
#include "app/AppModel.h"
#include "app/SpaceMap.h"
#include "platform/Home.h"
#include "support/FixtureHome.h"
#include "support/LoopWait.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryMount.h"

#include <QSignalSpy>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <numeric>

namespace fs = std::filesystem;

namespace {
const MapNode *entry(const AppModel &model, const std::string &key, const fs::path &location)
{
    const auto listing = model.map().find(key);
    if (listing == model.map().end())
        return nullptr;
    for (const MapNode &node : listing->second) {
        if (node.url == location)
            return &node;
    }
    return nullptr;
}

std::optional<std::int64_t> sizeOf(const AppModel &model, const std::string &key, const fs::path &location)
{
    const MapNode *node = entry(model, key, location);
    return node ? node->size : std::nullopt;
}

int systemNodes(const std::vector<MapNode> &nodes)
{
    return static_cast<int>(std::count_if(nodes.begin(), nodes.end(), [](const MapNode &n) { return !n.url; }));
}

void writeCache(const std::string &text)
{
    std::ofstream(MapCache::file(), std::ios::binary) << text;
}

// A fake home whose Projects folder holds three entries of known allocated sizes, and a folder
// that stands for "/" at the top level, with /opt only, so the top level never depends on the
// machine's own folders.
struct MapFixture {
    FixtureHome home;
    fs::path projects;
    fs::path system;

    MapFixture()
    {
        unsetenv("XDG_CACHE_HOME");
        system = home.root() / "system";
        writeFileAt(system / "opt/tool/bin", 4096);
        projects = home.mkdir("Projects");
        home.writeFile("Projects/app/a.bin", 3 * 4096);
        home.writeFile("Projects/app/src/main.c", 10000);
        home.symlink("Projects/app/to-big", home / "Projects");
        home.writeFile("Projects/notes.txt", 5000);
        home.mkdir("Projects/empty");
    }
};

// The real walk for the fixture and a fixed figure for anything outside it, so the top level
// never depends on the machine's own folders.
AppModel::SizeWalker fixtureWalker(const fs::path &root, std::int64_t outside, std::atomic<int> *calls = nullptr)
{
    return [root, outside, calls](const fs::path &location) {
        if (calls)
            ++*calls;
        if (Home::contains(root, location))
            return Scanner::sizeBreakdown(location);
        return Scanner::SizeBreakdown{outside, {}};
    };
}
} // namespace

TEST(AppModelState, StartsEmptyWithoutAnyWork)
{
    MapFixture fixture;
    AppModel model;
    EXPECT_TRUE(model.items().empty());
    EXPECT_TRUE(model.selection().empty());
    EXPECT_TRUE(model.scanning().empty());
    EXPECT_TRUE(model.access().empty());
    EXPECT_TRUE(model.map().empty());
    EXPECT_TRUE(model.mapProgress().empty());
    EXPECT_TRUE(model.mapUpdating().empty());
    EXPECT_FALSE(model.hasScanned());
    EXPECT_FALSE(model.isCleaning());
    EXPECT_FALSE(model.lastResult());
    EXPECT_FALSE(model.macInfo());
    EXPECT_EQ(model.cleanProgress(), CleanProgress{});
    EXPECT_EQ(model.route(), std::optional<Category>(Category::overview));
    EXPECT_EQ(model.disk().total, DiskInfo::current().total);
    EXPECT_FALSE(fs::exists(MapCache::file()));

    QSignalSpy routeSpy(&model, &AppModel::routeChanged);
    QSignalSpy mapSpy(&model, &AppModel::mapChanged);
    model.setRoute(Category::spaceMap);
    model.setRoute(Category::spaceMap);
    EXPECT_EQ(routeSpy.count(), 1);
    model.setMap({});
    EXPECT_EQ(mapSpy.count(), 0);
}

TEST(AppModelMap, TopLevelListsMeasuresAndAddsTheSystemNodeAtTheEnd)
{
    MapFixture fixture;
    AppModel model;
    model.setSystemRoot(fixture.system);
    model.setSizeWalker(fixtureWalker(fixture.home.root(), 4096));
    QSignalSpy progress(&model, &AppModel::mapProgressChanged);
    // Measured before the cache file joins the home folder.
    const std::int64_t homeSize = statTotal(fixture.home.path());

    model.loadMap(std::nullopt);
    ASSERT_TRUE(model.map().contains(""));
    EXPECT_EQ(systemNodes(model.map().at("")), 0);
    EXPECT_TRUE(model.mapUpdating().empty());
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, ""); }));

    const std::vector<MapNode> &top = model.map().at("");
    ASSERT_EQ(systemNodes(top), 1);
    EXPECT_FALSE(top.back().url);
    EXPECT_EQ(top.back().name, SpaceMap::systemNodeName());
    std::int64_t measured = 0;
    for (const MapNode &node : top) {
        if (node.url && !node.blocked) {
            ASSERT_TRUE(node.size) << node.name;
            measured += *node.size;
        }
    }
    EXPECT_EQ(sizeOf(model, "", fixture.home.path()), homeSize);
    EXPECT_EQ(sizeOf(model, "", fixture.system / "opt"), statTotal(fixture.system / "opt"));
    const std::int64_t used = model.disk().total - model.disk().available;
    EXPECT_EQ(top.back().size, std::max<std::int64_t>(0, used - measured));

    // The home folder's own listing came from the same walk.
    const std::string homeKey = fixture.home.path().native();
    ASSERT_TRUE(model.map().contains(homeKey));
    EXPECT_EQ(sizeOf(model, homeKey, fixture.projects), statTotal(fixture.projects));
    EXPECT_TRUE(model.mapUpdating().empty());

    // The cache holds the top level, its system node and the home folder's look-ahead.
    model.flushMapCache();
    const nlohmann::json cache = readCache();
    EXPECT_EQ(cache["sizes"][""][SpaceMap::systemNodeName()], *top.back().size);
    EXPECT_EQ(cache["sizes"][homeKey][fixture.projects.native()], statTotal(fixture.projects));
    EXPECT_GE(progress.count(), 2);
}

TEST(AppModelMap, MeasuredSizesBeyondTheUsedSpaceGiveASystemNodeOfZero)
{
    MapFixture fixture;
    AppModel model;
    model.setSystemRoot(fixture.system);
    model.setSizeWalker([](const fs::path &) { return Scanner::SizeBreakdown{std::int64_t{1} << 60, {}}; });
    model.loadMap(std::nullopt);
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, ""); }));
    EXPECT_EQ(model.map().at("").back().size, std::optional<std::int64_t>(0));
}

TEST(AppModelMap, CachedTopLevelShowsAtOnceAndKeepsOneSystemNode)
{
    MapFixture fixture;
    const std::string home = fixture.home.path().native();
    writeCache(R"({"sizes": {"": {")" + home + R"(": 42, ")" + SpaceMap::systemNodeName() + R"(": 7}}, "savedAt": 1})");
    AppModel model;
    model.setSystemRoot(fixture.system);
    GatedWalker gate;
    model.setSizeWalker(gate.walker());
    const std::int64_t homeSize = statTotal(fixture.home.path());

    model.loadMap(std::nullopt);
    EXPECT_EQ(sizeOf(model, "", fixture.home.path()), 42);
    ASSERT_EQ(systemNodes(model.map().at("")), 1);
    EXPECT_EQ(model.map().at("").back().size, 7);
    EXPECT_TRUE(model.mapUpdating().contains(""));

    gate.releaseAll();
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, ""); }));
    EXPECT_EQ(systemNodes(model.map().at("")), 1);
    EXPECT_EQ(sizeOf(model, "", fixture.home.path()), homeSize);
    EXPECT_FALSE(model.mapUpdating().contains(""));
}

TEST(AppModelMap, FolderOpenedAfterItsParentShowsSizesWithoutAnotherWalk)
{
    MapFixture fixture;
    std::atomic<int> calls = 0;
    AppModel model;
    model.setSizeWalker(fixtureWalker(fixture.home.root(), 0, &calls));
    model.loadMap(fixture.home.path());
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, fixture.home.path().native()); }));
    const int afterParent = calls;

    const std::string key = fixture.projects.native();
    model.loadMap(fixture.projects);
    EXPECT_FALSE(model.mapProgress().contains(key));
    EXPECT_EQ(sizeOf(model, key, fixture.projects / "app"), statTotal(fixture.projects / "app"));
    EXPECT_EQ(sizeOf(model, key, fixture.projects / "notes.txt"), allocatedBytes(fixture.projects / "notes.txt"));
    EXPECT_EQ(sizeOf(model, key, fixture.projects / "empty"), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, afterParent);

    // A listed folder that is not updating is never measured again, however old its sizes.
    model.loadMap(fixture.home.path());
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, afterParent);
}

TEST(AppModelMap, CachedSizesShowFirstAndAreReplacedBySizesThatMatchTheFileSystem)
{
    MapFixture fixture;
    const std::string key = fixture.projects.native();
    const std::string app = (fixture.projects / "app").native();
    writeCache(R"({"sizes": {")" + key + R"(": {")" + app + R"(": 111, ")" + key + R"(/notes.txt": 222}, ")" + app +
               R"(": {")" + app + R"(/a.bin": 5}}, "savedAt": 1})");
    AppModel model;
    GatedWalker gate;
    model.setSizeWalker(gate.walker());

    model.loadMap(fixture.projects);
    EXPECT_EQ(sizeOf(model, key, app), 111);
    EXPECT_EQ(sizeOf(model, key, fixture.projects / "notes.txt"), 222);
    EXPECT_EQ(sizeOf(model, key, fixture.projects / "empty"), std::nullopt);
    EXPECT_TRUE(model.mapUpdating().contains(key));
    // The sub-folder the cache knows is listed from it, and opening it starts nothing.
    EXPECT_EQ(sizeOf(model, app, fixture.projects / "app/a.bin"), 5);
    EXPECT_EQ(sizeOf(model, app, fixture.projects / "app/src"), std::nullopt);
    EXPECT_TRUE(model.mapUpdating().contains(app));
    ASSERT_TRUE(gate.waitForCalls(3));
    model.loadMap(fs::path(app));
    EXPECT_FALSE(model.mapProgress().contains(app));
    EXPECT_EQ(model.mapProgress().at(key), (AppModel::MapProgress{0, 3}));

    gate.releaseAll();
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, key); }));
    EXPECT_EQ(gate.callCount(), 3u);
    EXPECT_TRUE(model.mapUpdating().empty());
    EXPECT_EQ(sizeOf(model, key, app), statTotal(app));
    EXPECT_EQ(sizeOf(model, app, fixture.projects / "app/a.bin"), allocatedBytes(fixture.projects / "app/a.bin"));
    EXPECT_EQ(sizeOf(model, app, fixture.projects / "app/src"), statTotal(fixture.projects / "app/src"));
    // Links are listed by nobody but counted by their own blocks.
    EXPECT_EQ(entry(model, app, fixture.projects / "app/to-big"), nullptr);

    // The file holds what the file system gives: files and links by blocks, folders 0.
    model.flushMapCache();
    const nlohmann::json cache = readCache();
    ASSERT_TRUE(cache.is_object());
    std::map<std::string, std::int64_t> expected;
    for (const auto &child : fs::directory_iterator(fixture.projects))
        expected[child.path().native()] = statTotal(child.path());
    EXPECT_EQ(cache["sizes"][key].get<decltype(expected)>(), expected);
    EXPECT_EQ(cache["sizes"][app][(fixture.projects / "app/src").native()], statTotal(fixture.projects / "app/src"));

    // A restart shows the saved sizes at once, before any walk.
    AppModel restarted;
    GatedWalker secondGate;
    restarted.setSizeWalker(secondGate.walker());
    restarted.loadMap(fixture.projects);
    for (const auto &[id, bytes] : expected)
        EXPECT_EQ(sizeOf(restarted, key, id), bytes) << id;
    EXPECT_TRUE(restarted.mapUpdating().contains(key));
    secondGate.releaseAll();
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(restarted, key); }));
}

TEST(AppModelMap, NamesTheEntriesWhoseSizesChangedSinceTheListingWasMade)
{
    MapFixture fixture;
    const std::string key = fixture.projects.native();
    const fs::path notes = fixture.projects / "notes.txt";
    // notes.txt is cached at its real size: measuring it changes nothing there.
    writeCache(R"({"sizes": {")" + key + R"(": {")" + notes.native() + R"(": )" +
               std::to_string(allocatedBytes(notes)) + R"(}}, "savedAt": 1})");
    AppModel model;
    GatedWalker gate;
    model.setSizeWalker(gate.walker());
    EXPECT_EQ(model.mapSizeLog(key).positions, nullptr);

    model.loadMap(fixture.projects);
    const AppModel::MapSizeLog listed = model.mapSizeLog(key);
    ASSERT_NE(listed.stamp, 0u);
    ASSERT_NE(listed.positions, nullptr);
    EXPECT_TRUE(listed.positions->empty());
    ASSERT_TRUE(gate.waitForCalls(3));
    std::vector<std::uint32_t> expected;
    for (std::size_t ticket = 0; ticket < 3; ++ticket) {
        gate.release(ticket);
        ASSERT_TRUE(LoopWait::until([&] {
            return measuringEnded(model, key) || model.mapProgress().at(key).done == static_cast<int>(ticket) + 1;
        }));
        const std::vector<MapNode> &nodes = model.map().at(key);
        const auto at =
            std::find_if(nodes.begin(), nodes.end(), [&](const MapNode &n) { return n.url == gate.call(ticket); });
        ASSERT_NE(at, nodes.end());
        if (gate.call(ticket) != notes)
            expected.push_back(static_cast<std::uint32_t>(at - nodes.begin()));
        const AppModel::MapSizeLog log = model.mapSizeLog(key);
        EXPECT_EQ(log.stamp, listed.stamp);
        ASSERT_NE(log.positions, nullptr);
        EXPECT_EQ(*log.positions, expected);
    }
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, key); }));

    // A listing made anew (every listing emptied, the folder opened again) starts over.
    model.setMap({});
    EXPECT_EQ(model.mapSizeLog(key).positions, nullptr);
    model.loadMap(fixture.projects);
    const AppModel::MapSizeLog again = model.mapSizeLog(key);
    EXPECT_NE(again.stamp, listed.stamp);
    ASSERT_NE(again.positions, nullptr);
    EXPECT_TRUE(again.positions->empty());
    gate.releaseAll();
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, key); }));
}

TEST(AppModelMap, ACorruptOrMistypedCacheFileStartsEmptyAndStaysUntilTheNextSave)
{
    for (const std::string &text : {std::string("{\"sizes\": {"), std::string(R"({"sizes": {}, "savedAt": "now"})")}) {
        MapFixture fixture;
        writeCache(text);
        AppModel model;
        model.setSizeWalker(fixtureWalker(fixture.home.root(), 0));
        std::ifstream in(MapCache::file());
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), text);
        model.loadMap(fixture.projects);
        EXPECT_TRUE(model.mapUpdating().empty());
        for (const MapNode &node : model.map().at(fixture.projects.native()))
            EXPECT_FALSE(node.size) << node.name;
        ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, fixture.projects.native()); }));
        model.flushMapCache();
        EXPECT_TRUE(readCache()["sizes"].contains(fixture.projects.native()));
    }
}

TEST(AppModelMap, ResultsArrivingInAnyOrderEndInTheSameState)
{
    std::optional<AppModel::MapListings> first;
    std::optional<nlohmann::json> firstCache;
    std::vector<int> order = {0, 1, 2};
    do {
        MapFixture fixture;
        AppModel model;
        GatedWalker gate;
        model.setSizeWalker(gate.walker());
        QSignalSpy progress(&model, &AppModel::mapProgressChanged);
        model.loadMap(fixture.projects);
        ASSERT_TRUE(gate.waitForCalls(3));
        std::vector<fs::path> targets = {fixture.projects / "app", fixture.projects / "notes.txt",
                                         fixture.projects / "empty"};
        int expectedDone = 0;
        for (int index : order) {
            gate.release(gate.ticketOf(targets[index]));
            ++expectedDone;
            ASSERT_TRUE(LoopWait::until([&] {
                return measuringEnded(model, fixture.projects.native()) ||
                       model.mapProgress().at(fixture.projects.native()).done == expectedDone;
            }));
        }
        ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, fixture.projects.native()); }));
        // Keys depend on the fixture's temporary folder; compare with it written as a marker.
        AppModel::MapListings normalised;
        const std::string root = fixture.home.root().native();
        auto normalise = [&](std::string text) {
            for (std::size_t at; (at = text.find(root)) != std::string::npos;)
                text.replace(at, root.size(), "<root>");
            return text;
        };
        for (auto [key, nodes] : model.map()) {
            std::sort(nodes.begin(), nodes.end(), [](const MapNode &a, const MapNode &b) { return a.name < b.name; });
            for (MapNode &node : nodes)
                node.url = normalise(node.url->native());
            normalised[normalise(key)] = nodes;
        }
        model.flushMapCache();
        nlohmann::json cache = nlohmann::json::parse(normalise(readCache()["sizes"].dump()));
        EXPECT_TRUE(model.mapUpdating().empty());
        EXPECT_EQ(progress.count(), 5); // (0,3) (1,3) (2,3) (3,3), then removed
        if (!first) {
            first = normalised;
            firstCache = cache;
        } else {
            EXPECT_EQ(normalised, *first);
            EXPECT_EQ(cache, *firstCache);
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(AppModelMap, TwoOverlappingMeasuringsOfOneFolderKeepTheirOwnProgress)
{
    MapFixture fixture;
    const std::string key = fixture.projects.native();
    writeCache(R"({"sizes": {")" + key + R"(": {")" + key + R"(/notes.txt": 1}}, "savedAt": 1})");
    AppModel model;
    GatedWalker gate;
    model.setSizeWalker(gate.walker());
    std::vector<AppModel::MapProgress> seen;
    QObject::connect(&model, &AppModel::mapProgressChanged, [&] {
        if (model.mapProgress().contains(key))
            seen.push_back(model.mapProgress().at(key));
    });

    model.loadMap(fixture.projects);
    ASSERT_TRUE(gate.waitForCalls(3));
    gate.release(0);
    gate.release(1);
    ASSERT_TRUE(LoopWait::until([&] { return model.mapProgress().at(key).done == 2; }));

    // The Space Map empties its listings (a move to the Trash) and opens the folder again.
    model.setMap({});
    model.loadMap(fixture.projects);
    EXPECT_EQ(model.mapProgress().at(key), (AppModel::MapProgress{0, 3}));
    ASSERT_TRUE(gate.waitForCalls(6));

    // The first measuring ends while the second runs: it neither counts into the second's
    // progress nor ends its updating state.
    gate.release(2);
    ASSERT_TRUE(LoopWait::until([&] { return sizeOf(model, key, gate.call(2)) == statTotal(gate.call(2)); }));
    EXPECT_EQ(model.mapProgress().at(key), (AppModel::MapProgress{0, 3}));
    EXPECT_TRUE(model.mapUpdating().contains(key));

    gate.release(3);
    gate.release(4);
    ASSERT_TRUE(LoopWait::until([&] { return model.mapProgress().at(key).done == 2; }));
    EXPECT_TRUE(model.mapUpdating().contains(key));
    gate.release(5);
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, key); }));
    EXPECT_TRUE(model.mapUpdating().empty());
    for (const AppModel::MapProgress &step : seen)
        EXPECT_LE(step.done, step.total);
    for (const MapNode &node : model.map().at(key))
        EXPECT_EQ(node.size, statTotal(*node.url)) << node.name;
}

TEST(AppModelMap, ASubFolderFromTheCacheThatVanishesLeavesTheUpdatingState)
{
    MapFixture fixture;
    const std::string key = fixture.projects.native();
    const fs::path app = fixture.projects / "app";
    writeCache(R"({"sizes": {")" + key + R"(": {")" + app.native() + R"(": 9}, ")" + app.native() + R"(": {")" +
               app.native() + R"(/a.bin": 5}}, "savedAt": 1})");
    AppModel model;
    GatedWalker gate;
    model.setSizeWalker(gate.walker());
    model.loadMap(fixture.projects);
    ASSERT_TRUE(model.mapUpdating().contains(app.native()));
    ASSERT_TRUE(gate.waitForCalls(3));

    fs::remove_all(app);
    gate.releaseAll();
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, key); }));
    EXPECT_TRUE(model.mapUpdating().empty());
    EXPECT_EQ(sizeOf(model, key, app), 0);
    // Opening it now does not wait for anything: it is simply listed.
    EXPECT_EQ(sizeOf(model, app.native(), app / "a.bin"), 5);
}

TEST(AppModelMap, BlockedAndPrivateEntriesAreNeitherMeasuredNorCountedAndBundlesGetNoLookAhead)
{
    MapFixture fixture;
    const fs::path library = fixture.home.mkdir("Library");
    fixture.home.writeFile("Library/Messages/chat.db", 8192);
    fixture.home.writeFile("Library/Old.PhotosLibrary/image", 8192);
    fixture.home.writeFile("Library/Tool.app/Contents/tool", 8192);
    fixture.home.writeFile("Library/file", 100);
    fixture.home.mkdir("Library/a");
    fixture.home.mkdir("Library/b");
    fixture.home.mkdir("Library/c");
    fixture.home.mkdir("Library/d");
    fixture.home.mkdir("Library/e");
    const bool canBlock = !runningAsRoot();
    if (canBlock)
        chmod(fixture.home.mkdir("Library/Secret").c_str(), 0);

    AppModel model;
    GatedWalker gate;
    gate.throwFor(library / "e");
    model.setSizeWalker(gate.walker());
    std::vector<AppModel::MapProgress> seen;
    const std::string key = library.native();
    QObject::connect(&model, &AppModel::mapProgressChanged, [&] {
        if (model.mapProgress().contains(key))
            seen.push_back(model.mapProgress().at(key));
    });
    model.loadMap(library);
    gate.releaseAll();
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, key); }));

    std::vector<AppModel::MapProgress> expected;
    for (int done = 0; done <= 7; ++done)
        expected.push_back({done, 7});
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(entry(model, key, library / "Messages")->managedBy, std::optional<std::string>("Messages"));
    EXPECT_FALSE(sizeOf(model, key, library / "Messages"));
    EXPECT_FALSE(sizeOf(model, key, library / "Old.PhotosLibrary"));
    if (canBlock) {
        EXPECT_TRUE(entry(model, key, library / "Secret")->blocked);
        EXPECT_FALSE(sizeOf(model, key, library / "Secret"));
    }
    EXPECT_EQ(sizeOf(model, key, library / "Tool.app"), allocatedBytes(library / "Tool.app/Contents/tool"));
    EXPECT_FALSE(model.map().contains((library / "Tool.app").native()));
    EXPECT_FALSE(model.map().contains((library / "file").native()));
    EXPECT_TRUE(model.map().contains((library / "a").native()));
    // A walk that fails still reports back, as nothing.
    EXPECT_EQ(sizeOf(model, key, library / "e"), 0);
}

TEST(AppModelMap, AFileLinkedFromTwoSubFoldersCountsInEachButOnceInTheFolderThatHoldsBoth)
{
    MapFixture fixture;
    // A package in pnpm's store and the same files linked into a project's node_modules.
    const fs::path code = fixture.home.mkdir("Code");
    const auto file = fixture.home.writeFile("Code/store/pkg/index.js", 300'000);
    fixture.home.mkdir("Code/project/node_modules/pkg");
    fs::create_hard_link(file, code / "project/node_modules/pkg/index.js");
    const std::int64_t bytes = allocatedBytes(file);

    AppModel model;
    model.setSizeWalker(fixtureWalker(fixture.home.root(), 0));
    const std::string home = fixture.home.path().native();
    model.loadMap(fixture.home.path());
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, home); }));
    EXPECT_EQ(sizeOf(model, home, code), bytes);
    // The look-ahead of Code, from the same walk, gives each sub-folder its own total...
    EXPECT_EQ(sizeOf(model, code.native(), code / "store"), bytes);
    EXPECT_EQ(sizeOf(model, code.native(), code / "project"), bytes);

    // ...which is what measuring Code's own level gives them.
    AppModel level;
    level.setSizeWalker(fixtureWalker(fixture.home.root(), 0));
    level.loadMap(code);
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(level, code.native()); }));
    EXPECT_EQ(sizeOf(level, code.native(), code / "store"), bytes);
    EXPECT_EQ(sizeOf(level, code.native(), code / "project"), bytes);
}

TEST(AppModelMap, AMountPointInsideAFolderAddsNothingThereAndIsMeasuredWhenOpened)
{
    MapFixture fixture;
    const fs::path disk = fixture.home.mkdir("Projects/disk");
    TemporaryMount mount(disk);
    if (!mount.mounted())
        GTEST_SKIP() << "mounting is not allowed here";
    writeFileAt(disk / "backup/image", 400'000);
    const std::int64_t image = allocatedBytes(disk / "backup/image");
    const std::int64_t projectsOnItsDisk = statTotal(fixture.projects) - image;
    const std::string key = fixture.projects.native();

    {
        AppModel model;
        GatedWalker gate;
        gate.releaseAll();
        model.setSizeWalker(gate.walker());
        // The folder's own level shows the mount point with nothing, without walking it.
        model.loadMap(fixture.projects);
        ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, key); }));
        EXPECT_EQ(sizeOf(model, key, disk), 0);
        EXPECT_EQ(gate.ticketOf(disk), SIZE_MAX);
        // Its parent's walk counts nothing of it either.
        model.loadMap(fixture.home.path());
        ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, fixture.home.path().native()); }));
        EXPECT_EQ(sizeOf(model, fixture.home.path().native(), fixture.projects), projectsOnItsDisk);
        // Opened, it is measured on its own file system.
        model.loadMap(disk);
        ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, disk.native()); }));
        EXPECT_EQ(sizeOf(model, disk.native(), disk / "backup"), image);
        model.flushMapCache();
    }

    // Next time its cached sizes show at once, but its parent's walk gives no fresher ones: it
    // stays marked as updating and is measured again when it is opened.
    AppModel model;
    GatedWalker gate;
    gate.releaseAll();
    model.setSizeWalker(gate.walker());
    model.loadMap(fixture.projects);
    EXPECT_EQ(sizeOf(model, disk.native(), disk / "backup"), image);
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, key); }));
    EXPECT_TRUE(model.mapUpdating().contains(disk.native()));
    EXPECT_FALSE(model.mapUpdating().contains(key));
    model.loadMap(disk);
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, disk.native()); }));
    EXPECT_NE(gate.ticketOf(disk / "backup"), SIZE_MAX);
    EXPECT_FALSE(model.mapUpdating().contains(disk.native()));
}

TEST(AppModelMap, AnEarlierMeasuringThatEndsLastStillSettlesTheSystemNodeAndTheCache)
{
    MapFixture fixture;
    AppModel model;
    model.setSystemRoot(fixture.system);
    GatedWalker gate;
    model.setSizeWalker(gate.walker());
    const fs::path home = fixture.home.path();

    model.loadMap(std::nullopt);
    ASSERT_TRUE(gate.waitForCalls(1));
    const std::size_t targets = std::count_if(model.map().at("").begin(), model.map().at("").end(),
                                              [](const MapNode &n) { return n.url && !n.blocked && !n.managedBy; });
    ASSERT_TRUE(gate.waitForCalls(targets));

    // The listings are emptied (a scan) and the top level is measured again beside the first run,
    // which ends only after the second: its home walk then sees more data.
    model.setMap({});
    model.loadMap(std::nullopt);
    ASSERT_TRUE(gate.waitForCalls(2 * targets));
    for (std::size_t ticket = targets; ticket < 2 * targets; ++ticket)
        gate.release(ticket);
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, ""); }));

    fixture.home.writeFile("Later/more.bin", 64 * 4096);
    for (std::size_t ticket = 0; ticket < targets; ++ticket)
        gate.release(ticket);
    const auto settled = [&] {
        const std::vector<MapNode> &top = model.map().at("");
        std::int64_t measured = 0;
        for (const MapNode &node : top)
            measured += node.url ? node.size.value_or(0) : 0;
        const std::int64_t used = model.disk().total - model.disk().available;
        model.flushMapCache();
        const nlohmann::json cache = readCache();
        return systemNodes(top) == 1 && !top.back().url &&
               top.back().size == std::max<std::int64_t>(0, used - measured) &&
               cache["sizes"][""][home.native()] == sizeOf(model, "", home).value_or(-1) &&
               sizeOf(model, "", home).value_or(0) >= statTotal(home / "Later");
    };
    EXPECT_TRUE(LoopWait::until(settled));
    EXPECT_TRUE(model.mapUpdating().empty());
}

TEST(AppModelMap, AMoveToTheTrashEmptiesEveryListingOnceItIsOverWhetherItWorkedOrNot)
{
    MapFixture fixture;
    unsetenv("XDG_DATA_HOME");
    AppModel model;
    model.setSizeWalker(fixtureWalker(fixture.home.root(), 0));
    const std::string homeKey = fixture.home.path().native();

    struct Case {
        const char *what;
        fs::path location;
    };
    const std::vector<Case> cases{
        {"a folder that moves", fixture.projects / "app"},
        {"an entry that is gone already", fixture.projects / "missing"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        model.loadMap(fixture.home.path());
        ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, homeKey); }));
        ASSERT_TRUE(model.map().contains(fixture.projects.native()));
        QSignalSpy dropped(&model, &AppModel::mapListingsDropped);

        // Nobody but the model waits for the move: the listings go when it is over.
        model.moveMapEntryToTrash(c.location);
        EXPECT_TRUE(model.map().contains(homeKey));
        ASSERT_TRUE(LoopWait::until([&] { return model.map().empty(); }));
        EXPECT_EQ(dropped.count(), 1);
        EXPECT_FALSE(fs::exists(c.location));
    }
    EXPECT_TRUE(fs::exists(fixture.home / ".local/share/Trash/files/app/a.bin"));
}

// A move that fails says why in the cleaner's words, as a failed item of a clean does: no Trash,
// or an entry reached through a link that appeared since it was listed. One that works (or finds
// the entry gone already) clears it, and so does a scan.
TEST(AppModelMap, AMoveToTheTrashThatFailsSaysWhy)
{
    MapFixture fixture;
    const ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    AppModel model;
    model.setSizeWalker(fixtureWalker(fixture.home.root(), 0));
    model.setCategoryScanner([](Category) { return std::vector<CleanupItem>{}; });
    const fs::path outside = fixture.home.root() / "outside";
    writeFileAt(outside / "app/precious", 10);
    using Failure = AppModel::MapTrashFailure;

    struct Case {
        const char *what;
        std::optional<std::string> dataHome;
        std::function<void()> change;
        fs::path location;
        std::optional<Failure> failure;
    };
    const fs::path app = fixture.projects / "app";
    const std::vector<Case> cases{
        {"no Trash", fixture.home.path().native(), [] {}, app,
         Failure{"app", "There is no Trash: XDG_DATA_HOME does not name a folder inside your home folder, so "
                        "nothing was moved."}},
        {"a link on the way", std::nullopt,
         [&] {
             fs::rename(fixture.projects, fixture.home / "Projects-old");
             fs::create_directory_symlink(outside, fixture.projects);
         },
         app, Failure{"app", app.native() + " changed since the scan and was left alone."}},
        {"an entry gone already", std::nullopt, [] {}, fixture.home / "gone", std::nullopt},
        {"an entry that moves", std::nullopt,
         [&] {
             fs::remove(fixture.projects);
             fs::rename(fixture.home / "Projects-old", fixture.projects);
         },
         app, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnvironment data("XDG_DATA_HOME", c.dataHome);
        c.change();
        QSignalSpy dropped(&model, &AppModel::mapListingsDropped);
        model.moveMapEntryToTrash(c.location);
        ASSERT_TRUE(LoopWait::until([&] { return dropped.count() > 0; }));
        EXPECT_EQ(model.mapTrashFailure(), c.failure);
        EXPECT_EQ(fs::exists(c.location), c.failure.has_value());
    }
    EXPECT_TRUE(fs::exists(outside / "app/precious"));

    ScopedEnvironment noTrash("XDG_DATA_HOME", fixture.home.path().native());
    QSignalSpy dropped(&model, &AppModel::mapListingsDropped);
    model.moveMapEntryToTrash(fixture.projects / "notes.txt");
    ASSERT_TRUE(LoopWait::until([&] { return dropped.count() > 0; }));
    ASSERT_TRUE(model.mapTrashFailure());
    model.scan();
    EXPECT_FALSE(model.mapTrashFailure());
}

// The Space Map's move follows no scan: a mount point, or a folder with something mounted inside,
// is said to be what it is, and neither it nor what the mount shows moves.
TEST(AppModelMap, AMoveToTheTrashOfAMountPointOrOfAFolderHoldingOneSaysSo)
{
    MapFixture fixture;
    const ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    AppModel model;
    model.setSizeWalker(fixtureWalker(fixture.home.root(), 0));
    const fs::path disk = fixture.home.mkdir("Disk");
    const fs::path holder = fixture.home.mkdir("Holder/inner");
    const TemporaryMount diskMount(disk);
    if (!diskMount.mounted())
        GTEST_SKIP() << "mounting is refused here";
    const TemporaryMount innerMount(holder);
    ASSERT_TRUE(innerMount.mounted());
    writeFileAt(disk / "on-the-disk", 10);
    writeFileAt(holder / "in-the-mount", 10);

    using Failure = AppModel::MapTrashFailure;
    const std::pair<fs::path, Failure> cases[] = {
        {disk, Failure{"Disk", disk.native() + " is a mount point and was left alone."}},
        {holder.parent_path(), Failure{"Holder", holder.parent_path().native() + " holds a mount point and was left "
                                                                                 "alone."}},
        {disk / "on-the-disk",
         Failure{"on-the-disk", (disk / "on-the-disk").native() + " lies on another file system and was left alone."}},
    };
    for (const auto &[location, failure] : cases) {
        SCOPED_TRACE(location.native());
        QSignalSpy dropped(&model, &AppModel::mapListingsDropped);
        model.moveMapEntryToTrash(location);
        ASSERT_TRUE(LoopWait::until([&] { return dropped.count() > 0; }));
        EXPECT_EQ(model.mapTrashFailure(), failure);
    }
    EXPECT_TRUE(fs::exists(disk / "on-the-disk"));
    EXPECT_TRUE(fs::exists(holder / "in-the-mount"));
    EXPECT_FALSE(fs::exists(fixture.home / ".local/share/Trash/files/Disk"));
    EXPECT_FALSE(fs::exists(fixture.home / ".local/share/Trash/files/Holder"));
}

// A link is never taken, as in a clean; with no scan involved the Space Map says what it is.
TEST(AppModelMap, AMoveToTheTrashOfALinkSaysItIsOne)
{
    MapFixture fixture;
    const ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    AppModel model;
    model.setSizeWalker(fixtureWalker(fixture.home.root(), 0));
    writeFileAt(fixture.home / "Target/kept", 10);
    fixture.home.symlink("Shortcut", fixture.home / "Target");
    const fs::path link = fixture.home / "Shortcut";

    QSignalSpy dropped(&model, &AppModel::mapListingsDropped);
    model.moveMapEntryToTrash(link);
    ASSERT_TRUE(LoopWait::until([&] { return dropped.count() > 0; }));
    EXPECT_EQ(model.mapTrashFailure(),
              (AppModel::MapTrashFailure{"Shortcut", link.native() + " is a symbolic link and was left alone."}));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::exists(fixture.home / "Target/kept"));
}

// A home reached through a link (HOME=/link/to/home) is the home: "Your Home" is measured where
// the link leads, not as the link (which measures 0, leaving its bytes to the system's share),
// and its own listing from the same walk keeps the path it is shown by.
TEST(AppModelMap, AHomeReachedThroughALinkIsMeasuredAsTheHome)
{
    MapFixture fixture;
    const fs::path linkedHome = fixture.home.root() / "link-to-home";
    fs::create_directory_symlink(fixture.home.path(), linkedHome);
    ScopedEnvironment homeVariable("HOME", linkedHome.native());
    AppModel model;
    model.setSystemRoot(fixture.system);
    model.setSizeWalker(fixtureWalker(fixture.home.root(), 4096));
    // Measured before the cache file joins the home folder.
    const std::int64_t homeSize = statTotal(fixture.home.path());
    ASSERT_GT(homeSize, 0);

    model.loadMap(std::nullopt);
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, ""); }));
    EXPECT_EQ(sizeOf(model, "", linkedHome), homeSize);
    const std::vector<MapNode> &top = model.map().at("");
    std::int64_t measured = 0;
    for (const MapNode &node : top)
        measured += node.url ? node.size.value_or(0) : 0;
    const std::int64_t used = model.disk().total - model.disk().available;
    EXPECT_EQ(top.back().size, std::max<std::int64_t>(0, used - measured));
    ASSERT_TRUE(model.map().contains(linkedHome.native()));
    EXPECT_EQ(sizeOf(model, linkedHome.native(), linkedHome / "Projects"), statTotal(fixture.projects));
}

TEST(AppModelMap, AWalkThatBeganBeforeTheListingsWereEmptiedListsNothingWhenItEnds)
{
    MapFixture fixture;
    AppModel model;
    GatedWalker gate;
    model.setSizeWalker(gate.walker());
    const std::string homeKey = fixture.home.path().native();
    model.loadMap(fixture.home.path());
    ASSERT_TRUE(model.map().contains(homeKey));
    // The walk of Projects lists it for the look-ahead; the listings are emptied meanwhile (what
    // a move to the Trash does when it is over), so that listing may show what is gone.
    ASSERT_TRUE(LoopWait::until([&] { return gate.ticketOf(fixture.projects) != SIZE_MAX; }));
    model.setMap({});
    gate.releaseAll();
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, homeKey); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(model.map().contains(fixture.projects.native()));
    EXPECT_FALSE(model.map().contains(homeKey));
}
