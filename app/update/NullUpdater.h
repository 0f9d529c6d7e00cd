#pragma once

#include "app/update/Updater.h"

// The updater of a build without a feed address or signing key: it never starts, can never
// check and has never checked.
class NullUpdater : public Updater {
    Q_OBJECT

public:
    using Updater::Updater;

    void start() override {}
    void checkForUpdates() override {}
    void checkForUpdateInformation() override {}
    bool canCheckForUpdates() const override { return false; }
    bool sessionInProgress() const override { return false; }
    QDateTime lastUpdateCheckDate() const override { return {}; }
};
