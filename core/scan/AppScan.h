#pragma once

#include "core/model/CleanupItem.h"
#include "core/model/Date.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Installed applications with their leftovers, and leftovers of removed ones.
namespace Scanner {

// The application items (in bundle order), then the leftovers of applications no longer
// installed. The second form takes the application folders in place of the standard two.
std::vector<CleanupItem> scanApps();
std::vector<CleanupItem> scanApps(const std::vector<std::filesystem::path> &applicationFolders);

// The leftovers of an application that exist, in pattern order, each once. An identifier or
// name that is not a plain single name contributes nothing, so every leftover lies directly
// inside its pattern's folder of ~/Library.
std::vector<std::filesystem::path> leftoverURLs(std::string_view bundleID, std::string_view name);

// An application name with white space, line breaks and the invisible direction marks
// (U+200E, U+200F) trimmed from both ends.
std::string trimmedAppName(std::string_view name);

// Stale: never opened as far as the system records, or last opened more than `unusedAppDays`
// days before `now`.
bool isStaleApp(const std::optional<Date> &lastUsed, Date now, std::int64_t unusedAppDays);

// "No record of it ever being opened." or "Last opened <relative date>."
std::string lastUseSentence(const std::optional<Date> &lastUsed, Date now);

} // namespace Scanner
