#include "app/ObservedSettings.h"

#include "core/model/Preferences.h"

#include <QMetaObject>
#include <QThread>

ObservedSettings &ObservedSettings::instance()
{
    static ObservedSettings *settings = new ObservedSettings;
    return *settings;
}

ObservedSettings::ObservedSettings()
{
    Preferences::setObserver([this](std::string_view key) {
        const QString name = QString::fromUtf8(key.data(), qsizetype(key.size()));
        // A write from a worker thread is announced on the main thread, where views live.
        if (QThread::currentThread() == thread())
            emit changed(name);
        else
            QMetaObject::invokeMethod(
                this, [this, name] { emit changed(name); }, Qt::QueuedConnection);
    });
}
