/*
 * Turns the seconds from one moment to another into words, with empty text when either is invalid.
 */
#include "ui/logic/text/RelativeDate.h"

#include "platform/RelativeTime.h"

QString relativeDate(const QDateTime &moment, const QDateTime &now)
{
    if (!moment.isValid() || !now.isValid())
        return {};
    return QString::fromStdString(relativeTimeText(moment.secsTo(now)));
}
