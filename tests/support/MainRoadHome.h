#pragma once

#include "support/FixtureHome.h"
#include "support/ScopedEnvironment.h"

#include <cstdint>
#include <filesystem>

// A home folder laid out for a whole run of the program, from the first scan to the freed
// Trash: one find for each kind of scan a user meets first, something already in the Trash
// that no clean may touch, and a folder nobody may read. HOME points at it for the life of
// the object; settings and the Space Map cache go to folders beside it (not inside it), so
// a snapshot of the home shows only what a clean did. TMPDIR points at an empty private
// folder beside it too, so no scan offers anything outside the fixture.
//
// The real scans find, with "largeFileMB" set to `largeFileMB`:
//   Developer Caches  ~/.npm/_cacache                          safe, delete
//   Project Junk      ~/Projects/old-shop/node_modules         safe, stale, delete
//   Duplicates        ~/Documents/contract.pdf and a copy      review, the copy to the Trash
//   Large & Old Files ~/Downloads/holiday-video.mkv            review, stale, to the Trash
class MainRoadHome {
public:
    static constexpr std::int64_t largeFileMB = 2;

    MainRoadHome();

    const std::filesystem::path &path() const { return home_.path(); }
    std::filesystem::path operator/(const std::filesystem::path &relative) const { return home_ / relative; }
    // $XDG_CONFIG_HOME (the settings file lives in sorvane/sorvane.conf under it).
    std::filesystem::path configFolder() const { return home_.root() / "config"; }
    std::filesystem::path settingsFile() const { return configFolder() / "sorvane" / "sorvane.conf"; }
    // $XDG_CACHE_HOME.
    std::filesystem::path cacheFolder() const { return home_.root() / "cache"; }
    // The freedesktop Trash of this home.
    std::filesystem::path trashFiles() const { return home_ / ".local/share/Trash/files"; }
    std::filesystem::path trashInfo() const { return home_ / ".local/share/Trash/info"; }

    // The finds.
    std::filesystem::path npmCache() const { return home_ / ".npm/_cacache"; }
    std::filesystem::path staleProject() const { return home_ / "Projects/old-shop"; }
    std::filesystem::path nodeModules() const { return staleProject() / "node_modules"; }
    std::filesystem::path largeDownload() const { return home_ / "Downloads/holiday-video.mkv"; }
    std::filesystem::path duplicate() const { return home_ / "Documents/contract.pdf"; }
    std::filesystem::path duplicateCopy() const { return home_ / "Documents/Old/contract.pdf"; }
    // An entry the user put in the Trash long before, with its description.
    std::filesystem::path trashedEarlier() const { return trashFiles() / "old-note.txt"; }
    std::filesystem::path trashedEarlierInfo() const { return trashInfo() / "old-note.txt.trashinfo"; }
    // A folder with no permissions at all (readable anyway when running as root).
    std::filesystem::path lockedFolder() const { return home_ / "Private"; }

private:
    FixtureHome home_;
    ScopedEnvironment config_;
    ScopedEnvironment cache_;
    ScopedEnvironment data_;
    ScopedEnvironment temporary_;
};
