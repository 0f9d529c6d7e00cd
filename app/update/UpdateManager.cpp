/*
 * Connects the updater to the program: it answers the updater's questions as its delegate and
 * mirrors the results into values that announce their changes. The constructor sets the delegate,
 * starts the updater and schedules one silent probe. Delegate callbacks post their changes to the
 * manager's thread through onMainThread(), and the setters emit only on a real change. Without a
 * feed address and key nothing is started and the values keep their defaults.
 */
#include "app/update/UpdateManager.h"

#include "app/update/FeedParameters.h"
#include "app/update/FeedUpdater.h"
#include "app/update/NullUpdater.h"
#include "app/update/OsVersion.h"
#include "app/update/Telemetry.h"
#include "core/model/Preferences.h"
#include "platform/UpdaterKeys.h"

#include <QTimer>
#include <filesystem>

namespace {

std::unique_ptr<Updater> makeUpdater(const Deployment &deployment)
{
    if (deployment.updatesConfigured())
        return std::make_unique<FeedUpdater>(deployment);
    return std::make_unique<NullUpdater>();
}

} // namespace

UpdateManager::UpdateManager(QObject *parent)
    : UpdateManager(Deployment{}, defaultProbeDelay, parent)
{
}

UpdateManager::UpdateManager(const Deployment &deployment, std::chrono::milliseconds probeDelay, QObject *parent)
    : UpdateManager(deployment, makeUpdater(deployment), probeDelay, parent)
{
}

UpdateManager::UpdateManager(const Deployment &deployment, std::unique_ptr<Updater> updater,
                             std::chrono::milliseconds probeDelay, QObject *parent)
    : QObject(parent)
    , deployment_(deployment)
    , isAvailable_(deployment.updatesConfigured())
    , controller_(std::move(updater))
{
    // Set before start() so that no request can go out without the delegate's parameters and
    // channels.
    controller_->setDelegate(this);
    if (!isAvailable_)
        return;
    controller_->start();
    // Whatever start() emitted came before the connections below exist, so the current values are
    // read here.
    setCanCheck(controller_->canCheckForUpdates());
    setLastChecked(controller_->lastUpdateCheckDate());
    connect(controller_.get(), &Updater::canCheckForUpdatesChanged, this, &UpdateManager::setCanCheck);
    connect(controller_.get(), &Updater::lastUpdateCheckDateChanged, this, &UpdateManager::setLastChecked);
    QTimer::singleShot(probeDelay, this, &UpdateManager::probe);
}

UpdateManager::~UpdateManager()
{
    // The updater goes first, while the delegate it may still call is whole.
    controller_.reset();
}

void UpdateManager::probe()
{
    // A check that FeedUpdater refuses ends without a callback, which would leave isProbing_ set;
    // hence the test first.
    if (isAvailable_ && controller_->canCheckForUpdates() && !controller_->sessionInProgress()) {
        setIsProbing(true);
        controller_->checkForUpdateInformation();
    }
}

std::set<std::string> UpdateManager::allowedChannels()
{
    if (Preferences::boolean(Preferences::Key::betaUpdates))
        return {"beta"};
    return {};
}

void UpdateManager::didFindValidUpdate(const UpdateItem &item)
{
    // Copied because the lambda runs later, when item may be gone.
    const QString version = item.displayVersion;
    onMainThread([this, version] {
        setAvailableVersion(version);
        setIsProbing(false);
    });
}

void UpdateManager::didNotFindUpdate()
{
    onMainThread([this] {
        setAvailableVersion(QString());
        setIsProbing(false);
    });
}

void UpdateManager::didFinishUpdateCycle(UpdateCheck, const std::optional<UpdateError> &error)
{
    // Both outcomes mean the feed was read, so the install counts as seen and "new" is left out of
    // later requests. After another error the flag stays as it was.
    if (!error || error->code == UpdateError::noUpdateFound)
        Preferences::set(Preferences::Key::installCounted, true);
    onMainThread([this] { setIsProbing(false); });
}

std::vector<FeedParameter> UpdateManager::feedParameters(bool)
{
    std::error_code ec;
    // With ec passed, an error while looking does not throw and counts as not installed from the
    // package.
    const bool fromPackage = std::filesystem::exists(deployment_.packageFileList, ec);
    const bool checkedBefore = Preferences::d().value(UpdaterKeys::lastCheckTime).has_value();
    return ::feedParameters(readOsVersion(deployment_.osRelease), fromPackage, checkedBefore,
                            Preferences::boolean(Preferences::Key::installCounted));
}

void UpdateManager::willInstallUpdate(const UpdateItem &item)
{
    Telemetry::updateInstalled(item.displayVersion.toStdString(), deployment_);
}

template <typename F>
void UpdateManager::onMainThread(F change)
{
    // Queued even when already on that thread, so changes apply in call order after the callback
    // returns, and are dropped if the manager is gone.
    QMetaObject::invokeMethod(this, std::move(change), Qt::QueuedConnection);
}

void UpdateManager::setCanCheck(bool value)
{
    if (canCheck_ == value)
        return;
    canCheck_ = value;
    emit canCheckChanged(value);
}

void UpdateManager::setLastChecked(const QDateTime &value)
{
    if (lastChecked_ == value)
        return;
    lastChecked_ = value;
    emit lastCheckedChanged(value);
}

void UpdateManager::setAvailableVersion(const QString &value)
{
    // QString treats null and empty as equal, so isNull() is compared too; null is what
    // didNotFindUpdate() sets.
    if (availableVersion_ == value && availableVersion_.isNull() == value.isNull())
        return;
    availableVersion_ = value;
    emit availableVersionChanged(value);
}

void UpdateManager::setIsProbing(bool value)
{
    if (isProbing_ == value)
        return;
    isProbing_ = value;
    emit isProbingChanged(value);
}
