#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The places that paths below the home folder name on this system.
namespace Scanner {

// For each path below the home folder, in order: the path itself, then its Linux counterparts
// (PlaceCounterparts); every location once.
std::vector<std::filesystem::path> placesOf(const std::vector<std::string> &relativePaths);

// The `candidates` where something exists (the test follows links, so a link whose target is
// gone counts as absent), in order; a file or folder that two of them name (a case-insensitive
// file system, a folder given twice) is kept under the first name only, so it counts once.
std::vector<std::filesystem::path> existingPlaces(const std::vector<std::filesystem::path> &candidates);

} // namespace Scanner
