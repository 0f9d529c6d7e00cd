#include "ui/pages/settings/UpdateSettings.h"

#include "app/ObservedSettings.h"
#include "app/update/UpdateManager.h"
#include "core/model/Preferences.h"
#include "platform/BundleInfo.h"
#include "platform/UpdaterKeys.h"
#include "ui/components/SecondaryButton.h"
#include "ui/components/TextLabel.h"
#include "ui/components/ToggleSwitch.h"
#include "ui/logic/settings/UpdateStatusLine.h"
#include "ui/logic/settings/VersionText.h"
#include "ui/pages/settings/FormGroup.h"
#include "ui/pages/settings/SwitchRow.h"

#include <QDateTime>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The relative "Last checked" text goes stale as time passes; a minute is its finest unit.
constexpr int relativeRefreshMilliseconds = 60'000;
} // namespace

UpdateSettings::UpdateSettings(UpdateManager &updates, FormGroup *group)
    : QObject(group)
    , updates_(updates)
{
    auto *texts = new QWidget;
    auto *stack = new QVBoxLayout(texts);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    auto *name =
        new TextLabel(QStringLiteral("Sorvane ") + versionWithBuildText(BundleInfo::version, BundleInfo::build),
                      Type::font(TextStyle::body, Weight::medium), Tones::primary(), texts);
    name->setObjectName(QStringLiteral("settings.updates.version"));
    stack->addWidget(name);
    statusLine_ = new TextLabel(QString(), Type::font(TextStyle::caption), Tones::secondary(), texts);
    statusLine_->setObjectName(QStringLiteral("settings.updates.status"));
    stack->addWidget(statusLine_);
    checkNow_ = new SecondaryButton(QStringLiteral("Check Now"));
    checkNow_->setObjectName(QStringLiteral("settings.updates.checkNow"));
    connect(checkNow_, &QPushButton::clicked, this, [this] {
        if (updates_.isAvailable())
            emit checkNowRequested();
    });
    group->addRow({texts}, {checkNow_});

    automaticChecks_ = new SwitchRow(QStringLiteral("Check for updates automatically"), QString());
    automaticChecks_->toggleSwitch()->setObjectName(QStringLiteral("settings.updates.automaticChecks"));
    connect(automaticChecks_->toggleSwitch(), &ToggleSwitch::toggled, this, [this](bool on) {
        if (updates_.isAvailable())
            updates_.controller()->setAutomaticallyChecksForUpdates(on);
        refresh();
    });
    group->addRow(automaticChecks_);

    automaticDownloads_ = new SwitchRow(QStringLiteral("Download and install updates in the background"), QString());
    automaticDownloads_->toggleSwitch()->setObjectName(QStringLiteral("settings.updates.automaticDownloads"));
    connect(automaticDownloads_->toggleSwitch(), &ToggleSwitch::toggled, this, [this](bool on) {
        if (updates_.isAvailable())
            updates_.controller()->setAutomaticallyDownloadsUpdates(on);
        refresh();
    });
    group->addRow(automaticDownloads_);

    auto *beta = new SwitchRow(QStringLiteral("Get beta versions early"), QString());
    beta->bindToSetting(Preferences::Key::betaUpdates, QStringLiteral("settings.betaUpdates"));
    group->addRow(beta);

    auto *usage = new SwitchRow(QStringLiteral("Share anonymous usage statistics"),
                                QStringLiteral("Sends counts and sizes only \u2014 e.g. \u201cscan found 99 GB\u201d, "
                                               "\u201cclean freed 12 GB\u201d. Never file names, paths or anything "
                                               "that identifies you. Off by default."));
    usage->bindToSetting(Preferences::Key::shareAnonymousUsage, QStringLiteral("settings.shareAnonymousUsage"));
    group->addRow(usage);

    connect(&updates_, &UpdateManager::canCheckChanged, this, &UpdateSettings::refresh);
    connect(&updates_, &UpdateManager::lastCheckedChanged, this, &UpdateSettings::refresh);
    connect(&ObservedSettings::instance(), &ObservedSettings::changed, this, [this](const QString &key) {
        if (key == QLatin1String(UpdaterKeys::automaticallyChecks) ||
            key == QLatin1String(UpdaterKeys::automaticallyDownloads))
            refresh();
    });
    auto *clock = new QTimer(this);
    clock->setInterval(relativeRefreshMilliseconds);
    connect(clock, &QTimer::timeout, this, &UpdateSettings::refresh);
    clock->start();
    refresh();
}

void UpdateSettings::refresh()
{
    const bool available = updates_.isAvailable();
    statusLine_->setFullText(updateStatusLine(available, updates_.lastChecked(), QDateTime::currentDateTimeUtc()));
    checkNow_->setEnabled(updates_.canCheck());
    const Updater *updater = updates_.controller();
    const bool checks = available && updater->automaticallyChecksForUpdates();
    automaticChecks_->toggleSwitch()->setCheckedSilently(checks);
    automaticChecks_->toggleSwitch()->setEnabled(available);
    automaticDownloads_->toggleSwitch()->setCheckedSilently(available && updater->automaticallyDownloadsUpdates());
    automaticDownloads_->toggleSwitch()->setEnabled(available && updater->automaticallyChecksForUpdates());
}
