/*
 * Answers for a folder from its survey where there is one and from the disk otherwise, so that
 * surveyed entries need no second walk.
 */
#include "core/scan/TakenFolder.h"

#include <utility>

namespace fs = std::filesystem;

Scanner::TakenFolder::TakenFolder(fs::path folder, std::shared_ptr<const FolderSurvey> contents, bool movedIntoHome)
    : folder_(std::move(folder))
    , contents_(std::move(contents))
    , movedIntoHome_(movedIntoHome)
{
}

bool Scanner::TakenFolder::sawAllOf(const fs::path &location) const
{
    return !contents_ || contents_->sawAllOf(location);
}

Scanner::MeasuredTree Scanner::TakenFolder::measure(const fs::path &location) const
{
    if (contents_) {
        // A null entry is not an error: it falls through to a fresh measurement.
        if (const MeasuredTree *tree = contents_->entry(location))
            return *tree;
    }
    return Scanner::measure(location);
}

std::int64_t Scanner::TakenFolder::size(const std::vector<fs::path> &locations) const
{
    std::vector<MeasuredTree> trees;
    trees.reserve(locations.size());
    for (const fs::path &location : locations)
        trees.push_back(measure(location));
    // Adding the sizes separately would count a file hard-linked from two locations twice.
    return sizeTogether(trees);
}
