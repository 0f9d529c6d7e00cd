#pragma once

#include "app/update/Deployment.h"
#include "app/update/Updater.h"
#include "app/update/UpdaterDelegate.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

// The program's one object over its updater. It starts the updater only when the build
// names a feed address and a signing key, mirrors the updater's state for the window,
// probes silently a few seconds after start, chooses the channels, adds the feed parameters,
// counts the first install and reports an update about to be installed.
//
// Its state is read on the main thread; every change is announced by the matching signal.
// The delegate calls may come on any thread: they change the state through a hop to the
// main thread.
class UpdateManager : public QObject, public UpdaterDelegate {
    Q_OBJECT
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY canCheckChanged)
    Q_PROPERTY(QDateTime lastChecked READ lastChecked NOTIFY lastCheckedChanged)
    Q_PROPERTY(QString availableVersion READ availableVersion NOTIFY availableVersionChanged)
    Q_PROPERTY(bool isProbing READ isProbing NOTIFY isProbingChanged)
    Q_PROPERTY(bool isAvailable READ isAvailable CONSTANT)

public:
    static constexpr std::chrono::milliseconds defaultProbeDelay = std::chrono::seconds(5);

    // The build's own feed address and key.
    explicit UpdateManager(QObject *parent = nullptr);
    // Another deployment (tests, special builds): the feed client when it names a feed
    // address and a key, else the idle updater.
    explicit UpdateManager(const Deployment &deployment, std::chrono::milliseconds probeDelay = defaultProbeDelay,
                           QObject *parent = nullptr);
    // A given updater, started only when the deployment names a feed address and a key.
    UpdateManager(const Deployment &deployment, std::unique_ptr<Updater> updater,
                  std::chrono::milliseconds probeDelay = defaultProbeDelay, QObject *parent = nullptr);
    ~UpdateManager() override;

    // Whether a check can start now ("Check for Updates…" is enabled by it and isAvailable).
    bool canCheck() const { return canCheck_; }
    // The last check that read the feed; null when none.
    QDateTime lastChecked() const { return lastChecked_; }
    // The display version found by the last check; null when it found none.
    QString availableVersion() const { return availableVersion_; }
    // A silent check started by `probe` runs.
    bool isProbing() const { return isProbing_; }
    // The build is configured for updates. Fixed at creation.
    bool isAvailable() const { return isAvailable_; }

    // Through this the window starts the user's check and binds the automatic-check settings.
    Updater *controller() const { return controller_.get(); }

    // A silent check when one is possible now; otherwise nothing.
    void probe();

    // UpdaterDelegate
    std::set<std::string> allowedChannels() override;
    void didFindValidUpdate(const UpdateItem &item) override;
    void didNotFindUpdate() override;
    void didFinishUpdateCycle(UpdateCheck check, const std::optional<UpdateError> &error) override;
    std::vector<FeedParameter> feedParameters(bool sendingSystemProfile) override;
    void willInstallUpdate(const UpdateItem &item) override;

signals:
    void canCheckChanged(bool canCheck);
    void lastCheckedChanged(const QDateTime &lastChecked);
    void availableVersionChanged(const QString &availableVersion);
    void isProbingChanged(bool isProbing);

private:
    void setCanCheck(bool value);
    void setLastChecked(const QDateTime &value);
    void setAvailableVersion(const QString &value);
    void setIsProbing(bool value);
    // Runs `change` on the main thread later; dropped when the manager is gone by then.
    template <typename F>
    void onMainThread(F change);

    Deployment deployment_;
    bool isAvailable_ = false;
    bool canCheck_ = false;
    QDateTime lastChecked_;
    QString availableVersion_;
    bool isProbing_ = false;
    std::unique_ptr<Updater> controller_;
};
