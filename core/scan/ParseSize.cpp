#include "core/scan/ParseSize.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>

namespace {
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The decimal number at the start of `text`: its digits without the point, where the point
// was, and the exponent. Kept as digits so that 1.2GB is exactly 1,200,000,000 bytes.
struct Decimal {
    bool negative = false;
    std::string digits;     // integer and fraction digits, leading zeros dropped
    long long exponent = 0; // value = digits * 10^exponent
};

std::optional<Decimal> readDecimal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\v' || text[i] == '\f'))
        ++i;
    Decimal d;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        d.negative = text[i] == '-';
        ++i;
    }
    bool anyDigit = false;
    long long fractionDigits = 0;
    while (i < text.size() && isDigit(text[i])) {
        if (!(d.digits.empty() && text[i] == '0'))
            d.digits.push_back(text[i]);
        anyDigit = true;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        bool fractionDigit = false;
        while (j < text.size() && isDigit(text[j])) {
            if (!(d.digits.empty() && text[j] == '0'))
                d.digits.push_back(text[j]);
            ++fractionDigits;
            fractionDigit = true;
            ++j;
        }
        if (anyDigit || fractionDigit) {
            anyDigit = true;
            i = j;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) {
                if (exponent < 100000)
                    exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (negativeExponent)
                exponent = -exponent;
            i = j;
        } else {
            exponent = 0; // an "e" without digits is not part of the number
        }
    }
    d.exponent = exponent - fractionDigits;
    return d;
}

std::int64_t unitMultiplier(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.size() < 2)
        return 1;
    const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(text[text.size() - 2])));
    const char b = static_cast<char>(std::toupper(static_cast<unsigned char>(text[text.size() - 1])));
    if (b != 'B')
        return 1;
    switch (a) {
    case 'T':
        return 1'000'000'000'000;
    case 'G':
        return 1'000'000'000;
    case 'M':
        return 1'000'000;
    case 'K':
        return 1'000;
    default:
        return 1;
    }
}
} // namespace

std::optional<std::int64_t> Scanner::parseSize(std::string_view text)
{
    const std::optional<Decimal> number = readDecimal(text);
    if (!number)
        return std::nullopt;
    const std::int64_t multiplier = unitMultiplier(text);
    if (number->digits.empty())
        return 0;

    long long power = number->exponent;
    for (std::int64_t m = multiplier; m >= 10; m /= 10)
        ++power;
    // Whole bytes: digits * 10^power, cut toward zero. Anything beyond ~9.2e18 does not fit.
    const long long digitCount = static_cast<long long>(number->digits.size());
    if (digitCount + power > 19)
        return std::nullopt;
    if (digitCount + power <= 0)
        return 0;
    // Keep only the digits above the point; the rest is cut away.
    const std::size_t keep = static_cast<std::size_t>(std::min(digitCount, digitCount + power));
    unsigned __int128 value = 0;
    for (std::size_t k = 0; k < keep; ++k)
        value = value * 10 + static_cast<unsigned>(number->digits[k] - '0');
    for (long long z = 0; z < power; ++z)
        value *= 10;
    const auto limit = static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max());
    if (value > limit + (number->negative ? 1 : 0))
        return std::nullopt;
    if (number->negative)
        return value == limit + 1 ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(value);
    return static_cast<std::int64_t>(value);
}
