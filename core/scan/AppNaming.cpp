#include "core/scan/AppScan.h"

#include <cstdint>

namespace {

// Decodes the code point that starts at `at`; 0xFFFD with length 1 for a broken sequence.
char32_t decodeAt(std::string_view text, std::size_t at, std::size_t &length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    length = 1;
    if (first < 0x80)
        return first;
    std::size_t count = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 0;
    if (count == 0 || at + count > text.size())
        return 0xFFFD;
    char32_t value = first & (0xFF >> (count + 1));
    for (std::size_t i = 1; i < count; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0xFFFD;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    length = count;
    return value;
}

// Unicode white space (which includes the line breaks) and the two direction marks.
bool isTrimmed(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 ||
           c == 0x200E || c == 0x200F;
}

} // namespace

std::string Scanner::trimmedAppName(std::string_view name)
{
    std::size_t start = 0;
    while (start < name.size()) {
        std::size_t length = 0;
        if (!isTrimmed(decodeAt(name, start, length)))
            break;
        start += length;
    }
    // Walk forward, remembering where the last kept character ends.
    std::size_t end = start;
    for (std::size_t at = start; at < name.size();) {
        std::size_t length = 0;
        const char32_t c = decodeAt(name, at, length);
        at += length;
        if (!isTrimmed(c))
            end = at;
    }
    return std::string(name.substr(start, end - start));
}
