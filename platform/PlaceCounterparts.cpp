/*
 * Turns a path below the home folder into candidate Linux paths by running it through a fixed
 * table. A row applies when its place is a prefix ending at a folder boundary; the row's base, its
 * own subfolder and the unmatched rest are then joined. The two-argument forms take the bases from
 * UserFolders and hand over to the three-argument ones. One duplicate filter serves both lookups,
 * so bases that coincide yield a single entry.
 */
#include "platform/PlaceCounterparts.h"

#include "platform/PathText.h"
#include "platform/UserFolders.h"

#include <algorithm>
#include <array>

namespace fs = std::filesystem;

namespace {

using PlaceCounterparts::Base;
using PlaceCounterparts::Row;

constexpr std::array<Row, 8> rows{{
    // The per-user caches: one application's folder, or all of them at once.
    {"Library/Caches", Base::cache, "", true},
    // An application's support data: its settings first, then its data.
    {"Library/Application Support", Base::config, "", false},
    {"Library/Application Support", Base::data, "", false},
    {"Library/Android/sdk", Base::home, "Android/Sdk", false},
    // The freedesktop thumbnail cache.
    {"Library/Containers/com.apple.QuickLook.thumbnailcache", Base::cache, "thumbnails", false},
    // Places the tables already name by their Linux defaults follow the variables too.
    {".cache", Base::cache, "", false},
    {".config", Base::config, "", false},
    {".local/share", Base::data, "", false},
}};

// What follows `place` in `relative`: "" for the place itself, none when it lies elsewhere.
std::optional<std::string_view> restBelow(std::string_view relative, std::string_view place)
{
    if (!relative.starts_with(place))
        return std::nullopt;
    const std::string_view rest = relative.substr(place.size());
    if (rest.empty())
        return rest;
    // The match has to end at a folder boundary: for the place "Library/Caches",
    // "Library/CachesOld" leaves "Old" and is refused, while "Library/Caches/Yarn" leaves "/Yarn"
    // and goes on.
    if (rest.front() != '/')
        return std::nullopt;
    // The slash is dropped because appending a path that begins with "/" would replace the folder
    // instead of extending it.
    return rest.substr(1);
}

fs::path baseFolder(Base base, const fs::path &home, const PlaceCounterparts::Bases &bases)
{
    switch (base) {
    case Base::home:
        break;
    case Base::cache:
        return bases.cache;
    case Base::config:
        return bases.config;
    case Base::data:
        return bases.data;
    }
    return home;
}

// `folder` with each non-empty part appended (an empty part would add a trailing "/").
fs::path joined(fs::path folder, std::string_view first, std::string_view second)
{
    for (std::string_view part : {first, second}) {
        if (!part.empty())
            folder /= fs::path(part);
    }
    return folder;
}

void addOnce(std::vector<fs::path> &list, fs::path location)
{
    if (std::find(list.begin(), list.end(), location) == list.end())
        list.push_back(std::move(location));
}

} // namespace

std::span<const Row> PlaceCounterparts::table()
{
    return rows;
}

PlaceCounterparts::Bases PlaceCounterparts::Bases::fromVariables()
{
    return Bases{UserFolders::cache(), UserFolders::config(), UserFolders::data()};
}

std::vector<fs::path> PlaceCounterparts::counterparts(const fs::path &home, std::string_view relative)
{
    return counterparts(home, relative, Bases::fromVariables());
}

std::vector<fs::path> PlaceCounterparts::counterparts(const fs::path &home, std::string_view relative,
                                                      const Bases &bases)
{
    std::vector<fs::path> found;
    // The loop does not stop at the first match: "Library/Application Support/Foo" fits two rows
    // and yields Foo below config, then below data.
    for (const Row &row : rows) {
        const std::optional<std::string_view> rest = restBelow(relative, row.place);
        if (!rest)
            continue;
        const fs::path base = baseFolder(row.base, home, bases);
        addOnce(found, joined(base, row.counterpart, *rest));
        if (row.lowerCaseToo) {
            // Only the rest is lowered; the base and the row's own part keep their case. A rest
            // already in lower case builds the same path again, which addOnce drops.
            const std::string lower = asciiLowercase(*rest);
            addOnce(found, joined(base, row.counterpart, lower));
        }
    }
    return found;
}

std::vector<fs::path> PlaceCounterparts::locations(const fs::path &home, std::string_view relative)
{
    return locations(home, relative, Bases::fromVariables());
}

std::vector<fs::path> PlaceCounterparts::locations(const fs::path &home, std::string_view relative, const Bases &bases)
{
    std::vector<fs::path> found{joined(home, relative, {})};
    // With the cache base at ".cache" below the home, the counterpart of ".cache/x" equals the
    // path already listed, so this list needs the filter too.
    for (fs::path &location : counterparts(home, relative, bases))
        addOnce(found, std::move(location));
    return found;
}
