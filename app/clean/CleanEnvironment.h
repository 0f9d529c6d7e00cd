#pragma once

#include "platform/AdminRunner.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace Cleaner {

// The outside services the cleaner uses. `system()` gives the real ones; tests replace single
// members with doubles (an administrator runner that records its call, a wait that returns at once).
struct Environment {
    // Runs the one administrator batch.
    std::shared_ptr<AdminRunner> admin;
    // Runs a tool: its standard output on success, none when it cannot start or fails.
    std::function<std::optional<std::string>(const std::string &tool, const std::vector<std::string> &args)> runTool;
    // Removes a file or folder tree for good without following links.
    std::function<std::error_code(const std::filesystem::path &)> remove;
    // Drops the local copy of one cloud item.
    std::function<std::error_code(const std::filesystem::path &)> evictOne;
    // Waits before the free space is measured again.
    std::function<void(std::chrono::nanoseconds)> wait;

    static Environment system();
};

} // namespace Cleaner
