#pragma once

#include <QDateTime>
#include <QString>

// The Updates section's status line: "Updates are available in the installed app." for a
// build without update configuration, "Not checked yet" before any check, else "Last
// checked " and how long ago, relative to `now`.
QString updateStatusLine(bool isAvailable, const QDateTime &lastChecked, const QDateTime &now);
