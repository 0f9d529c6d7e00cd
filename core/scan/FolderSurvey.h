#pragma once

#include "core/scan/Size.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace Scanner {

// What a folder that a variable names holds, from one walk: every entry below it at any depth,
// hidden ones too, on the folder's own file system (as Scanner::size walks). The walk measures
// each entry directly inside the folder, for the scans that take those entries, and notes whether
// a project marker (Rules::isProjectMarker) stands anywhere inside, which keeps the scans from
// taking anything of the folder: so the folder is walked once for both.
struct FolderSurvey {
    std::filesystem::path folder;
    // The name of a project marker met inside; empty when there is none.
    std::string marker;
    // Each direct entry's measure, as Scanner::measure gives it for the entry alone.
    std::unordered_map<std::string, MeasuredTree> entries;

    bool holdsMarker() const { return !marker.empty(); }

    // The measure of `location` when it is a direct entry of the folder (written below it as the
    // survey was asked for it); nullptr otherwise.
    const MeasuredTree *entry(const std::filesystem::path &location) const;

    // Walks `folder` now.
    static FolderSurvey of(const std::filesystem::path &folder);
};

} // namespace Scanner
