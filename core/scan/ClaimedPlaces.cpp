/*
 * Builds a ranked list of places and answers whether a location collides with a place of an
 * earlier rank. through() fills the list in claimant order and stops after the claimant asked for;
 * add() stores each existing place in several spellings, plus its device and inode. The three
 * queries then read that list without changing it, and each ignores claims whose rank is equal to
 * or later than the one passed in. yields() looks in both directions, isClaimed() only upwards and
 * below() only downwards, so a walk can test its root with the second and get its exclusions from
 * the third.
 */
#include "core/scan/ClaimedPlaces.h"

#include "core/scan/AppScanSteps.h"
#include "core/scan/DuplicateScan.h"
#include "core/scan/HomePlaces.h"
#include "core/scan/LargeFileScan.h"
#include "core/scan/ProjectReach.h"
#include "core/scan/ProjectRootPlace.h"
#include "core/scan/ProjectScan.h"
#include "core/scan/Rules.h"
#include "core/scan/Size.h"
#include "core/scan/SystemJunkSteps.h"
#include "core/scan/VariableFolders.h"
#include "core/scan/WalkRoot.h"
#include "platform/ApplicationIndex.h"
#include "platform/Home.h"
#include "platform/MountPoint.h"
#include "platform/MountTable.h"
#include "platform/PathText.h"
#include "platform/PlaceCounterparts.h"
#include "platform/TrashLocation.h"

#include <algorithm>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Without "." and ".." steps and without a trailing "/", so that paths compare as text.
fs::path tidied(const fs::path &location)
{
    fs::path normal = location.lexically_normal();
    // After "/a/b/" is normalized the file name is empty, so the parent "/a/b" is taken. The root
    // "/" has no relative part and stays as it is.
    if (!normal.has_filename() && normal.has_relative_path())
        normal = normal.parent_path();
    return normal;
}

// A resolved location inside the resolved home folder written below Home::path() instead, the
// form the scans write their locations in; anything else as it is.
fs::path inHomeForm(const fs::path &location)
{
    const fs::path home = Home::path();
    const fs::path resolvedHome = Home::resolved();
    // With a home written /home/u that resolves to /data/u, /data/u/x becomes /home/u/x. Without
    // this form, a place reached through its real path would not match a location written below
    // the home.
    if (resolvedHome != home && Home::contains(resolvedHome, location))
        return home / location.lexically_relative(resolvedHome);
    return location;
}

// The location with the links of the folders on its way resolved, the entry itself not followed:
// a link claimed as a place is the link, never what it leads to.
fs::path withWayResolved(const fs::path &location)
{
    // The root is its own parent and a bare name has none, so neither has a way to resolve.
    if (!location.has_parent_path() || location.parent_path() == location)
        return location;
    const std::optional<fs::path> folder = resolvedPath(location.parent_path());
    return folder ? *folder / location.filename() : location;
}

void addForm(std::vector<fs::path> &forms, const fs::path &form)
{
    // The spellings of one place often coincide, so repeats are dropped here; callers need not
    // check for empty paths either.
    if (!form.empty() && std::find(forms.begin(), forms.end(), form) == forms.end())
        forms.push_back(form);
}

} // namespace

void Scanner::ClaimedPlaces::add(ClaimRank rank, const fs::path &place, const fs::path &walkedFrom)
{
    struct stat st {};
    // lstat looks at the entry itself, so a link whose target is gone still counts as existing and
    // is claimed.
    if (place.empty() || ::lstat(place.c_str(), &st) != 0)
        return;
    Claim claim{rank, {}, false};
    const fs::path written = tidied(place);
    addForm(claim.forms, written);
    const fs::path resolved = withWayResolved(written);
    addForm(claim.forms, resolved);
    addForm(claim.forms, inHomeForm(resolved));
    // A personal folder that is a link is searched where it leads.
    if (!walkedFrom.empty()) {
        addForm(claim.forms, tidied(walkedFrom));
        addForm(claim.forms, inHomeForm(tidied(walkedFrom)));
    }
    claims_.push_back(std::move(claim));
    // The same entry can be added more than once, for example by two rules or through two bases.
    // The earliest rank must win, or a claimant between the two would miss the claim.
    const auto [it, added] = identities_.try_emplace({st.st_dev, st.st_ino}, rank);
    if (!added && rank < it->second)
        it->second = rank;
}

Scanner::ClaimedPlaces Scanner::ClaimedPlaces::through(Claimant last)
{
    ClaimedPlaces claimed;
    const fs::path home = Scanner::home();
    std::vector<PlaceCounterparts::Bases> bases;
    for (const fs::path &caches : VariableFolders::possibleCaches())
        bases.push_back(VariableFolders::bases(caches));

    const std::vector<CacheRule> &rules = Rules::caches();
    // The row index is the rank within the claimant: row 3 yields to rows 0 to 2, but not to
    // itself or to row 4.
    for (std::size_t i = 0; i < rules.size(); ++i) {
        for (const PlaceCounterparts::Bases &each : bases) {
            for (const fs::path &place : placesOf(rules[i].paths, each))
                claimed.add({Claimant::developerCaches, static_cast<int>(i)}, place);
        }
    }
    // Claims later than `last` can be left out because the queries count only ranks strictly
    // before the caller's.
    if (last < Claimant::androidSdk)
        return claimed;

    for (const fs::path &sdk : PlaceCounterparts::locations(home, "Library/Android/sdk")) {
        claimed.add({Claimant::androidSdk}, sdk / "ndk");
        claimed.add({Claimant::androidSdk}, sdk / "system-images");
    }
    claimed.add({Claimant::androidSdk}, home / ".android/avd");
    if (last < Claimant::systemJunk)
        return claimed;

    const std::vector<std::string> rows = SystemJunk::systemFolderPaths();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const PlaceCounterparts::Bases &each : bases) {
            for (const fs::path &place : placesOf({rows[row]}, each))
                claimed.add({Claimant::systemJunk, static_cast<int>(row)}, place);
        }
    }
    // The fixed rows from 100 up rank after the folder rows only while that table has at most 100
    // rows, 0 to 99.
    claimed.add(deviceBackupsClaim, home / "Library/Application Support/MobileSync/Backup");
    if (const std::optional<fs::path> temporary = VariableFolders::placedTemporary())
        claimed.add(temporaryFolderClaim, *temporary);
    if (const std::optional<fs::path> trash = TrashLocation::folder())
        claimed.add(trashClaim, *trash);
    claimed.add(dockerImageClaim, home / "Library/Containers/com.docker.docker/Data/vms/0/data/Docker.raw");
    if (last < Claimant::projects)
        return claimed;

    // A project root claims only what its walk offers, so it is kept for projectWalkOffersAround;
    // a root that is not walked (a clean would refuse all of it) claims nothing.
    const MountTable mountInfo = MountTable::current();
    for (const ProjectRoot &root : distinctProjectRoots(defaultProjectRoots())) {
        if (!walksProjectRoot(projectRootPlace(root.folder, mountInfo)))
            continue;
        // The root bypasses add() on purpose: with its inode in identities_, the climb in yields()
        // would treat everything below the root as claimed.
        Claim claim{{Claimant::projects}, {}, true};
        addForm(claim.forms, root.folder);
        addForm(claim.forms, inHomeForm(resolvedPath(root.folder).value_or(root.folder)));
        claimed.claims_.push_back(std::move(claim));
    }
    if (last < Claimant::personalFolders)
        return claimed;

    for (const auto &roots : {largeFileRoots(), duplicateRoots()}) {
        for (const fs::path &root : roots)
            claimed.add({Claimant::personalFolders}, root, walkRoot(root));
    }
    if (last < Claimant::iCloud)
        return claimed;

    claimed.add({Claimant::iCloud}, home / "Library/Mobile Documents");
    if (last < Claimant::applications)
        return claimed;

    // The leftovers of the installed applications and of removed ones, whatever their size.
    for (const fs::path &bundle : ApplicationIndex::bundlesIn(ApplicationIndex::standardFolders())) {
        for (const fs::path &leftover : Apps::bundleLeftovers(bundle))
            claimed.add({Claimant::applications}, leftover);
    }
    for (const auto &[identifier, locations] : Apps::orphanCandidates(ApplicationIndex())) {
        for (const fs::path &location : locations)
            claimed.add({Claimant::applications}, location);
    }
    // Nothing after the caches folders asks for their places.
    return claimed;
}

bool Scanner::ClaimedPlaces::yields(const fs::path &location, ClaimRank rank) const
{
    const fs::path written = tidied(location);
    const fs::path resolved = withWayResolved(written);
    for (const Claim &claim : claims_) {
        // Strictly earlier, so a claimant does not yield to its own place.
        if (!(claim.rank < rank))
            continue;
        for (const fs::path &form : claim.forms) {
            if (claim.walked) {
                if (projectWalkOffersAround(form, written))
                    return true;
                continue;
            }
            // Containment is tested both ways: removing a folder would also remove a claimed place
            // inside it, and a location inside a claimed place already belongs to that item.
            for (const fs::path *path : {&written, &resolved}) {
                if (Home::contains(form, *path) || Home::contains(*path, form))
                    return true;
            }
        }
    }
    // Another name of a claimed place (a case-insensitive file system): the location or a folder
    // that holds it, up to the home folder.
    const fs::path home = Home::path();
    // If ~/Library/Caches/pip is claimed and the location is ~/library/caches/pip/http, the first
    // step finds nothing and the second meets the same device and inode. A location outside the
    // home ends the loop at once, and the home folder itself is not looked up.
    for (fs::path place = written; place != home && Home::contains(home, place); place = place.parent_path()) {
        struct stat st {};
        // A missing entry does not end the climb, since a folder above it may still be claimed.
        if (::lstat(place.c_str(), &st) != 0)
            continue;
        const auto found = identities_.find({st.st_dev, st.st_ino});
        if (found != identities_.end() && found->second < rank)
            return true;
    }
    return false;
}

bool Scanner::ClaimedPlaces::isClaimed(const fs::path &location, ClaimRank rank) const
{
    const fs::path written = tidied(location);
    const fs::path resolved = withWayResolved(written);
    for (const Claim &claim : claims_) {
        // Project roots are skipped because they claim only part of what lies below them; only
        // yields() takes them into account.
        if (claim.walked || !(claim.rank < rank))
            continue;
        for (const fs::path &form : claim.forms) {
            // One direction only: a folder that merely holds a claimed place still has content of
            // its own to walk, and below() names what to leave out.
            if (Home::contains(form, written) || Home::contains(form, resolved))
                return true;
        }
    }
    return false;
}

std::vector<fs::path> Scanner::ClaimedPlaces::below(const fs::path &root, ClaimRank rank) const
{
    const fs::path written = tidied(root);
    // Here the root itself is followed if it is a link, unlike in withWayResolved(), because the
    // walk starts inside its target.
    const fs::path resolved = resolvedPath(written).value_or(written);
    std::vector<fs::path> found;
    for (const Claim &claim : claims_) {
        if (claim.walked || !(claim.rank < rank))
            continue;
        for (const fs::path &form : claim.forms) {
            if (form != written && Home::contains(written, form))
                addForm(found, form);
            else if (form != resolved && Home::contains(resolved, form))
                addForm(found, written / form.lexically_relative(resolved));
        }
    }
    return found;
}
