#pragma once

#include "core/model/CleanAction.h"

#include <filesystem>
#include <string>
#include <vector>

class AdminRunner;

namespace Cleaner {

// The outcome of the one administrator batch of a clean.
struct AdminBatch {
    bool granted = true;
    // The standardised locations the batch removed (those that qualified), in order.
    std::vector<std::filesystem::path> removed;

    // Whether the batch took care of `location` (compared in standardised form).
    bool covers(const std::filesystem::path &location) const;
};

// The locations of the action's administrator parts, combos flattened in order.
std::vector<std::filesystem::path> adminURLs(const CleanAction &action);

// The argument vector that removes `paths` as the administrator: "/bin/rm", "-rf", "--", paths.
std::vector<std::string> adminCommand(const std::vector<std::filesystem::path> &paths);

// The administrator's `rm` walks to `target` (a bundle in `applications` or one folder below,
// its links resolved) by its path. That walk is safe only when nobody but the administrator can
// change the folders it passes through (the one holding `applications`, and `applications`
// itself for a bundle one folder down), so none of them can be swapped for a link meanwhile, and
// when the way holds no link or mount now: it is opened from `applications` down as every other
// removal's way is. Missing parts are fine: there is nothing to remove, and only the
// administrator could make them.
bool adminWayIsSafe(const std::filesystem::path &target, const std::filesystem::path &applications = "/Applications");

// Removes in one authorised command every location that is an application bundle directly in
// /Applications or one folder below it, checked on the standardised path and again with its
// links resolved just before. A bundle also needs a way to it that only the administrator can
// change and that holds no link or mount (opened from /Applications down). Refused without
// asking when nothing qualifies or there is no runner; otherwise granted when the runner
// reports success.
AdminBatch adminDelete(const std::vector<std::filesystem::path> &urls, AdminRunner *runner);

} // namespace Cleaner
