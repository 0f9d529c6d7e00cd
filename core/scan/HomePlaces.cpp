/*
 * Turns rule paths into concrete locations and narrows such lists. placesOf() expands relative
 * paths under the home folder, outermostPlaces() drops nested ones, and existingPlaces() checks
 * the disk. All three keep the order of their input, which decides which of two duplicates
 * survives.
 */
#include "core/scan/HomePlaces.h"

#include "core/scan/Size.h"
#include "platform/Home.h"
#include "platform/HomeWay.h"
#include "platform/MountPoint.h"
#include "platform/MountTable.h"
#include "platform/PlaceCounterparts.h"

#include <algorithm>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace fs = std::filesystem;

std::vector<fs::path> Scanner::placesOf(const std::vector<std::string> &relativePaths,
                                        const PlaceCounterparts::Bases &bases)
{
    const fs::path home = Scanner::home();
    std::vector<fs::path> places;
    for (const std::string &relative : relativePaths) {
        for (fs::path &location : PlaceCounterparts::locations(home, relative, bases)) {
            if (std::find(places.begin(), places.end(), location) == places.end())
                places.push_back(std::move(location));
        }
    }
    return places;
}

std::vector<fs::path> Scanner::outermostPlaces(std::vector<fs::path> places)
{
    // erase_if moves elements while it runs, so each place is compared with an untouched copy.
    // Given a/b, a and a/b/c, only a stays.
    const std::vector<fs::path> all = places;
    std::erase_if(places, [&all](const fs::path &place) {
        return std::any_of(all.begin(), all.end(),
                           [&place](const fs::path &other) { return other != place && Home::contains(other, place); });
    });
    return places;
}

std::vector<fs::path> Scanner::existingPlaces(const std::vector<fs::path> &candidates, bool wholeTrees)
{
    std::vector<fs::path> found;
    std::set<std::pair<dev_t, ino_t>> seen;
    const MountTable mountInfo = MountTable::current();
    for (const fs::path &candidate : candidates) {
        if (!(wholeTrees ? HomeWay::isPlain(candidate, mountInfo) : HomeWay::reaches(candidate, mountInfo)))
            continue;
        struct stat own {};
        if (::lstat(candidate.c_str(), &own) != 0)
            continue;
        // Device and inode together identify an entry, since inode numbers repeat across file
        // systems; insert() reports false for a second name of the same one.
        if (seen.insert({own.st_dev, own.st_ino}).second)
            found.push_back(candidate);
    }
    return found;
}
