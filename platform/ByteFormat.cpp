/*
 * Turns a byte count into text by dividing it down to a fitting unit, rounding to that unit's
 * decimals and dropping trailing zeros. The two public functions share all of this and differ only
 * in the base they pass.
 */
#include "platform/ByteFormat.h"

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

// Halves round away from zero, so 2,500 bytes in base 1,000 show as "3 KB"; printing 2.5 directly
// without decimals would give 2.
double roundedTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

std::string trimmedNumber(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    // Without a decimal point the zeros belong to the number: "100" must stay "100".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

// Both styles: `base` bytes make a kilobyte.
std::string formatCount(std::int64_t bytes, double base)
{
    if (bytes == 0)
        return "Zero KB";
    const bool negative = bytes < 0;
    // Work in unsigned so that the most negative count still has a magnitude.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(bytes) : static_cast<std::uint64_t>(bytes);
    const std::string sign = negative ? "-" : "";
    if (magnitude == 1)
        return sign + "1 byte";
    if (static_cast<double>(magnitude) < base)
        return sign + std::to_string(magnitude) + " bytes";

    double value = static_cast<double>(magnitude) / base;
    std::size_t unit = 0;
    // In base 1,000, 1,500,000 bytes enter as 1500 KB and leave as 1.5 MB. The index stops at the
    // last unit.
    while (unit + 1 < units.size() && value >= base) {
        value /= base;
        ++unit;
    }
    // Rounding can carry into the next unit: 999,999,999 bytes is "1 GB", not "1000 MB".
    double shown = roundedTo(value, units[unit].decimals);
    // In base 1,024, 1,048,575 bytes round to 1024 KB and are carried to "1 MB".
    if (shown >= base && unit + 1 < units.size()) {
        ++unit;
        shown = roundedTo(value / base, units[unit].decimals);
    }
    return sign + trimmedNumber(shown, units[unit].decimals) + " " + std::string(units[unit].name);
}
} // namespace

std::string formatBytes(std::int64_t bytes)
{
    return formatCount(bytes, 1000.0);
}

std::string formatMemoryBytes(std::int64_t bytes)
{
    return formatCount(bytes, 1024.0);
}
