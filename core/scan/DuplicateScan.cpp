#include "core/scan/DuplicateScan.h"

// Finds nothing yet.
std::vector<CleanupItem> Scanner::scanDuplicates()
{
    return {};
}
