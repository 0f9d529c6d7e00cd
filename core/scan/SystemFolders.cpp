#include "core/scan/SystemJunkSteps.h"

#include "core/scan/HomePlaces.h"
#include "core/scan/VariableFolders.h"
#include "platform/Home.h"

#include <array>

namespace {

struct SystemFolder {
    const char *key;
    const char *title;
    const char *path; // below the home folder
    Safety safety;
    const char *explanation;
};

constexpr std::array<SystemFolder, 5> systemFolders{{
    {"ios-updates", "iPhone & iPad software updates", "Library/iTunes/iPhone Software Updates", Safety::safe,
     "iOS installers downloaded by Finder when updating a device. Downloaded again if needed."},
    {"ipad-updates", "iPad software updates", "Library/iTunes/iPad Software Updates", Safety::safe,
     "iPadOS installers downloaded by Finder."},
    {"mail-downloads", "Mail attachment downloads", "Library/Containers/com.apple.mail/Data/Library/Mail Downloads",
     Safety::safe, "Copies of attachments you opened from Mail. The originals stay in your mailbox."},
    // Titled for the freedesktop thumbnail cache that stands for it here: Quick Look is not a name
    // this desktop knows.
    {"quicklook", "Thumbnails", "Library/Containers/com.apple.QuickLook.thumbnailcache", Safety::safe,
     "Preview thumbnails. Rebuilt when you browse files."},
    {"crash-reports", "Crash & diagnostic reports", "Library/Logs/DiagnosticReports", Safety::safe,
     "Crash logs from apps. Only useful to developers debugging those crashes."},
}};

constexpr std::int64_t folderThreshold = 1'000'000;

} // namespace

std::vector<std::string> Scanner::SystemJunk::systemFolderPaths()
{
    std::vector<std::string> paths;
    for (const SystemFolder &row : systemFolders)
        paths.emplace_back(row.path);
    return paths;
}

void Scanner::SystemJunk::addSystemFolders(const ClaimedPlaces &claimed, std::vector<CleanupItem> &items)
{
    // The thumbnails lie in the caches folder, as it is decided on (its survey measured them).
    const TakenFolder caches = VariableFolders::cache();
    const PlaceCounterparts::Bases bases = VariableFolders::bases(caches.path());
    for (std::size_t index = 0; index < systemFolders.size(); ++index) {
        const SystemFolder &row = systemFolders[index];
        // The row's folder and its Linux counterpart (the freedesktop thumbnails for Quick Look's),
        // unless a place claimed before it is, holds or holds it.
        std::vector<std::filesystem::path> folders = outermostPlaces(existingPlaces(placesOf({row.path}, bases)));
        std::erase_if(folders, [&](const std::filesystem::path &folder) {
            return claimed.yields(folder, {Claimant::systemJunk, static_cast<int>(index)});
        });
        const std::int64_t bytes = caches.size(folders);
        std::string shown;
        for (const std::filesystem::path &folder : folders)
            shown += (shown.empty() ? "" : ", ") + Home::abbreviate(folder);
        if (bytes > folderThreshold)
            items.push_back(makeItem(std::string("sys:") + row.key, row.title, std::move(shown), row.explanation,
                                     row.safety, bytes, CleanAction::remove(folders)));
    }
}
