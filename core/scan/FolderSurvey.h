#pragma once

#include "core/scan/Size.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Scanner {

// What a folder that a variable names holds, from one walk: every entry below it at any depth,
// hidden ones too, on the folder's own file system (as Scanner::size walks). The walk measures
// each entry directly inside the folder, for the scans that take those entries, notes whether a
// project marker (Rules::isProjectMarker) stands anywhere inside, which keeps the scans from
// taking anything of the folder, and notes the entries that hold what it could not see: so the
// folder is walked once for all of it. A marker inside a folder of installed packages
// (Rules::packageFolders) or inside a developer cache's place (the rule tables' places below
// either caches folder the scans may take) is a package's own file and does not count.
struct FolderSurvey {
    std::filesystem::path folder;
    // The name of a project marker met inside; empty when there is none.
    std::string marker;
    // Each direct entry's measure, as Scanner::measure gives it for the entry alone.
    std::unordered_map<std::string, MeasuredTree> entries;
    // The direct entries that are or hold a folder the walk could not open or list (one the user
    // may not read), or an entry it could not look at: a marker may stand there unseen.
    std::unordered_set<std::string> unseen;
    // False when the folder's own listing failed part way, or the walk could not finish: entries,
    // and a marker among them, may be missing.
    bool listed = true;

    bool holdsMarker() const { return !marker.empty(); }
    // Whether nothing of the folder may be taken: a marker stands inside, or the walk could not
    // look at all of it.
    bool raisesDoubt() const { return holdsMarker() || !listed; }

    // The measure of `location` when it is a direct entry of the folder (written below it as the
    // survey was asked for it); nullptr otherwise.
    const MeasuredTree *entry(const std::filesystem::path &location) const;

    // Whether the walk saw everything that `location`, a direct entry of the folder (written
    // below it as the survey was asked for it), holds: only then can what it holds be vouched for.
    bool sawAllOf(const std::filesystem::path &location) const;

    // Walks `folder` now.
    static FolderSurvey of(const std::filesystem::path &folder);

    // How many walks of() made in this process so far: each folder is walked once per scan and
    // once per clean.
    static std::size_t walksMade();
};

} // namespace Scanner
