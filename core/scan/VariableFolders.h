#pragma once

#include "core/scan/TakenFolder.h"
#include "platform/PlaceCounterparts.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// The folders that variables name for the scans to take entries from wholesale: the per-user
// temporary folder ($TMPDIR, whose old entries are deleted) and the caches folder
// ($XDG_CACHE_HOME, whose entries are caches). A variable is trusted with such a folder only
// where it cannot be the user's own work; otherwise nothing is taken from it. What the scans take
// from such a folder inside the home (any caches folder but ~/.cache) is theirs to review.
namespace Scanner::VariableFolders {

// Why a folder may be, or hold, the user's own work.
enum class Doubt {
    home,           // the home folder (as $HOME writes it, resolved, or under another path) or a folder holding it
    personalFolder, // a personal folder (UserFolders::personal) or a folder holding one
    projectRoot,    // a folder of the "projectRoots" setting or a folder holding one
    project,        // a project: a project marker (Rules::projectMarkers) at its top
    insideProject,  // a folder inside a project (neither the home folder nor "/" counts as one)
    holdsProject,   // a folder with a project marker anywhere inside it, at any depth (not one
                    // of a package: see FolderSurvey)
};

// The first doubt in the order above that where `folder` (an absolute path) lies raises, without
// walking it: the folder compared as written, with its links resolved and by identity (device and
// inode, so a bind mount of a personal folder is that folder), and its own entries and the folders
// above it looked at for a project's markers. None where that leaves no doubt. A folder inside a
// personal folder, such as a private temporary folder in Downloads, is fine.
std::optional<Doubt> placeDoubt(const std::filesystem::path &folder);

// placeDoubt(), else holdsProject where a walk of the folder now meets a project marker.
std::optional<Doubt> doubt(const std::filesystem::path &folder);

// TemporaryFolder::perUser() where neither where it lies nor what it holds raise a doubt (what it
// holds surveyed once in a SurveyRound); none otherwise. Moved into the home when it lies there.
std::optional<TakenFolder> temporary();

// TemporaryFolder::perUser() where placeDoubt() raises no doubt about it, its contents not looked
// at; none otherwise. For a check that must not walk the folder on every call.
std::optional<std::filesystem::path> placedTemporary();

// UserFolders::cache() where it is the default ~/.cache (never doubted, nor surveyed), or where
// neither where it lies nor what it holds raise a doubt (then it has been moved into the home);
// the default ~/.cache otherwise, as for any other value the caches variable is not taken with.
TakenFolder cache();

// The caches folders that cache() may take, told without looking inside the variable's: the
// variable's folder where placeDoubt() raises no doubt about it, then ~/.cache. For claiming what
// lies below either, whichever cache() takes.
std::vector<std::filesystem::path> possibleCaches();

// The bases of the places the rule tables name, with `caches` as the caches folder.
PlaceCounterparts::Bases bases(const std::filesystem::path &caches);

// What a scan's item took from the folders that variables name because a variable names them,
// told by the item's id: the temporary folder's entries (old temporary files), the caches folder's
// entries (the app caches), or places found through the caches folder (the developer caches and
// the thumbnails, where they lie in it). Only that depends on what the folder holds: anything
// else that lies in such a folder (a project's build output, a duplicate) keeps its own rule.
enum class Taken {
    nothing,
    temporaryEntries,
    cacheEntries,
    cachePlaces,
};
Taken takenBy(std::string_view itemId);

} // namespace Scanner::VariableFolders
