/*
 * Parses assignment lines into a map and picks a display name from it. Each line is trimmed, split
 * at its first "=", and kept only if the key is well formed and the value's quotes close properly.
 * displayName then works on the finished map alone, trying its keys in order of preference.
 */
#include "platform/OsRelease.h"

#include <cctype>

namespace {
std::string_view trimmed(std::string_view text)
{
    // The carriage return is stripped too, so lines ending in CRLF parse like the others.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool isKey(std::string_view key)
{
    if (key.empty() || std::isdigit(static_cast<unsigned char>(key.front())))
        return false;
    for (char c : key) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    }
    return true;
}

// The value of one assignment, quotes removed; none when a quote is left open.
std::optional<std::string> unquoted(std::string_view raw)
{
    if (raw.empty())
        return std::string();
    const char quote = raw.front();
    if (quote != '"' && quote != '\'')
        return std::string(raw);
    std::string value;
    for (std::size_t i = 1; i < raw.size(); ++i) {
        const char c = raw[i];
        // The closing quote must be the last character: "a"b gives none, and the caller then drops
        // the whole line.
        if (c == quote)
            return i + 1 == raw.size() ? std::optional<std::string>(value) : std::nullopt;
        // The backslash goes and the next character is kept literally, so \" gives a quote and \n
        // the letter n. Within single quotes a backslash is an ordinary character.
        if (quote == '"' && c == '\\' && i + 1 < raw.size()) {
            value += raw[++i];
            continue;
        }
        value += c;
    }
    return std::nullopt;
}
} // namespace

std::map<std::string, std::string> OsRelease::parse(std::string_view text)
{
    std::map<std::string, std::string> fields;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos || !isKey(line.substr(0, equals)))
            continue;
        // A repeated key takes its last readable value; a later line with an open quote leaves the
        // earlier value in place.
        if (auto value = unquoted(line.substr(equals + 1)))
            fields[std::string(line.substr(0, equals))] = std::move(*value);
    }
    return fields;
}

std::optional<std::string> OsRelease::displayName(const std::map<std::string, std::string> &fields)
{
    // A missing key and a blank value both come back empty, so the fallbacks below treat them
    // alike.
    const auto field = [&fields](const char *key) -> std::string {
        const auto it = fields.find(key);
        return it == fields.end() ? std::string() : std::string(trimmed(it->second));
    };
    if (std::string pretty = field("PRETTY_NAME"); !pretty.empty())
        return pretty;
    std::string name = field("NAME");
    if (name.empty())
        name = field("ID");
    std::string version = field("VERSION_ID");
    if (version.empty())
        version = field("VERSION");
    // A version without a name is not enough to show.
    if (name.empty())
        return std::nullopt;
    return version.empty() ? name : name + " " + version;
}
