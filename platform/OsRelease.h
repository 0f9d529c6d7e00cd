#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// Files of shell-style assignments: /etc/os-release and /etc/machine-info.
namespace OsRelease {

// KEY=value lines; values may be bare, single-quoted or double-quoted (backslash escapes
// inside double quotes). Blank lines, comments and malformed lines are passed over.
std::map<std::string, std::string> parse(std::string_view text);

// The operating system's name as people know it: PRETTY_NAME, else NAME (or ID) and
// VERSION_ID (or VERSION) joined by one blank; none when the file names nothing.
std::optional<std::string> displayName(const std::map<std::string, std::string> &fields);

} // namespace OsRelease
