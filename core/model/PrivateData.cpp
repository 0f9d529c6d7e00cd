/*
 * Answers which application owns a location from two constant tables, one keyed by package
 * extension and one by folder relative to home. The owner lookups walk the rows directly, while
 * the other functions hand the same rows out as containers. Tables that don't depend on the home
 * folder are built once on first use, and absolute paths are put together again on each call.
 */
#include "core/model/PrivateData.h"

#include "platform/Home.h"

#include <array>
#include <strings.h>

namespace {
struct Row {
    std::string_view key;
    std::string_view owner;
};

// `extensions()` hands these keys out unchanged, so they must be written in lower case here even
// though the lookup below ignores case.
constexpr std::array<Row, 6> extensionRows{{
    {"photoslibrary", "Photos"},
    {"photolibrary", "Photos"},
    {"migratedphotolibrary", "Photos"},
    {"musiclibrary", "Music"},
    {"tvlibrary", "TV"},
    {"aplibrary", "Aperture"},
}};

constexpr std::array<Row, 7> folderRows{{
    {"Library/Application Support/AddressBook", "Contacts"},
    {"Library/Calendars", "Calendar"},
    {"Library/Reminders", "Reminders"},
    {"Library/Messages", "Messages"},
    {"Library/Application Support/CallHistoryDB", "Phone"},
    {"Library/Group Containers/group.com.apple.reminders", "Reminders"},
    {"Library/Group Containers/group.com.apple.notes", "Notes"},
}};

std::string underHome(const std::string &home, std::string_view relative)
{
    // A home of "/" gets no second slash: "//Library/Messages" would never equal
    // "/Library/Messages" in the exact comparison in `owner`.
    return (home == "/" ? std::string("/") : home + "/") + std::string(relative);
}
} // namespace

const std::map<std::string, std::string> &PrivateData::extensions()
{
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> t;
        for (const Row &row : extensionRows)
            t.emplace(row.key, row.owner);
        return t;
    }();
    return table;
}

const std::vector<std::pair<std::string, std::string>> &PrivateData::relativeFolders()
{
    static const std::vector<std::pair<std::string, std::string>> table = [] {
        std::vector<std::pair<std::string, std::string>> t;
        for (const Row &row : folderRows)
            t.emplace_back(row.key, row.owner);
        return t;
    }();
    return table;
}

std::map<std::string, std::string> PrivateData::folders()
{
    // Built from the home folder as it is now: tests and the report mode may point HOME elsewhere.
    const std::string home = Home::path().native();
    std::map<std::string, std::string> table;
    for (const Row &row : folderRows)
        table.emplace(underHome(home, row.key), row.owner);
    return table;
}

std::optional<std::string_view> PrivateData::ownerByExtension(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    // A name ending in a dot gives an empty extension, which equals no key.
    const std::string_view extension = name.substr(dot + 1);
    for (const Row &row : extensionRows) {
        // The lengths must match first: this keeps the comparison inside both views, which need
        // not end in a null, and stops a mere prefix from matching. "Trip.PhotosLibrary" gives 13
        // characters and finds "photoslibrary".
        if (row.key.size() == extension.size() && strncasecmp(row.key.data(), extension.data(), extension.size()) == 0)
            return row.owner;
    }
    return std::nullopt;
}

std::optional<std::string> PrivateData::owner(const std::filesystem::path &location)
{
    const std::string &text = location.native();
    const std::size_t slash = text.rfind('/');
    // A path with a trailing slash leaves an empty last name here and fails the folder comparison
    // too, so it has no owner.
    const std::string_view last =
        slash == std::string::npos ? std::string_view(text) : std::string_view(text).substr(slash + 1);
    if (auto byExtension = ownerByExtension(last))
        return std::string(*byExtension);
    const std::string home = Home::path().native();
    for (const Row &row : folderRows) {
        if (text == underHome(home, row.key))
            return std::string(row.owner);
    }
    return std::nullopt;
}
