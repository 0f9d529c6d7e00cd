/*
 * Words a signed number of seconds as an English phrase, positive for the past and negative for
 * the future. The magnitude picks the largest fitting unit, and division rounds down, so 119
 * seconds ago is "1 minute ago".
 */
#include "platform/RelativeTime.h"

#include <cstdlib>

namespace {

std::string counted(std::int64_t n, const char *unit, bool past)
{
    const std::string amount = std::to_string(n) + " " + unit + (n == 1 ? "" : "s");
    return past ? amount + " ago" : "in " + amount;
}

} // namespace

std::string relativeTimeText(std::int64_t secondsAgo)
{
    const bool past = secondsAgo >= 0;
    // Kept clear of the one value whose magnitude does not fit.
    const std::int64_t s = secondsAgo == INT64_MIN ? INT64_MAX : std::llabs(secondsAgo);
    if (s < 60)
        return "now";
    if (s < 3'600)
        return counted(s / 60, "minute", past);
    if (s < 86'400)
        return counted(s / 3'600, "hour", past);
    const std::int64_t days = s / 86'400;
    if (days == 1)
        return past ? "yesterday" : "tomorrow";
    if (days < 7)
        return counted(days, "day", past);
    // A single unit is named instead of counted: 13 days ago is 13 / 7 = 1, "last week", while 14
    // days gives "2 weeks ago".
    const auto named = [past](std::int64_t n, const char *unit) {
        if (n == 1)
            return std::string(past ? "last " : "next ") + unit;
        return counted(n, unit, past);
    };
    if (days < 30)
        return named(days / 7, "week");
    if (days < 365)
        return named(days / 30, "month");
    return named(days / 365, "year");
}
