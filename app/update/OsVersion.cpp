/*
 * Turns os-release text into numbers and back into dotted text: readOsVersion() loads the file,
 * osVersionFrom() picks the fields and leadingNumber() reads one component. Failures fall back to
 * the struct's defaults and are not reported. Because components become integers, leading zeros
 * are lost, so "22.04" comes out of majorMinor() as "22.4".
 */
#include "app/update/OsVersion.h"

#include "platform/OsRelease.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace {

// The leading decimal digits of one dotted component; anything else counts as 0.
int leadingNumber(std::string_view part)
{
    int value = 0;
    const auto result = std::from_chars(part.data(), part.data() + part.size(), value);
    // Overflow and a minus sign also give 0; "10rc1" gives 10.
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
    // "22.04.3" fills 22, 4 and 3; "12" leaves rest empty after one turn, so minor and patch keep
    // 0. A fourth component is ignored.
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
    return osVersionFrom(OsRelease::parse(text.str()));
}
