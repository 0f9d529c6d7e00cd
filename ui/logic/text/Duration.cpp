/*
 * Splits a number of seconds into a large and a small unit by flooring, so a started unit is
 * dropped and never rounded up.
 */
#include "ui/logic/text/Duration.h"

#include <QStringList>
#include <cmath>

QString abbreviatedDuration(double seconds, DurationUnits units)
{
    // A clock that reads negative, or absurdly far, has nothing sensible to say.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 1e15)
        return {};
    const bool days = units == DurationUnits::daysHours;
    const double largeUnit = days ? 86'400 : 3'600;
    const double smallUnit = days ? 3'600 : 60;
    const auto large = static_cast<long long>(std::floor(seconds / largeUnit));
    const auto small = static_cast<long long>(std::floor((seconds - double(large) * largeUnit) / smallUnit));
    QStringList parts;
    if (large > 0)
        parts << QString::number(large) + (days ? "d" : "h");
    // A zero small unit is kept only when the large one is zero too, so accepted input always
    // yields text: 30 seconds give "0m", 7,200 give "2h".
    if (small > 0 || large == 0)
        parts << QString::number(small) + (days ? "h" : "m");
    return parts.join(QLatin1Char(' '));
}

QString uptimeDuration(double seconds)
{
    // Exactly one day still reads "24h", as the comparison is strict.
    return abbreviatedDuration(seconds, seconds > 86'400 ? DurationUnits::daysHours : DurationUnits::hoursMinutes);
}
