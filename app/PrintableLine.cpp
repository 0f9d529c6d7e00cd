#include "app/PrintableLine.h"

#include "platform/Utf8.h"

std::string printableLine(std::string_view text)
{
    const std::string repaired = Utf8::repaired(text);
    std::string out;
    out.reserve(repaired.size());
    for (std::size_t i = 0; i < repaired.size(); ++i) {
        const auto c = static_cast<unsigned char>(repaired[i]);
        if (c < 0x20 || c == 0x7F) {
            out.push_back('?');
        } else if (c == 0xC2 && i + 1 < repaired.size() && static_cast<unsigned char>(repaired[i + 1]) <= 0x9F) {
            // U+0080 to U+009F: after the repair, 0xC2 is always followed by a continuation byte.
            out.push_back('?');
            ++i;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}
