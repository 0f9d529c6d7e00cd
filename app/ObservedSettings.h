#pragma once

#include <QObject>
#include <QString>

// The settings' observable face: `changed(key)` is emitted on the main thread whenever
// Preferences::set stores a value different from the one stored before, whoever wrote it
// (another view, another window, the model). Views read with Preferences::boolean/integer/...
// and write with Preferences::set, and listen here to show a change made elsewhere at once.
class ObservedSettings : public QObject {
    Q_OBJECT
public:
    // Created on first use, on the thread that first asks (the main thread); never destroyed.
    static ObservedSettings &instance();

signals:
    void changed(const QString &key);

private:
    ObservedSettings();
};
