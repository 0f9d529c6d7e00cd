#pragma once

#include "platform/PlaceCounterparts.h"

#include <filesystem>
#include <optional>

// The folders that variables name for the scans to take entries from wholesale: the per-user
// temporary folder ($TMPDIR, whose old entries are deleted) and the caches folder
// ($XDG_CACHE_HOME, whose entries are caches). A variable is trusted with such a folder only
// where it cannot be the user's own work; otherwise nothing is taken from it.
namespace Scanner::VariableFolders {

// Why a folder may be, or hold, the user's own work.
enum class Doubt {
    home,           // the home folder (as $HOME writes it or resolved) or a folder holding it
    personalFolder, // a personal folder (UserFolders::personal) or a folder holding one
    projectRoot,    // a folder of the "projectRoots" setting or a folder holding one
    project,        // a project: a version-control folder or a project scan marker at its top
    insideProject,  // a folder inside a project (neither the home folder nor "/" counts as one)
    holdsProject,   // a folder with a project among its entries
};

// The first doubt in the order above that holds for `folder` (an absolute path, compared as
// written and with its links resolved); none where the folder cannot be the user's own work. A
// folder inside a personal folder, such as a private temporary folder in Downloads, is fine.
std::optional<Doubt> doubt(const std::filesystem::path &folder);

// TemporaryFolder::perUser() where there is no doubt about it; none otherwise.
std::optional<std::filesystem::path> temporary();

// UserFolders::cache() where it is the default ~/.cache or there is no doubt about it; the
// default ~/.cache otherwise, as for any other value the caches variable is not taken with.
std::filesystem::path cache();

// The bases of the places the rule tables name, with the caches folder above.
PlaceCounterparts::Bases bases();

} // namespace Scanner::VariableFolders
