#pragma once

#include <QString>
#include <QUrl>

// One release offered by the update feed.
struct UpdateItem {
    QString build;          // the build number it carries, compared with ours
    QString displayVersion; // what the user is shown, such as "2.1"
    QString channel;        // empty for the default channel
    QString title;
    QUrl downloadURL; // where the user can fetch it; nothing is downloaded for them
    QUrl releaseNotesURL;
};
