#pragma once

#include "core/scan/ClaimedPlaces.h"

#include "platform/MountTable.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Scanner {

// The walk of one of the personal folders that the large-file and duplicate scans search. It
// starts where the folder leads (walkRoot) and leaves out the places claimed before the personal
// folders (a cache or a Trash that a variable put there). The walk stays on the start's file
// system and follows no link, so a start that a clean reaches plainly (HomeWay) makes every file
// it finds one a clean could take, with no check of each file's way.
struct PersonalFolderWalk {
    std::filesystem::path start;
    std::vector<std::string> skippedPlaces;

    // None when the folder can offer nothing: it leads out of the home folder, a link or another
    // file system is on the way, it is a mount point, or it lies in a place claimed first.
    static std::optional<PersonalFolderWalk> of(const std::filesystem::path &root, const ClaimedPlaces &claimed,
                                                const MountTable &mountInfo);
};

} // namespace Scanner
