/*
 * Runs one feed request at a time and turns its answer into an UpdateCycleResult. check() starts
 * the request and sets reply_, which doubles as the busy flag; finish() clears it, sorts the
 * outcome, then tells the delegate and last the cycleFinished listeners. start() must come first,
 * since canCheckForUpdates() stays false until then. Everything runs in signal handlers on one
 * thread, so reply_ and tooLarge_ need no lock.
 */
#include "app/update/FeedUpdater.h"

#include "app/update/Telemetry.h"
#include "app/update/UpdateFeed.h"
#include "app/update/UpdaterDelegate.h"
#include "core/model/Preferences.h"
#include "platform/UpdaterKeys.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <utility>

namespace {

// A feed is a few kilobytes; anything far beyond that is not ours.
constexpr qint64 maxFeedBytes = 4 * 1024 * 1024;

} // namespace

FeedUpdater::FeedUpdater(const Deployment &deployment, std::chrono::milliseconds timeout, QObject *parent)
    : Updater(parent)
    , deployment_(deployment)
    , feedURL_(QString::fromStdString(deployment.feedURL))
    , timeout_(timeout)
{
    daily_.setInterval(std::chrono::hours(24));
    // The setting is read at each tick, so turning it on or off takes effect without touching the
    // timer. The first tick comes a day after start().
    connect(&daily_, &QTimer::timeout, this, [this] {
        if (automaticallyChecksForUpdates())
            check(UpdateCheck::updatesInBackground);
    });
}

FeedUpdater::~FeedUpdater()
{
    // A reply cut short here must not report to a delegate that may be going away too.
    if (reply_) {
        // abort() emits finished synchronously, so the disconnect has to come before it.
        reply_->disconnect(this);
        reply_->abort();
        delete reply_;
    }
}

void FeedUpdater::start()
{
    if (started_)
        return;
    started_ = true;
    daily_.start();
    emit canCheckForUpdatesChanged(canCheckForUpdates());
}

QDateTime FeedUpdater::lastUpdateCheckDate() const
{
    const auto stored = Preferences::string(UpdaterKeys::lastCheckTime);
    if (!stored)
        return {};
    // Must use the format recordCheck() writes; text that does not parse gives an invalid date,
    // just as when no check is stored.
    return QDateTime::fromString(QString::fromStdString(*stored), Qt::ISODateWithMs);
}

QUrl FeedUpdater::requestURL() const
{
    QUrl url = feedURL_;
    if (!delegate())
        return url;
    // Starts from the address's own query, so "a=1" becomes "a=1&os=12.0&src=pkg".
    QUrlQuery query(url);
    for (const FeedParameter &parameter : delegate()->feedParameters(false))
        query.addQueryItem(QString::fromStdString(parameter.key), QString::fromStdString(parameter.value));
    url.setQuery(query);
    return url;
}

void FeedUpdater::check(UpdateCheck kind)
{
    if (!canCheckForUpdates())
        return;
    QNetworkRequest request(requestURL());
    request.setHeader(QNetworkRequest::UserAgentHeader, Telemetry::userAgent(deployment_));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(static_cast<int>(timeout_.count()));
    // Cleared for the new request, or one oversized feed would make later checks fail too.
    tooLarge_ = false;
    reply_ = network_.get(request);
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        if (received > maxFeedBytes && reply_) {
            // Set before abort(), which runs finish() synchronously and with it the test of this
            // flag.
            tooLarge_ = true;
            reply_->abort();
        }
    });
    connect(reply_, &QNetworkReply::finished, this, [this, kind] { finish(kind); });
    emit canCheckForUpdatesChanged(false);
}

void FeedUpdater::finish(UpdateCheck kind)
{
    // Emptied first so that canCheckForUpdates() is true again when listeners are told below. The
    // reply is deleted later because this runs inside its own signal.
    QNetworkReply *reply = std::exchange(reply_, nullptr);
    if (!reply)
        return;
    reply->deleteLater();

    UpdateCycleResult result;
    // Tested before the network error, because the abort leaves an error on the reply as well.
    if (tooLarge_) {
        result.error = UpdateError{UpdateError::feedUnreadable, QStringLiteral("The update feed is too large.")};
    } else if (reply->error() != QNetworkReply::NoError) {
        result.error = UpdateError{UpdateError::feedUnreachable, reply->errorString()};
    } else {
        const auto items = parseUpdateFeed(reply->readAll());
        if (!items) {
            // Also what a captive portal's page gives: the feed was not reached, so this
            // counts as no check.
            result.error =
                UpdateError{UpdateError::feedUnreadable, QStringLiteral("The update feed could not be read.")};
        } else {
            // Recorded before the items are compared: a readable feed with nothing newer still
            // counts as a check.
            recordCheck();
            const auto channels = delegate() ? delegate()->allowedChannels() : std::set<std::string>{};
            result.update = newestUpdate(*items, channels, QString::fromStdString(deployment_.build));
            if (!result.update)
                result.error = UpdateError{UpdateError::noUpdateFound, QStringLiteral("Sorvane is up to date.")};
        }
    }

    emit canCheckForUpdatesChanged(canCheckForUpdates());
    if (UpdaterDelegate *d = delegate()) {
        if (result.update)
            d->didFindValidUpdate(*result.update);
        else if (result.error && result.error->code == UpdateError::noUpdateFound)
            d->didNotFindUpdate();
        d->didFinishUpdateCycle(kind, result.error);
    }
    emit cycleFinished(kind, result);
}

void FeedUpdater::recordCheck()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    Preferences::set(UpdaterKeys::lastCheckTime, now.toString(Qt::ISODateWithMs).toStdString());
    emit lastUpdateCheckDateChanged(now);
}
