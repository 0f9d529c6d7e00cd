#include "core/scan/FolderSurvey.h"

#include "core/scan/Rules.h"

#include <atomic>
#include <mutex>

namespace fs = std::filesystem;

const Scanner::MeasuredTree *Scanner::FolderSurvey::entry(const fs::path &location) const
{
    if (location.parent_path() != folder || !location.has_filename())
        return nullptr;
    const auto found = entries.find(location.filename().native());
    return found == entries.end() ? nullptr : &found->second;
}

Scanner::FolderSurvey Scanner::FolderSurvey::of(const fs::path &folder)
{
    FolderSurvey survey;
    survey.folder = folder;
    // The walk's threads meet names at once: the first marker is kept, the rest only cost a load.
    std::atomic<bool> seen{false};
    std::once_flag first;
    survey.entries = measureEntries(folder, [&](std::string_view name) {
        if (seen.load(std::memory_order_relaxed) || !Rules::isProjectMarker(name))
            return;
        std::call_once(first, [&] { survey.marker = name; });
        seen.store(true, std::memory_order_relaxed);
    });
    return survey;
}
