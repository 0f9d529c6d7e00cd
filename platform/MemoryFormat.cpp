/*
 * Turns a byte count into short text: the sign is split off, the magnitude is divided by 1024
 * until it fits a unit, then rounded to that unit's decimals and stripped of trailing zeros. So
 * 1,610,612,736 bytes become 1.50 and read "1.5 GB".
 */
#include "platform/MemoryFormat.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {
struct Unit {
    std::string_view name;
    int decimals;
};
constexpr std::array<Unit, 6> units{{{"KB", 0}, {"MB", 1}, {"GB", 2}, {"TB", 2}, {"PB", 2}, {"EB", 2}}};

std::string rounded(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    // Zeros are dropped only after a decimal point; without this check "100" would shrink to "1".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

double roundedTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}
} // namespace

std::string formatMemoryBytes(std::int64_t bytes)
{
    if (bytes == 0)
        return "Zero KB";
    const std::string sign = bytes < 0 ? "-" : "";
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart and negating
    // it as signed would overflow.
    const std::uint64_t magnitude =
        bytes < 0 ? 0 - static_cast<std::uint64_t>(bytes) : static_cast<std::uint64_t>(bytes);
    if (magnitude == 1)
        return sign + "1 byte";
    if (magnitude < 1024)
        return sign + std::to_string(magnitude) + " bytes";
    double value = static_cast<double>(magnitude) / 1024.0;
    std::size_t unit = 0;
    while (unit + 1 < units.size() && value >= 1024.0) {
        value /= 1024.0;
        ++unit;
    }
    // Rounding can carry into the next unit: 1,048,575 bytes is "1 MB", not "1024 KB".
    double shown = roundedTo(value, units[unit].decimals);
    if (shown >= 1024.0 && unit + 1 < units.size()) {
        ++unit;
        // Starts again from the unrounded value, so it is rounded once, with the new unit's
        // decimals.
        shown = roundedTo(value / 1024.0, units[unit].decimals);
    }
    return sign + rounded(shown, units[unit].decimals) + " " + std::string(units[unit].name);
}
