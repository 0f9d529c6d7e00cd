#pragma once

#include <cstdint>
#include <string>

// English wording of how far a moment lies from now, with words for the nearest days:
// "now", "5 minutes ago", "3 hours ago", "yesterday", "4 days ago", "last week", "2 weeks ago",
// "last month", "3 months ago", "last year", "2 years ago", and the same ahead ("in 5 minutes",
// "tomorrow", "next week"). `secondsAgo` is negative for a moment ahead.
std::string relativeTimeText(std::int64_t secondsAgo);
