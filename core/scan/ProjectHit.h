#pragma once

#include "core/scan/Rules.h"

#include <filesystem>

namespace Scanner {

// One find of the project walk: an artifact folder and the rule whose marker stood beside it.
struct ProjectHit {
    std::filesystem::path folder;
    const Rules::ArtifactRule *rule = nullptr; // points into the fixed table, never null in a hit
};

} // namespace Scanner
