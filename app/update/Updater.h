#pragma once

#include "app/update/UpdateCheck.h"
#include "app/update/UpdateError.h"
#include "app/update/UpdateItem.h"

#include <QDateTime>
#include <QObject>
#include <optional>

class UpdaterDelegate;

// How one update cycle ended: the release found, or why none was.
struct UpdateCycleResult {
    std::optional<UpdateItem> update;
    std::optional<UpdateError> error;
};

// The program's update checker, controller and updater in one: it is created idle, checks
// nothing until `start`, and reports through its delegate. Main thread only.
class Updater : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void setDelegate(UpdaterDelegate *delegate) { delegate_ = delegate; }

    // Makes the state below live and the automatic checks run.
    virtual void start() = 0;
    // The check the user asked for. There is no dialog of ours here: the window presents
    // `cycleFinished` for `UpdateCheck::updates`.
    virtual void checkForUpdates() = 0;
    // A silent check for update information; ends with found or not-found, then the cycle end.
    virtual void checkForUpdateInformation() = 0;

    // False while a check cannot start (not started, or one runs).
    virtual bool canCheckForUpdates() const = 0;
    virtual bool sessionInProgress() const = 0;
    // The last check that read the feed; null when there has been none.
    virtual QDateTime lastUpdateCheckDate() const = 0;

    // The user's automatic-check and automatic-download choices, kept in the settings store.
    // Nothing is ever downloaded here; the second choice is only kept for the settings page.
    bool automaticallyChecksForUpdates() const;
    void setAutomaticallyChecksForUpdates(bool on);
    bool automaticallyDownloadsUpdates() const;
    void setAutomaticallyDownloadsUpdates(bool on);

signals:
    void canCheckForUpdatesChanged(bool canCheck);
    void lastUpdateCheckDateChanged(const QDateTime &date);
    void cycleFinished(UpdateCheck check, const UpdateCycleResult &result);

protected:
    UpdaterDelegate *delegate() const { return delegate_; }

private:
    UpdaterDelegate *delegate_ = nullptr;
};
