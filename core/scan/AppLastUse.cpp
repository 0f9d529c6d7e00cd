#include "core/scan/AppScan.h"

#include <algorithm>
#include <chrono>

namespace {

// English relative wording for a past date, words for the nearest days.
std::string relativeToNow(Date date, Date now)
{
    using namespace std::chrono;
    const auto days = duration_cast<hours>(now - date).count() / 24;
    const auto plural = [](long long n, const char *unit) {
        return std::to_string(n) + " " + unit + (n == 1 ? "" : "s") + " ago";
    };
    if (days <= 0)
        return "today";
    if (days == 1)
        return "yesterday";
    if (days < 7)
        return plural(days, "day");
    if (days < 30)
        return plural(days / 7, "week");
    if (days < 365)
        return plural(days / 30, "month");
    return plural(days / 365, "year");
}

} // namespace

bool Scanner::isStaleApp(const std::optional<Date> &lastUsed, Date now, std::int64_t unusedAppDays)
{
    if (!lastUsed)
        return true;
    // Kept within what a nanosecond clock can hold; nobody means more than 270 years.
    const std::int64_t days = std::clamp<std::int64_t>(unusedAppDays, -100'000, 100'000);
    return now - *lastUsed > std::chrono::seconds(days * 86'400);
}

std::string Scanner::lastUseSentence(const std::optional<Date> &lastUsed, Date now)
{
    if (!lastUsed)
        return "No record of it ever being opened.";
    return "Last opened " + relativeToNow(*lastUsed, now) + ".";
}
