#include "core/scan/SystemJunkSteps.h"

#include "core/scan/DuplicateScan.h"
#include "core/scan/HomePlaces.h"
#include "core/scan/LargeFileScan.h"
#include "core/scan/ProjectReach.h"
#include "core/scan/ProjectScan.h"
#include "core/scan/Rules.h"
#include "core/scan/WalkRoot.h"
#include "platform/Home.h"
#include "platform/PathText.h"
#include "platform/PlaceCounterparts.h"
#include "platform/TemporaryFolder.h"
#include "platform/TrashLocation.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A resolved location inside the resolved home folder written below Home::path() instead, the
// form the caches folders' entries are written in; anything else as it is.
fs::path inHomeForm(const fs::path &location)
{
    const fs::path home = Home::path();
    const fs::path resolvedHome = Home::resolved();
    if (resolvedHome != home && Home::contains(resolvedHome, location))
        return home / location.lexically_relative(resolvedHome);
    return location;
}

// The written path and, where it differs, where it leads (a Documents folder linked elsewhere
// in the home is searched there), both in the home's written form.
void addWithTarget(std::vector<fs::path> &places, const fs::path &place, const fs::path &target)
{
    places.push_back(place);
    const fs::path shown = inHomeForm(target);
    if (shown != place)
        places.push_back(shown);
}

} // namespace

bool Scanner::SystemJunk::CoveredPlaces::overlaps(const fs::path &location) const
{
    for (const std::string &covered : paths) {
        if (Home::contains(location, covered) || Home::contains(covered, location))
            return true;
    }
    // Another name of a covered place (a case-insensitive file system): the location or a
    // folder that holds it, up to the home folder.
    const fs::path home = Home::path();
    for (fs::path place = location; place != home && Home::contains(home, place); place = place.parent_path()) {
        struct stat st {};
        if (::lstat(place.c_str(), &st) == 0 && identities.contains({st.st_dev, st.st_ino}))
            return true;
    }
    for (const fs::path &root : projectRoots) {
        if (projectWalkOffersAround(root, location))
            return true;
    }
    return false;
}

Scanner::SystemJunk::CoveredPlaces Scanner::SystemJunk::coveredPlaces()
{
    const fs::path home = Scanner::home();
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
    // The Android SDKs' NDKs and system images, and the emulators.
    for (const fs::path &sdk : PlaceCounterparts::locations(home, "Library/Android/sdk")) {
        places.push_back(sdk / "ndk");
        places.push_back(sdk / "system-images");
    }
    places.push_back(home / ".android/avd");
    // The large-file and duplicate scans offer files anywhere in their folders.
    for (const auto &roots : {largeFileRoots(), duplicateRoots()}) {
        for (const fs::path &root : roots)
            addWithTarget(places, root, walkRoot(root));
    }

    CoveredPlaces covered;
    for (const fs::path &place : places) {
        covered.paths.insert(place.native());
        struct stat st {};
        if (::lstat(place.c_str(), &st) == 0)
            covered.identities.insert({st.st_dev, st.st_ino});
    }
    for (const ProjectRoot &root : distinctProjectRoots(defaultProjectRoots())) {
        const fs::path resolved = resolvedPath(root.folder).value_or(root.folder);
        addWithTarget(covered.projectRoots, root.folder, resolved);
    }
    return covered;
}
