#pragma once

#include <QDBusVariant>
#include <QObject>

// The desktop's light/dark preference from the freedesktop settings portal
// (org.freedesktop.appearance color-scheme), read and watched over D-Bus without blocking.
// Until the portal answers, and when there is none, the preference is light.
class SystemColorScheme : public QObject {
    Q_OBJECT
public:
    static SystemColorScheme &instance();

    // Asks the portal once and watches its changes. Does nothing on a second call.
    static void start();
    static bool prefersDark();

    // For tests: the preference as if the portal had said so (emits changed when it differs).
    static void setPrefersDarkForTesting(bool dark);

signals:
    void changed();

private slots:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    SystemColorScheme() = default;
    void update(unsigned scheme);

    bool dark_ = false;
    bool started_ = false;
};
