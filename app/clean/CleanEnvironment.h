#pragma once

#include "platform/AdminRunner.h"
#include "platform/PlacedEntry.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace Cleaner {

// The moments of a removal at which the file system may change under the cleaner's feet.
enum class Checkpoint {
    beforeRemoval,   // the way to the entry is open and checked; the removal comes next
    beforeTrashMove, // the move to the Trash has started (Trash open, name reserved); the move comes next
    afterTrashMove,  // the entry is in the Trash; its check for a mount made meanwhile comes next
};

// The outside services the cleaner uses. `system()` gives the real ones; tests replace single
// members with doubles (an administrator runner that records its call, a wait that returns at once).
struct Environment {
    // Runs the one administrator batch.
    std::shared_ptr<AdminRunner> admin;
    // Runs a tool: its standard output on success, none when it cannot start or fails.
    std::function<std::optional<std::string>(const std::string &tool, const std::vector<std::string> &args)> runTool;
    // Removes an entry (a file, a link or a whole folder tree) for good through the folder that
    // holds it, without following links.
    std::function<std::error_code(const PlacedEntry &)> remove;
    // Drops the local copy of one cloud item.
    std::function<std::error_code(const std::filesystem::path &)> evictOne;
    // Waits before the free space is measured again.
    std::function<void(std::chrono::nanoseconds)> wait;
    // Called with the location as the item gives it at each checkpoint; none in real runs.
    // Tests change the file system here to play a race out at a chosen moment.
    std::function<void(Checkpoint, const std::filesystem::path &)> checkpoint;

    static Environment system();
};

} // namespace Cleaner
