#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Scanner {

// A size a tool printed, such as "1.2GB" or " 3.5 mb ": a decimal number ("." as the separator,
// whatever the locale) at the start, scaled by a decimal unit at the end (TB, GB, MB, KB; anything
// else counts as bytes), cut toward zero. None when no number starts the text, and for a figure
// that does not fit a signed 64-bit byte count.
std::optional<std::int64_t> parseSize(std::string_view text);

} // namespace Scanner
