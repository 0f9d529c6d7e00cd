#pragma once

#include <chrono>
#include <optional>
#include <string_view>

// Reads an internet date-time (RFC 3339, the common form of ISO 8601): a date, "T", a
// time with optional fractional seconds, and a time zone ("Z" or an offset such as "+02:00"
// or "+0200"). Anything else, or a value out of range, gives none.
std::optional<std::chrono::system_clock::time_point> parseIso8601(std::string_view text);
