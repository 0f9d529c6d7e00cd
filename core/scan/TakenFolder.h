#pragma once

#include "core/scan/FolderSurvey.h"
#include "core/scan/Size.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Scanner {

// A folder that a variable names ($TMPDIR, $XDG_CACHE_HOME), as the scans take entries from it:
// where it is, what its survey measured (none for the default ~/.cache, which is never surveyed),
// and whether the variable moved it into the home, where it may hold the user's own files: what
// is taken from it then is for the user to review, never picked without them.
class TakenFolder {
public:
    explicit TakenFolder(std::filesystem::path folder, std::shared_ptr<const FolderSurvey> contents = {},
                         bool movedIntoHome = false);

    const std::filesystem::path &path() const { return folder_; }
    bool movedIntoHome() const { return movedIntoHome_; }

    // Whether the survey saw all that `location`, a direct entry of the folder, holds (always for
    // a folder that is not surveyed): an entry holding a folder the walk could not read is not
    // taken, as no one can tell what it holds.
    bool sawAllOf(const std::filesystem::path &location) const;
    // The measure of `location`: the survey's for a direct entry of the folder, else measured now.
    MeasuredTree measure(const std::filesystem::path &location) const;
    // The locations measured as one tree, as Scanner::size gives them, each from the survey where
    // it can be.
    std::int64_t size(const std::vector<std::filesystem::path> &locations) const;

private:
    std::filesystem::path folder_;
    std::shared_ptr<const FolderSurvey> contents_;
    bool movedIntoHome_ = false;
};

} // namespace Scanner
