#include "platform/Utf8.h"

namespace {
constexpr std::string_view replacement = "\xEF\xBF\xBD";

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}
} // namespace

std::string Utf8::repaired(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0; // no overlong forms
            if (c == 0xED)
                high = 0x9F; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            if (c == 0xF4)
                high = 0x8F; // nothing above U+10FFFF
        }
        if (length == 0) {
            out += replacement;
            ++i;
            continue;
        }
        // Consume the longest valid prefix; a broken sequence becomes one replacement.
        std::size_t j = i + 1;
        bool ok = true;
        for (std::size_t k = 1; k < length; ++k, ++j) {
            if (j >= n) {
                ok = false;
                break;
            }
            const auto d = static_cast<unsigned char>(bytes[j]);
            const bool inRange = k == 1 ? (d >= low && d <= high) : isContinuation(d);
            if (!inRange) {
                ok = false;
                break;
            }
        }
        if (ok)
            out.append(bytes.substr(i, length));
        else
            out += replacement;
        i = j;
    }
    return out;
}
