#include "core/scan/SystemJunkSteps.h"

#include "core/scan/Rules.h"
#include "core/scan/Size.h"

std::set<std::string> Scanner::SystemJunk::coveredCachePaths()
{
    const std::filesystem::path home = Scanner::home();
    std::set<std::string> covered;
    for (const CacheRule &rule : Rules::caches()) {
        for (const std::string &relative : rule.paths)
            covered.insert((home / relative).native());
    }
    return covered;
}
