#include "ui/style/SystemColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariant>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// The portal wraps the value in one or two variants depending on its version.
unsigned schemeFrom(QVariant value)
{
    for (int depth = 0;
         depth < 3 && value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const unsigned scheme = value.toUInt(&ok);
    return ok ? scheme : 0;
}

} // namespace

SystemColorScheme &SystemColorScheme::instance()
{
    // Lives until the process ends; never destroyed, so no exit-order questions.
    static SystemColorScheme *scheme = new SystemColorScheme;
    return *scheme;
}

void SystemColorScheme::start()
{
    SystemColorScheme &self = instance();
    if (self.started_)
        return;
    self.started_ = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), &self,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read =
        QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    read << appearanceGroup << colorSchemeKey;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), &self);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &self, [&self](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusMessage reply = call->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            self.update(schemeFrom(reply.arguments().constFirst()));
    });
}

bool SystemColorScheme::prefersDark()
{
    return instance().dark_;
}

void SystemColorScheme::setPrefersDarkForTesting(bool dark)
{
    instance().update(dark ? 1 : 2);
}

void SystemColorScheme::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group == appearanceGroup && key == colorSchemeKey)
        update(schemeFrom(value.variant()));
}

void SystemColorScheme::update(unsigned scheme)
{
    // 1 asks for dark; 0 (no preference) and 2 (light) are light.
    const bool dark = scheme == 1;
    if (dark == dark_)
        return;
    dark_ = dark;
    emit changed();
}
