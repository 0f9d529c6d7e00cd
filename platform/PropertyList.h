#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A property list read into a small tree of plain values (XML or binary, through libplist,
// which resolves no external entities). Nothing of libplist leaks out: a read tree is an
// ordinary value that any thread may keep and copy.
class PropertyList {
public:
    using Date = std::chrono::system_clock::time_point;

    enum class Type { none, boolean, integer, real, string, date, data, array, dictionary };

    // Reads a file; none when it cannot be read, is too large or is not a property list.
    static std::optional<PropertyList> readFile(const std::filesystem::path &location);
    // Reads property-list bytes (XML or binary, told apart by their first bytes).
    static std::optional<PropertyList> parse(std::string_view bytes);

    Type type() const { return type_; }
    bool isDictionary() const { return type_ == Type::dictionary; }

    // Scalar values; none when the value is of another type.
    std::optional<bool> asBoolean() const;
    std::optional<std::int64_t> asInteger() const;
    std::optional<double> asReal() const;
    std::optional<std::string> asString() const;
    std::optional<Date> asDate() const;
    std::optional<std::string> asData() const;

    // Dictionary members in file order; empty for other types.
    const std::vector<std::string> &keys() const { return keys_; }
    // Array items, or the dictionary's values in the order of `keys()`.
    const std::vector<PropertyList> &items() const { return items_; }
    // A dictionary's value for `key`, or none (also when this is no dictionary).
    const PropertyList *find(std::string_view key) const;

    // Shortcuts for a dictionary's typed members.
    std::optional<std::string> string(std::string_view key) const;
    std::optional<Date> date(std::string_view key) const;

    // Internal: used while converting libplist nodes.
    struct Builder;

private:
    Type type_ = Type::none;
    bool boolean_ = false;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string text_; // string or data bytes
    Date date_{};
    std::vector<std::string> keys_;
    std::vector<PropertyList> items_;
};
