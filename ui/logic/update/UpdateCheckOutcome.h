#pragma once

#include "app/update/Updater.h"

#include <QString>
#include <QUrl>
#include <string_view>

// What the user is told when a check they asked for ends: the release found (with the page
// to fetch it from), that this is the newest version, or why the check failed.
struct UpdateCheckOutcome {
    enum class Kind {
        found,
        upToDate,
        failed,
    };
    Kind kind = Kind::failed;
    QString title;
    QString message;
    // Only for a found release: its page from the feed, else the package itself; empty when
    // the feed names neither as a web address.
    QUrl page;
};

UpdateCheckOutcome describeUpdateCheck(const UpdateCycleResult &result, std::string_view runningVersion);
