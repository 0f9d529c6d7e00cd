#include "core/scan/SystemJunkSteps.h"

#include "core/scan/Size.h"

// Filled from the developer cache rules once they are in place.
std::set<std::string> Scanner::SystemJunk::coveredCachePaths()
{
    return {};
}
