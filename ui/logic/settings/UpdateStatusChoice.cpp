#include "ui/logic/settings/UpdateStatusChoice.h"

UpdateStatusKind chooseUpdateStatus(const QString &availableVersion, bool isProbing)
{
    if (!availableVersion.isEmpty())
        return UpdateStatusKind::found;
    if (isProbing)
        return UpdateStatusKind::checking;
    return UpdateStatusKind::upToDate;
}

QString updateFoundText(const QString &availableVersion)
{
    return QStringLiteral("Version %1 is available").arg(availableVersion);
}
