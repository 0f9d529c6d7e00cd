/*
 * Turns a timestamp such as "2024-03-05T10:20:30.25+02:00" into a UTC time point. The helpers read
 * digits and single characters at a shared position that moves on only when they succeed, so the
 * parts must come in order, and the first mismatch gives none. The date and time ranges are
 * checked once the whole text has been read.
 */
#include "platform/Iso8601.h"

namespace {
// Reads exactly `count` digits at `at`, moving past them.
std::optional<int> digits(std::string_view text, std::size_t &at, std::size_t count)
{
    // `at` never passes the end of the text, so this subtraction cannot wrap around.
    if (text.size() - at < count)
        return std::nullopt;
    int value = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const char c = text[at + k];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    at += count;
    return value;
}

bool take(std::string_view text, std::size_t &at, char expected)
{
    if (at >= text.size() || text[at] != expected)
        return false;
    ++at;
    return true;
}
} // namespace

std::optional<std::chrono::system_clock::time_point> parseIso8601(std::string_view text)
{
    using namespace std::chrono;
    std::size_t at = 0;
    const auto year = digits(text, at, 4);
    if (!year || !take(text, at, '-'))
        return std::nullopt;
    const auto month = digits(text, at, 2);
    if (!month || !take(text, at, '-'))
        return std::nullopt;
    const auto day = digits(text, at, 2);
    if (!day || !take(text, at, 'T'))
        return std::nullopt;
    const auto hour = digits(text, at, 2);
    if (!hour || !take(text, at, ':'))
        return std::nullopt;
    const auto minute = digits(text, at, 2);
    if (!minute || !take(text, at, ':'))
        return std::nullopt;
    const auto second = digits(text, at, 2);
    if (!second)
        return std::nullopt;

    nanoseconds fraction{0};
    if (take(text, at, '.')) {
        // The first digit counts 100,000,000 ns and each further one a tenth of that: ".25" gives
        // 200,000,000 + 50,000,000. From the tenth digit on the scale is 0, so more digits are
        // accepted but add nothing.
        std::int64_t scale = 100'000'000;
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            fraction += nanoseconds((text[at] - '0') * scale);
            scale /= 10;
            ++at;
        }
        if (at == start)
            return std::nullopt;
    }

    minutes offset{0};
    // "Z" means UTC and leaves the offset at zero, so the branch has nothing to do.
    if (take(text, at, 'Z')) {
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int sign = text[at] == '-' ? -1 : 1;
        ++at;
        const auto offsetHours = digits(text, at, 2);
        if (!offsetHours)
            return std::nullopt;
        // The result is ignored because the colon is optional: "+0530" and "+05:30" read the same.
        take(text, at, ':');
        const auto offsetMinutes = digits(text, at, 2);
        if (!offsetMinutes || *offsetHours > 23 || *offsetMinutes > 59)
            return std::nullopt;
        // The sign covers hours and minutes together, so "-05:30" is -330 minutes.
        offset = minutes(sign * (*offsetHours * 60 + *offsetMinutes));
    } else {
        return std::nullopt;
    }
    if (at != text.size())
        return std::nullopt;

    const year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                              std::chrono::day(static_cast<unsigned>(*day))};
    // ok() refuses days the month lacks, such as 30 February; a leap second written as 60 is
    // refused too.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    const sys_time<nanoseconds> local = sys_days(date) + hours(*hour) + minutes(*minute) + seconds(*second) + fraction;
    // Local time is ahead of UTC by the offset, so it is subtracted: 10:20 at +02:00 is 08:20 UTC.
    return time_point_cast<system_clock::duration>(local - offset);
}
