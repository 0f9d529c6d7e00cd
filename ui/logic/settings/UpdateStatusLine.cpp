#include "ui/logic/settings/UpdateStatusLine.h"

namespace {
QString relativeText(const QDateTime &then, const QDateTime &now)
{
    const qint64 seconds = then.secsTo(now);
    if (seconds < 60)
        return QStringLiteral("now");
    const auto ago = [](qint64 n, const char *unit) {
        return QStringLiteral("%1 %2%3 ago").arg(n).arg(QLatin1String(unit)).arg(n == 1 ? "" : "s");
    };
    if (seconds < 3600)
        return ago(seconds / 60, "minute");
    if (seconds < 86400)
        return ago(seconds / 3600, "hour");
    return ago(seconds / 86400, "day");
}
} // namespace

QString updateStatusLine(bool isAvailable, const QDateTime &lastChecked, const QDateTime &now)
{
    if (!isAvailable)
        return QStringLiteral("Updates are available in the installed app.");
    if (!lastChecked.isValid())
        return QStringLiteral("Not checked yet");
    return QStringLiteral("Last checked ") + relativeText(lastChecked, now);
}
