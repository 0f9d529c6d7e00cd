#pragma once

#include "app/clean/CleanGuard.h"
#include "core/scan/FolderSurvey.h"
#include "core/scan/VariableFolders.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace Cleaner {

// A clean's own look at the folders that variables name ($TMPDIR, a caches folder that
// $XDG_CACHE_HOME moved), for what the scan took from them because a variable names them
// (Scanner::VariableFolders::takenBy): such a location is taken only while the folder still is
// what the scan took it for, where it lies and by what it holds (no project marker inside, its
// entry all seen). It lives for one clean: each folder is looked at, and walked, at most once,
// and only when a location taken from it comes up.
class VariableFolderLook {
public:
    // None when `location`, which an item gives that took it from a variable's folder as `taken`,
    // may go on to the guard; a missing verdict where it is not there (skipped, as the guard skips
    // it) or a refusal, as changed since the scan, where the folder can no longer be taken from.
    std::optional<GuardVerdict> check(Scanner::VariableFolders::Taken taken, const std::filesystem::path &location);

private:
    // One variable's folder as the clean finds it.
    struct Folder {
        // The folder as the variable writes it and resolved; empty where the variable names none
        // that the scans could take (no private temporary folder, the default caches folder).
        std::vector<std::filesystem::path> forms;
        // Where it lies, or what it holds, raises a doubt: nothing of it is taken.
        bool doubted = false;
        // Its walk, made when an entry of it first asks.
        std::shared_ptr<const Scanner::FolderSurvey> survey;
    };

    Folder &temporary();
    Folder &caches();
    // `folder`'s survey, walked now the first time, and its doubt from what it holds.
    const Scanner::FolderSurvey &surveyed(Folder &folder);

    std::optional<Folder> temporary_;
    std::optional<Folder> caches_;
};

} // namespace Cleaner
