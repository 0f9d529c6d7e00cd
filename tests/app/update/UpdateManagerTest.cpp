#include "app/update/UpdateManager.h"
#include "LocalHttpServer.h"
#include "app/update/FeedUpdater.h"
#include "app/update/NullUpdater.h"
#include "core/model/Preferences.h"
#include "platform/UpdaterKeys.h"
#include "support/FixtureHome.h"
#include "support/LoopWait.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

QByteArray feed(const QByteArray &items)
{
    return R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:sorvane="https://sorvane.app/xmlns/update"><channel><title>Sorvane</title>)" +
           items + "</channel></rss>";
}

QByteArray item(const QByteArray &build, const QByteArray &version, const QByteArray &channel = {})
{
    QByteArray text = "<item><title>Sorvane " + version + "</title><sorvane:build>" + build +
                      "</sorvane:build><sorvane:version>" + version + "</sorvane:version>";
    if (!channel.isEmpty())
        text += "<sorvane:channel>" + channel + "</sorvane:channel>";
    return text + "</item>";
}

UpdateItem release(const QString &build, const QString &displayVersion)
{
    UpdateItem item;
    item.build = build;
    item.displayVersion = displayVersion;
    return item;
}

using Query = QList<std::pair<QString, QString>>;

Query queryOf(const RecordedRequest &request)
{
    return QUrlQuery(request.url).queryItems();
}

// The ends of the update cycles the updater reported, in order.
struct CycleLog {
    explicit CycleLog(Updater *updater)
    {
        QObject::connect(updater, &Updater::cycleFinished, updater,
                         [this](UpdateCheck check, const UpdateCycleResult &result) {
                             cycles.push_back({check, result});
                         });
    }
    bool waitFor(std::size_t count)
    {
        return LoopWait::until([&] { return cycles.size() >= count; });
    }
    std::vector<std::pair<UpdateCheck, UpdateCycleResult>> cycles;
};

class UpdateManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
        Preferences::registerDefaults();
        home.writeText("os-release", "NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n");
        deployment.feedURL = server.url("/sorvane/updates.xml?arch=amd64").toStdString();
        deployment.publicKey = "public key";
        deployment.version = "1.0";
        deployment.build = "7";
        deployment.osRelease = home / "os-release";
        deployment.packageFileList = home / "dpkg/info/sorvane.list";
        server.respond(200, feed(item("42", "2.1")));
    }
    void TearDown() override { Preferences::setStore(std::make_shared<MemorySettingsStore>()); }

    // A manager whose start-up probe is left out: the tests call `probe` themselves.
    std::unique_ptr<UpdateManager> manager(std::chrono::milliseconds feedTimeout = 30s)
    {
        return std::make_unique<UpdateManager>(deployment, std::make_unique<FeedUpdater>(deployment, feedTimeout),
                                               std::chrono::hours(1));
    }

    static bool installCounted() { return Preferences::d().value(Preferences::Key::installCounted).has_value(); }

    FixtureHome home;
    LocalHttpServer server;
    Deployment deployment;
};

} // namespace

TEST_F(UpdateManagerTest, NothingStartsWithoutFeedAddressOrKey)
{
    const std::pair<std::string, std::string> builds[] = {
        {"", "key"}, {server.url("/feed").toStdString(), ""}, {"", ""}};
    for (const auto &[feedURL, key] : builds) {
        deployment.feedURL = feedURL;
        deployment.publicKey = key;
        UpdateManager updates(deployment, 0ms);
        EXPECT_FALSE(updates.isAvailable());
        ASSERT_NE(updates.controller(), nullptr);
        EXPECT_NE(dynamic_cast<NullUpdater *>(updates.controller()), nullptr);
        LoopWait::pause(100); // past the start-up probe
        updates.probe();
        updates.controller()->checkForUpdates();
        EXPECT_FALSE(updates.canCheck());
        EXPECT_FALSE(updates.isProbing());
        EXPECT_TRUE(updates.lastChecked().isNull());
        EXPECT_TRUE(updates.availableVersion().isNull());
    }
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(Preferences::d().value(UpdaterKeys::lastCheckTime));

    if (BundleInfo::updateFeedURL.empty() || BundleInfo::updatePublicKey.empty()) {
        EXPECT_FALSE(UpdateManager().isAvailable());
    }
}

TEST_F(UpdateManagerTest, ProbesAfterStartAndCountsTheInstallOnce)
{
    UpdateManager updates(deployment, 20ms);
    EXPECT_TRUE(updates.isAvailable());
    EXPECT_TRUE(updates.canCheck());
    EXPECT_FALSE(updates.isProbing());
    QSignalSpy probing(&updates, &UpdateManager::isProbingChanged);
    QSignalSpy checked(&updates, &UpdateManager::lastCheckedChanged);

    ASSERT_TRUE(LoopWait::until([&] { return updates.availableVersion() == "2.1"; }));
    ASSERT_TRUE(LoopWait::until([&] { return !updates.isProbing(); }));
    ASSERT_EQ(probing.size(), 2);
    EXPECT_TRUE(probing[0][0].toBool());
    EXPECT_FALSE(probing[1][0].toBool());
    EXPECT_TRUE(updates.canCheck());
    EXPECT_EQ(checked.size(), 1);
    EXPECT_FALSE(updates.lastChecked().isNull());
    EXPECT_TRUE(Preferences::d().value(UpdaterKeys::lastCheckTime));
    EXPECT_TRUE(Preferences::boolean(Preferences::Key::installCounted));
    EXPECT_FALSE(Preferences::needsWelcome());

    ASSERT_EQ(server.requests().size(), 1);
    const RecordedRequest &first = server.requests().front();
    EXPECT_EQ(first.method, "GET");
    EXPECT_EQ(first.url.path(), "/sorvane/updates.xml");
    EXPECT_EQ(queryOf(first), (Query{{"arch", "amd64"}, {"os", "12.0"}, {"src", "tar"}, {"new", "1"}}));
    EXPECT_EQ(first.headers.value("user-agent"), "Sorvane/1.0 (build 7; Debian GNU/Linux 12.0.0)");

    // Counted: "new" is never sent again. Installed from the package now.
    home.writeText("dpkg/info/sorvane.list", "/usr/bin/sorvane\n");
    updates.probe();
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(queryOf(server.requests()[1]), (Query{{"arch", "amd64"}, {"os", "12.0"}, {"src", "pkg"}}));
    ASSERT_TRUE(LoopWait::until([&] { return !updates.isProbing(); }));
}

TEST_F(UpdateManagerTest, NoUpdateClearsTheVersionAndCountsTheInstall)
{
    auto updates = manager();
    CycleLog log(updates->controller());
    updates->didFindValidUpdate(release("40", "2.0"));
    ASSERT_TRUE(LoopWait::until([&] { return updates->availableVersion() == "2.0"; }));

    server.respond(200, feed(item("5", "0.9") + item("7", "1.0")));
    updates->probe();
    EXPECT_TRUE(updates->isProbing());
    ASSERT_TRUE(log.waitFor(1));
    ASSERT_TRUE(log.cycles[0].second.error);
    EXPECT_EQ(log.cycles[0].second.error->code, 1001);
    ASSERT_TRUE(LoopWait::until([&] { return !updates->isProbing(); }));
    EXPECT_TRUE(updates->availableVersion().isNull());
    EXPECT_TRUE(Preferences::boolean(Preferences::Key::installCounted));
}

TEST_F(UpdateManagerTest, FailedCyclesLeaveTheCountAndTheFoundVersionAlone)
{
    struct Case {
        const char *name;
        int status;
        QByteArray body;
        bool silent;
        std::string address; // empty: the local server; "closed": a port where nothing listens
        int code;
    };
    const Case cases[] = {
        {"server error", 500, "oops", false, {}, 2001},
        // A captive portal's page: the feed was never reached.
        {"not a feed", 200, "<html>Sign in to the network</html>", false, {}, 1000},
        {"time-out", 200, {}, true, {}, 2001},
        {"unreachable", 200, {}, false, "closed", 2001},
        // The build's address is only tested for presence; a bad one fails like the network.
        {"unknown scheme", 200, {}, false, "gopher://127.0.0.1/feed", 2001},
        {"not an address", 200, {}, false, "::not a url::", 2001},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
        Preferences::registerDefaults();
        LocalHttpServer local;
        local.respond(c.status, c.body);
        local.setSilent(c.silent);
        deployment.feedURL = c.address.empty() ? local.url("/feed.xml").toStdString() : c.address;
        if (c.address == "closed")
            deployment.feedURL = "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/feed.xml";
        auto updates = manager(300ms);
        CycleLog log(updates->controller());
        updates->didFindValidUpdate(release("40", "2.0"));

        updates->probe();
        EXPECT_TRUE(updates->isProbing());
        EXPECT_FALSE(updates->canCheck());
        ASSERT_TRUE(log.waitFor(1));
        ASSERT_TRUE(log.cycles[0].second.error);
        EXPECT_EQ(log.cycles[0].second.error->code, c.code);
        EXPECT_EQ(log.cycles[0].first, UpdateCheck::updateInformation);
        ASSERT_TRUE(LoopWait::until([&] { return !updates->isProbing(); }));
        EXPECT_TRUE(updates->canCheck());
        EXPECT_EQ(updates->availableVersion(), "2.0");
        EXPECT_FALSE(installCounted());
        EXPECT_TRUE(updates->lastChecked().isNull());

        // The next check still asks as a new installation.
        if (c.address.empty()) {
            local.setSilent(false);
            local.respond(200, feed(item("42", "2.1")));
            updates->probe();
            ASSERT_TRUE(log.waitFor(2));
            ASSERT_GE(local.requests().size(), 2);
            EXPECT_EQ(QUrlQuery(local.requests().back().url).queryItemValue("new"), "1");
            EXPECT_TRUE(installCounted());
        }
    }
}

TEST_F(UpdateManagerTest, BetaChannelOnlyWithBetaUpdates)
{
    server.respond(200, feed(item("42", "2.1") + item("50", "3.0b1", "beta") + item("60", "4.0a1", "nightly")));
    auto updates = manager();
    CycleLog log(updates->controller());
    EXPECT_TRUE(updates->allowedChannels().empty());

    updates->probe();
    ASSERT_TRUE(log.waitFor(1));
    ASSERT_TRUE(LoopWait::until([&] { return !updates->isProbing(); }));
    EXPECT_EQ(updates->availableVersion(), "2.1");

    Preferences::set(Preferences::Key::betaUpdates, std::string("true")); // as the settings file gives it back
    EXPECT_EQ(updates->allowedChannels(), (std::set<std::string>{"beta"}));
    updates->controller()->checkForUpdates();
    ASSERT_TRUE(log.waitFor(2));
    EXPECT_EQ(log.cycles[1].first, UpdateCheck::updates);
    ASSERT_TRUE(log.cycles[1].second.update);
    EXPECT_EQ(log.cycles[1].second.update->channel, "beta");
    ASSERT_TRUE(LoopWait::until([&] { return updates->availableVersion() == "3.0b1"; }));

    Preferences::set(Preferences::Key::betaUpdates, std::string("maybe"));
    EXPECT_TRUE(updates->allowedChannels().empty());
}

TEST_F(UpdateManagerTest, ProbeWhileACycleRunsDoesNothing)
{
    server.setSilent(true);
    auto updates = manager();
    updates->controller()->checkForUpdates();
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_TRUE(updates->controller()->sessionInProgress());
    EXPECT_FALSE(updates->canCheck());
    updates->probe();
    EXPECT_FALSE(updates->isProbing());
    LoopWait::pause(100);
    EXPECT_EQ(server.requests().size(), 1);
    // Going away with the request still open must not reach the manager.
    updates.reset();
    LoopWait::pause(50);
}

TEST_F(UpdateManagerTest, FoundVersionSurvivesACycleEndAndArrivesFromAnyThread)
{
    auto updates = manager();
    std::thread framework([&] { updates->didFindValidUpdate(release("42", "2.1")); });
    framework.join();
    EXPECT_TRUE(updates->availableVersion().isNull()); // published on the main thread only
    ASSERT_TRUE(LoopWait::until([&] { return updates->availableVersion() == "2.1"; }));

    updates->didFinishUpdateCycle(UpdateCheck::updates, UpdateError{2001, "offline"});
    updates->didFinishUpdateCycle(UpdateCheck::updates, std::nullopt);
    LoopWait::pause(50);
    EXPECT_EQ(updates->availableVersion(), "2.1");
    EXPECT_TRUE(installCounted());
}

TEST_F(UpdateManagerTest, UpdateAboutToInstallIsReportedWhenAllowed)
{
    auto updates = manager();
    updates->willInstallUpdate(release("42", "2.1"));
    Preferences::set(Preferences::Key::shareAnonymousUsage, true);
    updates->willInstallUpdate(release("43", "2.2"));
    ASSERT_TRUE(server.waitForRequests(1));
    LoopWait::pause(200);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().front().method, "POST");
    EXPECT_EQ(server.requests().front().url.path(), "/api/events");
    EXPECT_EQ(server.requests().front().body, R"({"event":"update_installed","props":{"toVersion":"2.2"}})");
}
