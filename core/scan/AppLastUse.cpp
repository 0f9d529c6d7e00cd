#include "core/scan/AppScan.h"

#include "platform/RelativeTime.h"

#include <algorithm>
#include <chrono>

namespace {

// The shared wording; a last use a clock skew puts ahead of now reads as now.
std::string relativeToNow(Date date, Date now)
{
    using namespace std::chrono;
    return relativeTimeText(std::max<std::int64_t>(0, duration_cast<seconds>(now - date).count()));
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
