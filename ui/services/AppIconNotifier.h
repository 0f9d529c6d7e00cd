#pragma once

#include <QByteArray>
#include <QObject>

// Tells the views that draw application icons that one has been read: AppIconCache reads
// icons on a worker thread and announces each here, on the main thread, once it is stored.
class AppIconNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // `bundle` is the bundle's path as its bytes (file names need not be UTF-8).
    void iconRead(const QByteArray &bundle);
};
