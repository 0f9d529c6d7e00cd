#pragma once

#include <QString>

// What the About tab's update panel shows. A found version wins over a running probe, and
// "up to date" is also what shows before any check has ended.
enum class UpdateStatusKind {
    found,
    checking,
    upToDate,
};

UpdateStatusKind chooseUpdateStatus(const QString &availableVersion, bool isProbing);

// "Version 2.1 is available".
QString updateFoundText(const QString &availableVersion);
