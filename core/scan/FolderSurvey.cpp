#include "core/scan/FolderSurvey.h"

#include "core/scan/HomePlaces.h"
#include "core/scan/ParallelWalk.h"
#include "core/scan/Rules.h"
#include "core/scan/VariableFolders.h"
#include "platform/Home.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

namespace fs = std::filesystem;

namespace {

std::atomic<std::size_t> walks{0};

// `location` written below `to` where it lies below `from`; none otherwise.
std::optional<fs::path> rebased(const fs::path &location, const fs::path &from, const fs::path &to)
{
    if (from == to || !Home::contains(from, location))
        return std::nullopt;
    return to / location.lexically_relative(from);
}

// The places of the developer caches below either caches folder the scans may take, as the rule
// tables name them, each also with the home written the other way (as $HOME gives it and
// resolved), so that a folder written either way finds those below it.
std::vector<std::string> developerCachePlaces()
{
    const fs::path home = Home::path();
    const fs::path resolvedHome = Home::resolved();
    std::vector<std::string> places;
    for (const fs::path &caches : Scanner::VariableFolders::possibleCaches()) {
        for (const CacheRule &rule : Rules::caches()) {
            for (const fs::path &place : Scanner::placesOf(rule.paths, Scanner::VariableFolders::bases(caches))) {
                places.push_back(place.native());
                for (const auto &other : {rebased(place, home, resolvedHome), rebased(place, resolvedHome, home)}) {
                    if (other)
                        places.push_back(other->native());
                }
            }
        }
    }
    return places;
}

} // namespace

const Scanner::MeasuredTree *Scanner::FolderSurvey::entry(const fs::path &location) const
{
    if (location.parent_path() != folder || !location.has_filename())
        return nullptr;
    const auto found = entries.find(location.filename().native());
    return found == entries.end() ? nullptr : &found->second;
}

bool Scanner::FolderSurvey::sawAllOf(const fs::path &location) const
{
    return listed && entry(location) && !unseen.count(location.filename().native());
}

Scanner::FolderSurvey Scanner::FolderSurvey::of(const fs::path &folder)
{
    walks.fetch_add(1, std::memory_order_relaxed);
    FolderSurvey survey;
    survey.folder = folder;
    const Unwatched unwatched{Rules::packageFolders(), developerCachePlaces()};
    // A folder that is a developer cache's place, or lies in one, holds packages alone.
    const std::string root = ParallelWalk::rootPath(folder);
    const bool watched = std::none_of(unwatched.places.begin(), unwatched.places.end(),
                                      [&root](const std::string &place) { return Home::contains(place, root); });
    // The walk's threads meet names at once: the first marker is kept, the rest only cost a load.
    std::atomic<bool> seen{false};
    std::once_flag first;
    const auto met = [&](std::string_view name) {
        if (seen.load(std::memory_order_relaxed) || !Rules::isProjectMarker(name))
            return;
        std::call_once(first, [&] { survey.marker = name; });
        seen.store(true, std::memory_order_relaxed);
    };
    EntryMeasures measures =
        measureEntries(folder, watched ? std::function<void(std::string_view)>(met) : nullptr, unwatched);
    survey.entries = std::move(measures.entries);
    survey.unseen = std::move(measures.unseen);
    survey.listed = measures.listed;
    return survey;
}

std::size_t Scanner::FolderSurvey::walksMade()
{
    return walks.load(std::memory_order_relaxed);
}
