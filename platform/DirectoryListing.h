#pragma once

#include <filesystem>
#include <vector>

// The entries of a folder sorted by name; empty when it cannot be listed. Links are listed,
// not followed.
std::vector<std::filesystem::path> sortedEntries(const std::filesystem::path &folder);
