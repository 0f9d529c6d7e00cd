#include "core/scan/SystemJunkSteps.h"

#include "core/scan/HomePlaces.h"
#include "core/scan/Rules.h"
#include "platform/Home.h"
#include "platform/TemporaryFolder.h"
#include "platform/TrashLocation.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

bool Scanner::SystemJunk::CoveredPlaces::overlaps(const fs::path &location) const
{
    for (const std::string &covered : paths) {
        if (Home::contains(location, covered))
            return true;
    }
    struct stat st {};
    return ::lstat(location.c_str(), &st) == 0 && identities.contains({st.st_dev, st.st_ino});
}

Scanner::SystemJunk::CoveredPlaces Scanner::SystemJunk::coveredPlaces()
{
    std::vector<fs::path> places;
    for (const CacheRule &rule : Rules::caches()) {
        for (fs::path &place : placesOf(rule.paths))
            places.push_back(std::move(place));
    }
    for (fs::path &place : placesOf(systemFolderPaths()))
        places.push_back(std::move(place));
    if (auto trash = TrashLocation::folder())
        places.push_back(std::move(*trash));
    if (const auto temporary = TemporaryFolder::perUser())
        places.push_back(*temporary);

    CoveredPlaces covered;
    for (const fs::path &place : places) {
        covered.paths.insert(place.native());
        struct stat st {};
        if (::lstat(place.c_str(), &st) == 0)
            covered.identities.insert({st.st_dev, st.st_ino});
    }
    return covered;
}
