#pragma once

#include <compare>

namespace Scanner {

// Who claims a place for an item, in order of precedence. A scan never offers a location that is,
// holds or lies inside a place an earlier claimant claims, and its walks never enter one. Named
// places (rule tables, variables, settings) come first, since a walk can step around them and
// lose nothing else; then the walks over whole folders, the projects' before the personal
// folders' (which leave build output alone by name); last the finds that are defined as what is
// left of a folder (a cloud folder's entries, an application's folders, the caches folders'
// entries).
enum class Claimant {
    developerCaches,   // the cache rules' places, ranked by their row in the table
    androidSdk,        // the Android SDKs' NDKs and system images, the emulators
    systemJunk,        // the system folders (ranked by row), backups, temporary folder, Trash, Docker
    projects,          // build output, as the project walk finds it below its roots
    personalFolders,   // everything below the folders the large-file and duplicate scans search
    iCloud,            // the cloud downloads
    applications,      // the leftovers of applications, installed or removed
    applicationCaches, // the rest of the caches folders
};

// A claimant's place in the order, and within it the rank of the row that claims.
struct ClaimRank {
    Claimant claimant = Claimant::developerCaches;
    int row = 0;

    auto operator<=>(const ClaimRank &) const = default;
};

// System Junk's places after its folder rows, in the scan's order.
inline constexpr ClaimRank deviceBackupsClaim{Claimant::systemJunk, 100};
inline constexpr ClaimRank temporaryFolderClaim{Claimant::systemJunk, 101};
inline constexpr ClaimRank trashClaim{Claimant::systemJunk, 102};
inline constexpr ClaimRank dockerImageClaim{Claimant::systemJunk, 103};

} // namespace Scanner
