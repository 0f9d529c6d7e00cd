// Folders too long to list while the window waits: listed, measured and cached in the
// background, with the same results as a short folder.
#include "SpaceMapTestSupport.h"
#include "app/AppModel.h"
#include "app/MainThreadQueue.h"
#include "app/SpaceMap.h"
#include "support/FixtureHome.h"
#include "support/LoopWait.h"

#include <QThread>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace fs = std::filesystem;

namespace {
constexpr int bigCount = 2500; // past both the main thread's listing and its cache-table share

fs::path makeBigFolder(const FixtureHome &home, const char *name)
{
    const fs::path folder = home.mkdir(name);
    for (int i = 0; i < bigCount; ++i)
        std::ofstream(folder / ("f" + std::to_string(i))) << std::string(static_cast<std::size_t>(i % 7) * 10, 'x');
    home.mkdir(std::string(name) + "/sub");
    home.writeFile(std::string(name) + "/sub/inner.bin", 3 * 4096);
    return folder;
}

} // namespace

TEST(AppModelMapBigFolder, IsListedAndMeasuredInTheBackgroundAndCachedWhole)
{
    FixtureHome home;
    unsetenv("XDG_CACHE_HOME");
    const fs::path big = makeBigFolder(home, "Big");
    const std::string key = big.native();
    AppModel model;
    GatedWalker gate;
    model.setSizeWalker(gate.walker());

    model.loadMap(big);
    // Not listed on the spot; asking again meanwhile starts nothing more.
    EXPECT_FALSE(model.map().contains(key));
    model.loadMap(big);
    ASSERT_TRUE(LoopWait::until([&] { return model.map().contains(key); }));
    EXPECT_EQ(model.map().at(key).size(), static_cast<std::size_t>(bigCount + 1));
    EXPECT_EQ(model.mapProgress().at(key), (AppModel::MapProgress{0, bigCount + 1}));

    gate.releaseAll();
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, key); }));
    EXPECT_EQ(gate.callCount(), static_cast<std::size_t>(bigCount + 1));
    for (const MapNode &node : model.map().at(key))
        ASSERT_EQ(node.size, statTotal(*node.url)) << node.name;
    // The sub-folder's look-ahead came from the same walk.
    ASSERT_TRUE(model.map().contains((big / "sub").native()));

    // The cache file gets every entry once the background writer has caught up.
    ASSERT_TRUE(LoopWait::until([&] {
        const nlohmann::json cache = readCache();
        return cache.is_object() && cache["sizes"].contains(key) && cache["sizes"][key].size() == bigCount + 1;
    }));
    const nlohmann::json cache = readCache();
    EXPECT_EQ(cache["sizes"][key][(big / "sub").native()], statTotal(big / "sub"));
    EXPECT_EQ(cache["sizes"][(big / "sub").native()][(big / "sub/inner.bin").native()],
              allocatedBytes(big / "sub/inner.bin"));

    // A restart shows the cached sizes of the long listing as soon as it is listed.
    AppModel restarted;
    GatedWalker secondGate;
    restarted.setSizeWalker(secondGate.walker());
    restarted.loadMap(big);
    ASSERT_TRUE(LoopWait::until([&] { return restarted.map().contains(key); }));
    EXPECT_TRUE(restarted.mapUpdating().contains(key));
    for (const MapNode &node : restarted.map().at(key))
        ASSERT_EQ(node.size, statTotal(*node.url)) << node.name;
    secondGate.releaseAll();
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(restarted, key); }));
}

TEST(AppModelMapBigFolder, AListingOvertakenByEmptyingTheMapIsDroppedAndMadeAgain)
{
    FixtureHome home;
    unsetenv("XDG_CACHE_HOME");
    const fs::path big = makeBigFolder(home, "Big");
    const std::string key = big.native();
    AppModel model;
    model.setSizeWalker([](const fs::path &) { return Scanner::SizeBreakdown{1, {}}; });

    model.loadMap(big);
    // A move to the Trash empties the listings and asks for the folder again before the
    // first listing is back: that listing may show what is gone, so a second one is made.
    fs::remove(big / "f0");
    model.setMap({});
    model.loadMap(big);
    ASSERT_TRUE(LoopWait::until([&] { return model.map().contains(key) && measuringEnded(model, key); }));
    const std::vector<MapNode> &nodes = model.map().at(key);
    EXPECT_EQ(nodes.size(), static_cast<std::size_t>(bigCount));
    EXPECT_TRUE(std::none_of(nodes.begin(), nodes.end(), [&](const MapNode &n) { return *n.url == big / "f0"; }));
    EXPECT_TRUE(model.mapUpdating().empty());
}

TEST(AppModelMapBigFolder, CachedSubFoldersPastTheMainThreadsShareAreFilledInLater)
{
    FixtureHome home;
    unsetenv("XDG_CACHE_HOME");
    const fs::path parent = home.mkdir("Parent");
    // Two cached sub-folders: the first alone outgrows what the main thread lists at once.
    const fs::path first = makeBigFolder(home, "Parent/first");
    const fs::path second = home.mkdir("Parent/second");
    home.writeFile("Parent/second/a", 4096);
    {
        std::ofstream out(MapCache::file(), std::ios::binary);
        out << R"({"sizes": {")" << parent.native() << R"(": {")" << first.native() << R"(": 1, ")" << second.native()
            << R"(": 2}, ")" << first.native() << R"(": {")" << (first / "f1").native() << R"(": 11}, ")"
            << second.native() << R"(": {")" << (second / "a").native() << R"(": 22}}, "savedAt": 1})";
    }
    AppModel model;
    GatedWalker gate;
    model.setSizeWalker(gate.walker());

    model.loadMap(parent);
    ASSERT_TRUE(model.map().contains(parent.native()));
    EXPECT_FALSE(model.map().contains(first.native()));
    ASSERT_TRUE(
        LoopWait::until([&] { return model.map().contains(first.native()) && model.map().contains(second.native()); }));
    EXPECT_TRUE(model.mapUpdating().contains(first.native()));
    const auto &firstNodes = model.map().at(first.native());
    const auto f1 =
        std::find_if(firstNodes.begin(), firstNodes.end(), [&](const MapNode &n) { return n.name == "f1"; });
    ASSERT_NE(f1, firstNodes.end());
    EXPECT_EQ(f1->size, 11);
    EXPECT_EQ(model.map().at(second.native()).front().size, 22);
    // Opening a sub-folder filled in from the cache starts nothing of its own.
    model.loadMap(first);
    EXPECT_FALSE(model.mapProgress().contains(first.native()));

    gate.releaseAll();
    ASSERT_TRUE(LoopWait::until([&] { return measuringEnded(model, parent.native()); }));
    EXPECT_TRUE(model.mapUpdating().empty());
    for (const MapNode &node : model.map().at(first.native()))
        ASSERT_EQ(node.size, statTotal(*node.url)) << node.name;
}

TEST(MainThreadQueue, RunsWhatEveryThreadHandsBackInTheOrderItArrived)
{
    QObject receiver;
    MainThreadQueue queue(&receiver);
    constexpr int perThread = 3000;
    std::vector<std::vector<int>> seen(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i)
                queue.post([&seen, t, i] {
                    EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
                    seen[t].push_back(i);
                });
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    ASSERT_TRUE(LoopWait::until([&] {
        return std::all_of(seen.begin(), seen.end(), [](const std::vector<int> &s) { return s.size() == perThread; });
    }));
    for (const std::vector<int> &order : seen) {
        for (int i = 0; i < perThread; ++i)
            ASSERT_EQ(order[static_cast<std::size_t>(i)], i);
    }
}
