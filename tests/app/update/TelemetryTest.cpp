#include "app/update/Telemetry.h"
#include "LocalHttpServer.h"
#include "core/model/Preferences.h"
#include "support/FixtureHome.h"
#include "support/LoopWait.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTest>
#include <gtest/gtest.h>
#include <thread>

namespace {

class TelemetryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
        Preferences::registerDefaults();
        home.writeText("os-release", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
                                     "NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\nID=debian\n");
        deployment.feedURL = server.url("/feed/updates.xml?channel=x#top").toStdString();
        deployment.publicKey = "key";
        deployment.version = "1.2.3";
        deployment.build = "45";
        deployment.osRelease = home / "os-release";
    }
    void TearDown() override
    {
        // Let every request end, so that none is cut off at exit.
        EXPECT_TRUE(LoopWait::until([] { return liveReplies() == 0; }));
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
    }

    static qsizetype liveReplies() { return qApp->findChildren<QNetworkReply *>().size(); }

    FixtureHome home;
    LocalHttpServer server;
    Deployment deployment;
};

} // namespace

TEST(TelemetryEndpoint, KeepsOnlySchemeHostAndExplicitPort)
{
    const std::pair<std::string, std::string> cases[] = {
        {"https://updates.example.org/sorvane/updates.xml?x=1#f", "https://updates.example.org/api/events"},
        {"http://user:secret@127.0.0.1:8080/feed", "http://127.0.0.1:8080/api/events"},
        {"https://updates.example.org:443/feed", "https://updates.example.org:443/api/events"},
        {"http://[::1]:9000/feed.xml", "http://[::1]:9000/api/events"},
        {"", ""},
        {"/just/a/path", ""},
        {"updates.example.org/feed.xml", ""},
        {"file:///etc/feed.xml", ""},
        {"http://", ""},
        {"http://exa mple.org/feed", ""},
    };
    for (const auto &[feed, expected] : cases) {
        const auto url = Telemetry::endpoint(feed);
        EXPECT_EQ(url ? url->toString().toStdString() : std::string(), expected) << feed;
    }
}

TEST_F(TelemetryTest, UserAgentNamesProgramBuildAndSystem)
{
    EXPECT_EQ(Telemetry::userAgent(deployment), "Sorvane/1.2.3 (build 45; Debian GNU/Linux 12.0.0)");

    deployment.version.clear();
    deployment.build.clear();
    home.writeText("os-release", "NAME=Ubuntu\nVERSION_ID=22.04.3\n");
    EXPECT_EQ(Telemetry::userAgent(deployment), "Sorvane/dev (build 0; Ubuntu 22.4.3)");

    deployment.osRelease = home / "missing";
    EXPECT_EQ(Telemetry::userAgent(deployment), "Sorvane/dev (build 0; Linux 0.0.0)");
}

TEST(TelemetryBody, IsCompactJsonWithEventAndProps)
{
    EXPECT_EQ(Telemetry::body("app_launched", {}), R"({"event":"app_launched","props":{}})");
    const QByteArray body = Telemetry::body(
        "clean_completed", {{"items", std::int64_t{3}}, {"freedBytes", std::int64_t{5'000'000'000'123}}});
    EXPECT_EQ(body, R"({"event":"clean_completed","props":{"freedBytes":5000000000123,"items":3}})");
    EXPECT_EQ(Telemetry::body("update_installed", {{"toVersion", std::string("2.1 \"beta\"")}}),
              R"({"event":"update_installed","props":{"toVersion":"2.1 \"beta\""}})");
}

TEST_F(TelemetryTest, PostsTheEventToTheFeedServer)
{
    Preferences::set(Preferences::Key::shareAnonymousUsage, true);
    server.respond(500, "ignored");
    EXPECT_TRUE(Telemetry::send("scan_completed",
                                {{"items", std::int64_t{12}},
                                 {"reclaimableBytes", std::int64_t{4'000'000}},
                                 {"safeBytes", std::int64_t{1'000}},
                                 {"seconds", std::int64_t{7}}},
                                deployment));
    ASSERT_TRUE(server.waitForRequests(1));
    const RecordedRequest &request = server.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url.path(), "/api/events");
    EXPECT_FALSE(request.url.hasQuery());
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    EXPECT_EQ(request.headers.value("user-agent"), "Sorvane/1.2.3 (build 45; Debian GNU/Linux 12.0.0)");
    EXPECT_FALSE(request.body.contains(' '));
    EXPECT_FALSE(request.body.contains('\n'));
    const QJsonObject json = QJsonDocument::fromJson(request.body).object();
    EXPECT_EQ(json.keys(), (QStringList{"event", "props"}));
    EXPECT_EQ(json["event"].toString(), "scan_completed");
    const QJsonObject props = json["props"].toObject();
    EXPECT_EQ(props.size(), 4);
    EXPECT_EQ(props["items"].toInteger(), 12);
    EXPECT_EQ(props["reclaimableBytes"].toInteger(), 4'000'000);
    EXPECT_EQ(props["safeBytes"].toInteger(), 1'000);
    EXPECT_EQ(props["seconds"].toInteger(), 7);

    // The answer (an error status here) is dropped and the reply released.
    EXPECT_TRUE(LoopWait::until([] { return liveReplies() == 0; }));
}

TEST_F(TelemetryTest, SendsNothingWithoutConsentOrFeedAddress)
{
    // The default is off.
    EXPECT_FALSE(Telemetry::send("app_launched", {}, deployment));
    Preferences::set(Preferences::Key::shareAnonymousUsage, false);
    EXPECT_FALSE(Telemetry::send("app_launched", {}, deployment));

    Preferences::set(Preferences::Key::shareAnonymousUsage, true);
    Deployment noFeed = deployment;
    noFeed.feedURL.clear();
    EXPECT_FALSE(Telemetry::send("app_launched", {}, noFeed));
    noFeed.feedURL = "/api/feed.xml";
    EXPECT_FALSE(Telemetry::send("app_launched", {}, noFeed));

    // One allowed event behind them: it must be the only one the server ever sees.
    EXPECT_TRUE(Telemetry::send("marker", {}, deployment));
    ASSERT_TRUE(server.waitForRequests(1));
    LoopWait::pause(200);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(server.requests().front().body)["event"].toString(), "marker");
}

TEST_F(TelemetryTest, TypedEventsCarryTheirProperties)
{
    Preferences::set(Preferences::Key::shareAnonymousUsage, true);
    Telemetry::appLaunched(deployment);
    ASSERT_TRUE(server.waitForRequests(1));
    Telemetry::scanCompleted(12, 4'000'000, 1'000, 7, deployment);
    ASSERT_TRUE(server.waitForRequests(2));
    Telemetry::cleanCompleted(3, 1, -5, 9'000, deployment);
    ASSERT_TRUE(server.waitForRequests(3));
    Telemetry::updateInstalled("2.1", deployment);
    ASSERT_TRUE(server.waitForRequests(4));

    QStringList bodies;
    for (const RecordedRequest &request : server.requests())
        bodies << QString::fromUtf8(request.body);
    EXPECT_EQ(
        bodies,
        (QStringList{
            R"({"event":"app_launched","props":{}})",
            R"({"event":"scan_completed","props":{"items":12,"reclaimableBytes":4000000,"safeBytes":1000,"seconds":7}})",
            // A loss of free space is reported as nothing freed.
            R"({"event":"clean_completed","props":{"expectedBytes":9000,"failures":1,"freedBytes":0,"items":3}})",
            R"({"event":"update_installed","props":{"toVersion":"2.1"}})",
        }));
}

TEST_F(TelemetryTest, SilentOrUnreachableServerLeavesNothingBehind)
{
    Preferences::set(Preferences::Key::shareAnonymousUsage, true);
    EXPECT_EQ(Telemetry::request(QUrl("http://127.0.0.1/api/events"), "ua").transferTimeout(), 10000);

    // A server that never answers: the call returns at once, the request times out after
    // 10 seconds and its reply is released; it is not sent again.
    server.setSilent(true);
    EXPECT_TRUE(Telemetry::send("app_launched", {}, deployment));
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(liveReplies(), 1);
    EXPECT_TRUE(LoopWait::until([] { return liveReplies() == 0; }));
    LoopWait::pause(200);
    EXPECT_EQ(server.requests().size(), 1);

    Deployment unreachable = deployment;
    unreachable.feedURL = "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/feed.xml";
    EXPECT_TRUE(Telemetry::send("app_launched", {}, unreachable));
    EXPECT_TRUE(LoopWait::until([] { return liveReplies() == 0; }));
}

TEST_F(TelemetryTest, SendFromAnotherThreadStartsOnTheMainThread)
{
    Preferences::set(Preferences::Key::shareAnonymousUsage, true);
    bool handed = false;
    std::thread worker([&] {
        handed = Telemetry::send("update_installed", {{"toVersion", std::string("3")}}, deployment);
    });
    worker.join();
    EXPECT_TRUE(handed);
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.requests().front().url.path(), "/api/events");
}
