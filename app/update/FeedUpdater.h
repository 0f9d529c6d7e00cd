#pragma once

#include "app/update/Deployment.h"
#include "app/update/Updater.h"

#include <QNetworkAccessManager>
#include <QTimer>
#include <QUrl>
#include <chrono>

class QNetworkReply;

// Checks the update feed (see UpdateFeed.h) over HTTP: one GET with the delegate's feed
// parameters, then the newest release of an allowed channel is reported when it is newer
// than this build. It downloads and installs nothing. Main thread only.
class FeedUpdater : public Updater {
    Q_OBJECT

public:
    explicit FeedUpdater(const Deployment &deployment, std::chrono::milliseconds timeout = std::chrono::seconds(30),
                         QObject *parent = nullptr);
    ~FeedUpdater() override;

    void start() override;
    void checkForUpdates() override { check(UpdateCheck::updates); }
    void checkForUpdateInformation() override { check(UpdateCheck::updateInformation); }
    bool canCheckForUpdates() const override { return started_ && !reply_; }
    bool sessionInProgress() const override { return reply_ != nullptr; }
    // The last check that read the feed, stored under UpdaterKeys::lastCheckTime.
    QDateTime lastUpdateCheckDate() const override;

    // The feed address with the delegate's parameters added to its own query.
    QUrl requestURL() const;

private:
    void check(UpdateCheck kind);
    void finish(UpdateCheck kind);
    void recordCheck();

    Deployment deployment_;
    QUrl feedURL_;
    std::chrono::milliseconds timeout_;
    QNetworkAccessManager network_;
    QNetworkReply *reply_ = nullptr;
    bool tooLarge_ = false;
    bool started_ = false;
    QTimer daily_;
};
