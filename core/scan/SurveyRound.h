#pragma once

#include "core/scan/FolderSurvey.h"

#include <filesystem>
#include <memory>

namespace Scanner {

// One scan's look at the folders that variables name. While a round lives, each such folder is
// surveyed (FolderSurvey) once however many scans ask, so the categories of a scan, which start
// together and each decide for themselves which folders they take, walk the folder once between
// them and decide alike. Rounds may nest or overlap (two scans at once): they share what they
// surveyed, which is forgotten when the last of them ends, so the next scan looks again.
class SurveyRound {
public:
    SurveyRound();
    ~SurveyRound();
    SurveyRound(const SurveyRound &) = delete;
    SurveyRound &operator=(const SurveyRound &) = delete;

    // The survey of `folder`: the one made in the rounds alive now, or walked now when none is.
    // A scan that asks while another walks the folder waits for that walk.
    static std::shared_ptr<const FolderSurvey> survey(const std::filesystem::path &folder);
};

} // namespace Scanner
