#include "core/scan/ProjectScan.h"

// Finds nothing yet.
std::vector<std::filesystem::path> Scanner::defaultProjectRoots()
{
    return {};
}

std::vector<CleanupItem> Scanner::scanProjects(const std::vector<std::filesystem::path> &)
{
    return {};
}
