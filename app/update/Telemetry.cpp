/*
 * Builds usage events and posts them without waiting for an answer. The named event functions
 * gather their properties and call send(), which checks the setting, derives the address from the
 * feed's, and builds headers and body on the calling thread. Only the finished request and body
 * cross to the main thread, where post() uses the shared client. send() gives up quietly when the
 * setting is off, no address can be formed or no application object exists.
 */
#include "app/update/Telemetry.h"

#include "app/update/OsVersion.h"
#include "core/model/Preferences.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <algorithm>

namespace {

constexpr int timeoutMs = 10'000;

// The size is passed along because a string_view need not end in a zero byte.
QString qstr(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The one HTTP client of the usage events, living on the main thread and owned by the
// application object, so it goes away with it.
QNetworkAccessManager *sharedClient()
{
    // QPointer turns null when the application object deletes the client, so a later application
    // object gets a new one. Call this on the main thread only: the client must share its parent's
    // thread, and nothing guards the pointer against use from two threads.
    static QPointer<QNetworkAccessManager> client;
    if (!client)
        client = new QNetworkAccessManager(QCoreApplication::instance());
    return client;
}

void post(const QNetworkRequest &request, const QByteArray &body)
{
    QNetworkReply *reply = sharedClient()->post(request, body);
    // Whatever comes back is dropped; the reply only has to go away.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

} // namespace

std::optional<QUrl> Telemetry::endpoint(std::string_view feedURL)
{
    if (feedURL.empty())
        return std::nullopt;
    const QUrl feed(qstr(feedURL), QUrl::StrictMode);
    if (!feed.isValid() || feed.scheme().isEmpty() || feed.host().isEmpty())
        return std::nullopt;
    QUrl url;
    url.setScheme(feed.scheme());
    url.setHost(feed.host());
    // port() is -1 when the feed names none, and setting -1 keeps the port unset.
    url.setPort(feed.port());
    url.setPath(QStringLiteral("/api/events"));
    if (!url.isValid())
        return std::nullopt;
    return url;
}

QString Telemetry::userAgent(const Deployment &deployment)
{
    const OsVersion os = readOsVersion(deployment.osRelease);
    const QString version = deployment.version.empty() ? QStringLiteral("dev") : qstr(deployment.version);
    const QString build = deployment.build.empty() ? QStringLiteral("0") : qstr(deployment.build);
    // One arg() call with all four values fills them in a single pass, so a "%1" inside a value is
    // not replaced again.
    return QStringLiteral("Sorvane/%1 (build %2; %3 %4)")
        .arg(version, build, qstr(os.name), QString::fromStdString(os.full()));
}

QByteArray Telemetry::body(const std::string &event, const Props &props)
{
    QJsonObject properties;
    for (const auto &[name, value] : props) {
        const QString key = QString::fromStdString(name);
        // The cast picks the qint64 overload; where std::int64_t is a different integer type, the
        // call would be ambiguous without it.
        if (const auto *number = std::get_if<std::int64_t>(&value))
            properties.insert(key, static_cast<qint64>(*number));
        else
            properties.insert(key, QString::fromStdString(std::get<std::string>(value)));
    }
    QJsonObject object;
    object.insert(QStringLiteral("event"), QString::fromStdString(event));
    object.insert(QStringLiteral("props"), properties);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QNetworkRequest Telemetry::request(const QUrl &endpoint, const QString &userAgent)
{
    QNetworkRequest request(endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    request.setTransferTimeout(timeoutMs);
    return request;
}

bool Telemetry::send(const std::string &event, const Props &props)
{
    return send(event, props, Deployment{});
}

bool Telemetry::send(const std::string &event, const Props &props, const Deployment &deployment)
{
    // Read first so that nothing is built, and no os-release file read, while sharing is off.
    if (!Preferences::boolean(Preferences::Key::shareAnonymousUsage))
        return false;
    const auto url = endpoint(deployment.feedURL);
    if (!url)
        return false;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    const QNetworkRequest req = request(*url, userAgent(deployment));
    const QByteArray data = body(event, props);
    // Off the main thread the lambda carries its own copies, since send() may have returned before
    // it runs.
    if (QThread::currentThread() == app->thread())
        post(req, data);
    else
        QMetaObject::invokeMethod(
            app, [req, data] { post(req, data); }, Qt::QueuedConnection);
    // Means posted or queued, not delivered: a later network failure is not reported.
    return true;
}

void Telemetry::appLaunched(const Deployment &deployment)
{
    send("app_launched", {}, deployment);
}

void Telemetry::scanCompleted(std::int64_t items, std::int64_t reclaimableBytes, std::int64_t safeBytes,
                              std::int64_t seconds, const Deployment &deployment)
{
    send("scan_completed",
         {{"items", items}, {"reclaimableBytes", reclaimableBytes}, {"safeBytes", safeBytes}, {"seconds", seconds}},
         deployment);
}

void Telemetry::cleanCompleted(std::int64_t items, std::int64_t failures, std::int64_t freedBytes,
                               std::int64_t expectedBytes, const Deployment &deployment)
{
    // A negative freedBytes such as -4096 is sent as 0; the other numbers go out as given.
    send("clean_completed",
         {{"items", items},
          {"failures", failures},
          {"freedBytes", std::max<std::int64_t>(freedBytes, 0)},
          {"expectedBytes", expectedBytes}},
         deployment);
}

void Telemetry::updateInstalled(const std::string &toVersion, const Deployment &deployment)
{
    send("update_installed", {{"toVersion", toVersion}}, deployment);
}
