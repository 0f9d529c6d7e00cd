/*
 * Connects the cleaner's outside services to the real system, so removals, tools, evictions and
 * waits act on the machine itself.
 */
#include "app/clean/CleanEnvironment.h"

#include "core/scan/Shell.h"
#include "platform/CloudEviction.h"
#include "platform/SafeRemove.h"

#include <thread>

Cleaner::Environment Cleaner::Environment::system()
{
    Environment environment;
    environment.admin = std::make_shared<PkexecRunner>();
    environment.runTool = [](const std::string &tool, const std::vector<std::string> &args) {
        return Shell::run(tool, args);
    };
    // Removal goes by the open folder and a name inside it, not by a full path.
    environment.remove = [](const PlacedEntry &entry) { return SafeRemove::removeAt(entry.folder(), entry.name()); };
    environment.evictOne = [](const std::filesystem::path &location) { return CloudEviction::evict(location); };
    environment.wait = [](std::chrono::nanoseconds duration) { std::this_thread::sleep_for(duration); };
    // `checkpoint` stays empty, so callers must test it before calling.
    return environment;
}
