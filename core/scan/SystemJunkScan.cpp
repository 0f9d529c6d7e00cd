#include "core/scan/SystemJunkScan.h"

#include "core/scan/ClaimedPlaces.h"
#include "core/scan/SurveyRound.h"
#include "core/scan/SystemJunkSteps.h"
#include "core/scan/VariableFolders.h"

#include <chrono>

Scanner::SystemJunkPlaces Scanner::SystemJunkPlaces::standard()
{
    return SystemJunkPlaces{
        ApplicationIndex(ApplicationIndex::standardFolders()),
        {"/usr/local/bin/docker", "/opt/homebrew/bin/docker", "/Applications/Docker.app/Contents/Resources/bin/docker"},
    };
}

std::vector<CleanupItem> Scanner::scanSystemJunk()
{
    return scanSystemJunk(SystemJunkPlaces::standard());
}

std::vector<CleanupItem> Scanner::scanSystemJunk(const SystemJunkPlaces &places)
{
    // The folders that variables name are walked once for every step that takes from them.
    const SurveyRound round;
    // Every step runs whatever the earlier ones found; none of them throws on the file
    // system, and an unexpected failure (memory) leaves the items found so far.
    std::vector<CleanupItem> items;
    try {
        SystemJunk::addApplicationCaches(places.applications, items);
        // The places up to System Junk's own, read once for its steps: a system folder, a backup,
        // the temporary folder or the Trash that is, holds or lies in a place claimed before it (a
        // developer cache, the Android SDK, an earlier system folder) is that place's item's.
        const ClaimedPlaces claimed = ClaimedPlaces::through(Claimant::systemJunk);
        SystemJunk::addSystemFolders(claimed, items);
        SystemJunk::addDeviceBackups(claimed, items);
        // Only a temporary folder that cannot be the user's own work: its old entries go for good.
        std::optional<TakenFolder> temporary = VariableFolders::temporary();
        if (temporary && claimed.yields(temporary->path(), temporaryFolderClaim))
            temporary.reset();
        SystemJunk::addOldTemporaryFiles(temporary, std::chrono::system_clock::now(), items);
        SystemJunk::addTrash(claimed, items);
        SystemJunk::addDocker(places.dockerExecutables, items);
    } catch (...) {
    }
    return items;
}
