#include "platform/PropertyListDepth.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view binaryMagic = "bplist00";

// Counts element nesting in XML text: every open tag that is not self-closing goes one level
// down, every close tag one up. Comments, CDATA sections, processing instructions and the
// document type are skipped, so markup inside them does not count.
bool xmlWithin(std::string_view text, int limit)
{
    int depth = 0;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipPast = [&](std::string_view end) {
        const std::size_t at = text.find(end, i);
        i = at == std::string_view::npos ? n : at + end.size();
    };
    while (i < n) {
        const std::size_t open = text.find('<', i);
        if (open == std::string_view::npos)
            break;
        i = open + 1;
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("!--")) {
            skipPast("-->");
        } else if (rest.starts_with("![CDATA[")) {
            skipPast("]]>");
        } else if (rest.starts_with("?")) {
            skipPast("?>");
        } else if (rest.starts_with("!")) {
            // A document type declaration, possibly with an internal subset in brackets.
            int brackets = 0;
            for (; i < n; ++i) {
                if (text[i] == '[')
                    ++brackets;
                else if (text[i] == ']')
                    --brackets;
                else if (text[i] == '>' && brackets <= 0)
                    break;
            }
            ++i;
        } else if (rest.starts_with("/")) {
            skipPast(">");
            --depth;
        } else {
            // An open tag: find its end outside quoted attribute values.
            char quote = 0;
            char previous = 0;
            for (; i < n; ++i) {
                const char c = text[i];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
                previous = c;
            }
            ++i;
            if (previous != '/' && ++depth > limit)
                return false;
        }
    }
    return true;
}

std::optional<std::uint64_t> bigEndian(std::string_view bytes, std::size_t at, std::size_t size)
{
    if (size == 0 || size > 8 || at > bytes.size() || bytes.size() - at < size)
        return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t k = 0; k < size; ++k)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + k]);
    return value;
}

// The references an array, set or dictionary object holds; none for a scalar object.
// Returns false when the object cannot be read.
bool children(std::string_view bytes, std::uint64_t offset, std::size_t refSize, std::vector<std::uint64_t> &out)
{
    out.clear();
    if (offset >= bytes.size())
        return false;
    const auto marker = static_cast<unsigned char>(bytes[offset]);
    const unsigned type = marker >> 4;
    if (type != 0xA && type != 0xB && type != 0xC && type != 0xD)
        return true;
    std::uint64_t count = marker & 0x0F;
    std::size_t at = offset + 1;
    if (count == 0x0F) {
        // The count follows as an integer object of 2^k bytes.
        if (at >= bytes.size())
            return false;
        const auto intMarker = static_cast<unsigned char>(bytes[at]);
        if ((intMarker >> 4) != 0x1 || (intMarker & 0x0F) > 3)
            return false;
        const std::size_t size = std::size_t{1} << (intMarker & 0x0F);
        const std::optional<std::uint64_t> value = bigEndian(bytes, at + 1, size);
        if (!value)
            return false;
        count = *value;
        at += 1 + size;
    }
    const std::uint64_t refs = type == 0xD ? count * 2 : count;
    if (count > bytes.size() || refs * refSize > bytes.size() - std::min(at, bytes.size()))
        return false;
    out.reserve(static_cast<std::size_t>(refs));
    for (std::uint64_t k = 0; k < refs; ++k) {
        const std::optional<std::uint64_t> ref = bigEndian(bytes, at + k * refSize, refSize);
        if (!ref)
            return false;
        out.push_back(*ref);
    }
    return true;
}

// The longest chain of references from the top object, found with an explicit stack and
// each object's depth remembered, so shared objects cost once and cycles are seen.
bool binaryWithin(std::string_view bytes, int limit)
{
    constexpr std::size_t trailerSize = 32;
    if (bytes.size() < binaryMagic.size() + trailerSize)
        return false;
    const std::size_t trailer = bytes.size() - trailerSize;
    const auto offsetSize = static_cast<unsigned char>(bytes[trailer + 6]);
    const auto refSize = static_cast<unsigned char>(bytes[trailer + 7]);
    const std::optional<std::uint64_t> objects = bigEndian(bytes, trailer + 8, 8);
    const std::optional<std::uint64_t> top = bigEndian(bytes, trailer + 16, 8);
    const std::optional<std::uint64_t> table = bigEndian(bytes, trailer + 24, 8);
    if (!objects || !top || !table || offsetSize == 0 || offsetSize > 8 || refSize == 0 || refSize > 8 ||
        *objects == 0 || *objects > bytes.size() || *top >= *objects || *table > trailer ||
        (trailer - *table) / offsetSize < *objects)
        return false;
    auto offsetOf = [&](std::uint64_t object) { return bigEndian(bytes, *table + object * offsetSize, offsetSize); };

    // 0: not seen; -1: on the current path; otherwise the object's height plus one.
    std::vector<int> height(static_cast<std::size_t>(*objects), 0);
    struct Frame {
        std::uint64_t object;
        std::vector<std::uint64_t> refs;
        std::size_t next = 0;
        int tallest = 0;
    };
    std::vector<Frame> path;
    auto enter = [&](std::uint64_t object) {
        const std::optional<std::uint64_t> offset = offsetOf(object);
        Frame frame{object, {}};
        if (!offset || !children(bytes, *offset, refSize, frame.refs))
            return false;
        height[static_cast<std::size_t>(object)] = -1;
        path.push_back(std::move(frame));
        // The path holds the containers above and this one; scalars add no level.
        return static_cast<int>(path.size()) <= limit + 1;
    };
    if (!enter(*top))
        return false;
    while (!path.empty()) {
        Frame &frame = path.back();
        if (frame.next == frame.refs.size()) {
            const int own = frame.refs.empty() ? 1 : frame.tallest + 1;
            height[static_cast<std::size_t>(frame.object)] = own;
            path.pop_back();
            if (!path.empty())
                path.back().tallest = std::max(path.back().tallest, own);
            continue;
        }
        const std::uint64_t child = frame.refs[frame.next++];
        if (child >= *objects)
            return false;
        const int known = height[static_cast<std::size_t>(child)];
        if (known == -1)
            return false; // a cycle
        if (known > 0) {
            if (static_cast<int>(path.size()) + known > limit + 1)
                return false;
            frame.tallest = std::max(frame.tallest, known);
            continue;
        }
        if (!enter(child))
            return false;
    }
    return true;
}

} // namespace

bool PropertyListDepth::within(std::string_view bytes, int limit)
{
    if (bytes.starts_with(binaryMagic))
        return binaryWithin(bytes, limit);
    return xmlWithin(bytes, limit);
}
