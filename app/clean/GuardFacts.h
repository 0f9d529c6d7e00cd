#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace Cleaner {

// What the guard compares every location of an action with, the same for all of them: the home
// folder, the private temporary folder, the protected folders and the excluded folders, each in
// the forms they are compared in (links resolved). Gathered once when an action begins and passed
// to `guard` and `checkOpened` for each location, so that the entries of a Trash of many thousand
// do not look them all up again one by one.
struct GuardFacts {
    // The home folder as $HOME gives it and with its links resolved.
    std::filesystem::path home;
    std::filesystem::path resolvedHome;
    // The private temporary folder as $TMPDIR gives it and resolved, when there is one and where
    // it lies leaves no doubt that it is not the user's own work (what it holds, and whether the
    // scan's old temporary files may still be taken from it, is VariableFolderLook's to say).
    std::optional<std::filesystem::path> temporary;
    std::filesystem::path resolvedTemporary;
    // The protected folders as listed, again under the resolved home folder and with their own
    // links resolved, so that neither a linked home nor a linked folder slips past the test.
    std::set<std::string> protectedLocations;
    // The device and inode of the home folder and of each protected folder found: a folder the
    // clean opened is compared by identity, so no other name for one (a protected folder renamed
    // into a location's place while the clean runs included) slips through.
    std::vector<std::pair<dev_t, ino_t>> keptFolders;
    // Each excluded folder as listed (standardised), with the forms it is compared in.
    std::vector<std::pair<std::filesystem::path, std::vector<std::filesystem::path>>> excludedFolders;

    // The facts as they are now, from the environment, the disk and the settings.
    static GuardFacts current();
};

} // namespace Cleaner
