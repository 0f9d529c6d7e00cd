#pragma once

#include <optional>
#include <string>
#include <vector>

// One application that is running now.
struct RunningApplication {
    std::optional<std::string> bundleIdentifier;
    std::optional<std::string> displayName;
};

namespace RunningApplications {
// The running applications. Linux processes carry no bundle identifier, so none is known.
std::vector<RunningApplication> list();
} // namespace RunningApplications
