/*
 * Reads property lists through libplist and copies them into a tree of plain values. Bytes pass a
 * size limit and a nesting check before libplist parses them; the resulting nodes are then
 * converted recursively and freed, so the returned tree does not depend on them. Each value
 * records its type, and the typed getters answer only when that type matches. Dictionaries are
 * held as two parallel lists, which lookups by key search in order.
 */
#include "platform/PropertyList.h"
#include "platform/PropertyListDepth.h"
#include "platform/StoredFile.h"

#include <plist/plist.h>

#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Property lists here are small (information dictionaries, backup descriptions); a larger
// file is no property list we read, and libplist takes 32-bit lengths anyway.
constexpr std::size_t maximumFileSize = 16 * 1024 * 1024;
// Nesting deeper than this is no real property list; stops a crafted file from recursing forever.
constexpr int maximumDepth = 256;
// Property-list dates count seconds from 1 January 2001 UTC.
constexpr std::int64_t referenceDateUnixSeconds = 978'307'200;

// Frees a node with everything below it, so only the root belongs in a handle; nodes fetched from
// an array or dictionary are borrowed from that root.
struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistHandle = std::unique_ptr<std::remove_pointer_t<plist_t>, PlistFree>;

} // namespace

// As a nested type it may fill the private fields, and defining it here keeps libplist's node type
// out of the header.
struct PropertyList::Builder {
    static PropertyList convert(plist_t node, int depth)
    {
        PropertyList value;
        // A null node, or one nested too deep, becomes a value of type none instead of an error,
        // so its slot in the parent's items stays filled.
        if (!node || depth > maximumDepth)
            return value;
        switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(node, &b);
            value.type_ = Type::boolean;
            value.boolean_ = b != 0;
            break;
        }
        case PLIST_UINT: {
            // libplist keeps every integer as 64 unsigned bits; negative numbers come back
            // in two's complement, which the cast restores.
            uint64_t n = 0;
            plist_get_uint_val(node, &n);
            value.type_ = Type::integer;
            value.integer_ = static_cast<std::int64_t>(n);
            break;
        }
        case PLIST_REAL: {
            double r = 0;
            plist_get_real_val(node, &r);
            value.type_ = Type::real;
            value.real_ = r;
            break;
        }
        case PLIST_STRING:
        case PLIST_KEY: {
            uint64_t length = 0;
            const char *text = plist_get_string_ptr(node, &length);
            value.type_ = Type::string;
            if (text)
                value.text_.assign(text, static_cast<std::size_t>(length));
            break;
        }
        case PLIST_DATE: {
            int32_t seconds = 0;
            int32_t microseconds = 0;
            plist_get_date_val(node, &seconds, &microseconds);
            value.type_ = Type::date;
            // The sum is taken in 64 bits, so a 32-bit offset cannot overflow it: 86400 seconds
            // give 978393600, which is 2 January 2001 UTC. The cast then cuts to the clock's own
            // tick.
            value.date_ = Date(std::chrono::duration_cast<Date::duration>(
                std::chrono::seconds(referenceDateUnixSeconds + seconds) + std::chrono::microseconds(microseconds)));
            break;
        }
        case PLIST_DATA: {
            uint64_t length = 0;
            const char *bytes = plist_get_data_ptr(node, &length);
            value.type_ = Type::data;
            // The length is passed along because data may hold NUL bytes. Without a pointer the
            // value keeps the type data and is empty.
            if (bytes)
                value.text_.assign(bytes, static_cast<std::size_t>(length));
            break;
        }
        case PLIST_ARRAY: {
            value.type_ = Type::array;
            const uint32_t count = plist_array_get_size(node);
            value.items_.reserve(count);
            for (uint32_t i = 0; i < count; ++i)
                value.items_.push_back(convert(plist_array_get_item(node, i), depth + 1));
            break;
        }
        case PLIST_DICT: {
            value.type_ = Type::dictionary;
            plist_dict_iter iterator = nullptr;
            plist_dict_new_iter(node, &iterator);
            if (!iterator)
                break;
            for (;;) {
                char *key = nullptr;
                plist_t item = nullptr;
                // The key comes back as a copy that has to be freed here, while the item still
                // belongs to the tree. A null item marks the end.
                plist_dict_next_item(node, iterator, &key, &item);
                if (!item) {
                    free(key);
                    break;
                }
                // A key and its value are added in the same round, so keys_[i] names items_[i];
                // find relies on that.
                value.keys_.emplace_back(key ? key : "");
                free(key);
                value.items_.push_back(convert(item, depth + 1));
            }
            free(iterator);
            break;
        }
        default:
            break;
        }
        return value;
    }
};

std::optional<PropertyList> PropertyList::parse(std::string_view bytes)
{
    if (bytes.empty() || bytes.size() > maximumFileSize)
        return std::nullopt;
    // Measured before libplist sees it: its converters recurse once per level.
    // Two levels for the XML root element and a leaf's own element.
    if (!PropertyListDepth::within(bytes, maximumDepth + 2))
        return std::nullopt;
    plist_t raw = nullptr;
    // The length fits 32 bits because of the size limit above. When parsing fails, raw stays null
    // and the handle is empty.
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &raw);
    // The handle takes the tree before the conversion, so it is freed even when an allocation
    // there throws.
    PlistHandle root(raw);
    if (!root)
        return std::nullopt;
    return Builder::convert(root.get(), 0);
}

std::optional<PropertyList> PropertyList::readFile(const std::filesystem::path &location)
{
    const std::optional<std::string> bytes = StoredFile::read(location, maximumFileSize);
    if (!bytes)
        return std::nullopt;
    return parse(*bytes);
}

std::optional<bool> PropertyList::asBoolean() const
{
    return type_ == Type::boolean ? std::optional(boolean_) : std::nullopt;
}

std::optional<std::int64_t> PropertyList::asInteger() const
{
    return type_ == Type::integer ? std::optional(integer_) : std::nullopt;
}

std::optional<double> PropertyList::asReal() const
{
    return type_ == Type::real ? std::optional(real_) : std::nullopt;
}

std::optional<std::string> PropertyList::asString() const
{
    return type_ == Type::string ? std::optional(text_) : std::nullopt;
}

std::optional<PropertyList::Date> PropertyList::asDate() const
{
    return type_ == Type::date ? std::optional(date_) : std::nullopt;
}

std::optional<std::string> PropertyList::asData() const
{
    return type_ == Type::data ? std::optional(text_) : std::nullopt;
}

const PropertyList *PropertyList::find(std::string_view key) const
{
    if (type_ != Type::dictionary)
        return nullptr;
    // A repeated key yields its first value. The pointer leads into this object's own items and is
    // valid only as long as they are.
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key)
            return &items_[i];
    }
    return nullptr;
}

std::optional<std::string> PropertyList::string(std::string_view key) const
{
    const PropertyList *member = find(key);
    // An empty result stands both for a missing key and for a member of another type.
    return member ? member->asString() : std::nullopt;
}

std::optional<PropertyList::Date> PropertyList::date(std::string_view key) const
{
    const PropertyList *member = find(key);
    return member ? member->asDate() : std::nullopt;
}
