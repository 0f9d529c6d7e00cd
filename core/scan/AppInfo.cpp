/*
 * Finds the installed application behind a bundle identifier, trying the full identifier in an
 * ApplicationIndex and then its first three parts. The result pairs the found bundle's name and
 * path with the identifier as it was asked for, not the shortened one.
 */
#include "core/scan/SystemJunkScan.h"

#include "platform/DisplayName.h"

#include <vector>

namespace {

// Empty parts are dropped, so "com..App." gives "com" and "App". The views point into `text`,
// which must outlive them.
std::vector<std::string_view> dotParts(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t dot = text.find('.', start);
        const std::size_t end = dot == std::string_view::npos ? text.size() : dot;
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    return parts;
}

std::string withoutAppSuffixes(std::string name)
{
    // Removed wherever it occurs, not just at the end: "My.app Tool.app" becomes "My Tool".
    constexpr std::string_view suffix = ".app";
    for (std::size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix, at))
        name.erase(at, suffix.size());
    return name;
}

} // namespace

std::optional<Scanner::AppInfo> Scanner::appInfo(std::string_view bundleID)
{
    // Builds a new index on each call; a caller with many identifiers should build one and use the
    // other form.
    return appInfo(bundleID, ApplicationIndex(ApplicationIndex::standardFolders()));
}

std::optional<Scanner::AppInfo> Scanner::appInfo(std::string_view bundleID, const ApplicationIndex &applications)
{
    const std::vector<std::string_view> parts = dotParts(bundleID);
    if (parts.size() < 2)
        return std::nullopt;
    std::optional<std::filesystem::path> bundle = applications.find(bundleID);
    if (!bundle) {
        // Cache folders often carry a suffix after the owner's identifier ("com.maker.App.helper").
        std::string shortened;
        // "com.maker.App.helper" is retried as "com.maker.App".
        for (std::size_t i = 0; i < parts.size() && i < 3; ++i) {
            if (i > 0)
                shortened += '.';
            shortened += parts[i];
        }
        bundle = applications.find(shortened);
    }
    if (!bundle)
        return std::nullopt;
    return AppInfo{withoutAppSuffixes(displayName(*bundle)), std::string(bundleID), bundle->native()};
}
