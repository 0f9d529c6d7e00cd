#include "ui/logic/settings/UpdateStatusLine.h"

#include "ui/logic/text/RelativeDate.h"

QString updateStatusLine(bool isAvailable, const QDateTime &lastChecked, const QDateTime &now)
{
    if (!isAvailable)
        return QStringLiteral("Updates are available in the installed app.");
    if (!lastChecked.isValid())
        return QStringLiteral("Not checked yet");
    return QStringLiteral("Last checked ") + relativeDate(lastChecked, now);
}
