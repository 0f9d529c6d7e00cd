#pragma once

#include "core/model/Date.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace Scanner {

// A file-system time stamp as a Date. File systems hold dates centuries away (a clock set wrong,
// an odd archive) that Date's nanoseconds cannot; those are pulled in to about 146 years either
// side of 1970, so that reading one never overflows and the difference of any two such dates
// (how old a file is, for one) still fits.
inline Date fileTime(std::int64_t seconds, std::int64_t nanoseconds)
{
    using std::chrono::duration_cast;
    constexpr std::int64_t bound = duration_cast<std::chrono::seconds>(Date::duration::max()).count() / 2 - 1;
    const std::int64_t kept = std::clamp<std::int64_t>(seconds, -bound, bound);
    return Date(duration_cast<Date::duration>(std::chrono::seconds(kept) + std::chrono::nanoseconds(nanoseconds)));
}

} // namespace Scanner
