#pragma once

#include "app/update/Updater.h"

// An updater for window tests: ready to check, never on the network. It counts the checks
// asked of it; a test ends a user check with finishUserCheck().
class FakeUpdater : public Updater {
public:
    void start() override {}
    void checkForUpdates() override
    {
        ++userChecks;
        running = true;
        emit canCheckForUpdatesChanged(false);
    }
    void checkForUpdateInformation() override { ++silentChecks; }
    bool canCheckForUpdates() const override { return !running; }
    bool sessionInProgress() const override { return running; }
    QDateTime lastUpdateCheckDate() const override { return {}; }

    // Ends the user's check as the feed client would: the cycle's end, then ready again.
    void finishUserCheck(const UpdateCycleResult &result)
    {
        running = false;
        emit canCheckForUpdatesChanged(true);
        emit cycleFinished(UpdateCheck::updates, result);
    }

    int userChecks = 0;
    int silentChecks = 0;
    bool running = false;
};
