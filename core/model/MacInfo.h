#pragma once

// Minimal identity record so the application model can hold the Mac probe's answer; the
// probe's own version of this header replaces it.

#include <cstdint>
#include <string>

struct MacInfo {
    std::string computerName;
    std::string modelName;
    std::string chip;
    std::string osVersion;
    std::string volumeName;

    bool operator==(const MacInfo &) const = default;
};
