#include "app/update/OsVersion.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace {

// A shell-style value: double quotes allow backslash escapes, single quotes none.
std::string unquote(std::string_view value)
{
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
        return std::string(value.substr(1, value.size() - 2));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        std::string out;
        const std::string_view inner = value.substr(1, value.size() - 2);
        for (std::size_t i = 0; i < inner.size(); ++i) {
            if (inner[i] == '\\' && i + 1 < inner.size())
                ++i;
            out += inner[i];
        }
        return out;
    }
    return std::string(value);
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The leading decimal digits of one dotted component; anything else counts as 0.
int leadingNumber(std::string_view part)
{
    int value = 0;
    const auto result = std::from_chars(part.data(), part.data() + part.size(), value);
    return result.ec == std::errc() && value >= 0 ? value : 0;
}

} // namespace

std::string OsVersion::majorMinor() const
{
    return std::to_string(major) + "." + std::to_string(minor);
}

std::string OsVersion::full() const
{
    return majorMinor() + "." + std::to_string(patch);
}

std::map<std::string, std::string> parseOsRelease(std::string_view text)
{
    std::map<std::string, std::string> fields;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0)
            continue;
        fields.insert_or_assign(std::string(trimmed(line.substr(0, equals))),
                                unquote(trimmed(line.substr(equals + 1))));
    }
    return fields;
}

OsVersion osVersionFrom(const std::map<std::string, std::string> &fields)
{
    OsVersion version;
    if (const auto name = fields.find("NAME"); name != fields.end() && !name->second.empty())
        version.name = name->second;
    const auto id = fields.find("VERSION_ID");
    if (id == fields.end())
        return version;
    int *const parts[] = {&version.major, &version.minor, &version.patch};
    std::string_view rest = id->second;
    for (int *part : parts) {
        if (rest.empty())
            break;
        const std::size_t dot = rest.find('.');
        *part = leadingNumber(rest.substr(0, dot));
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    }
    return version;
}

OsVersion readOsVersion(const std::filesystem::path &osRelease)
{
    std::ifstream file(osRelease, std::ios::binary);
    if (!file)
        return {};
    std::ostringstream text;
    text << file.rdbuf();
    return osVersionFrom(parseOsRelease(text.str()));
}
