/*
 * Tries to evict a cloud item as a whole and turns to the files below it only when that fails.
 */
#include "app/clean/Cleaner.h"

namespace fs = std::filesystem;

std::optional<Cleaner::CleanFailure> Cleaner::evict(const fs::path &location, const Environment &environment)
{
    auto evictOne = [&](const fs::path &p) {
        // With no evictOne set, each attempt yields not_supported, so the call fails rather than
        // claiming success.
        return environment.evictOne ? environment.evictOne(p) : std::make_error_code(std::errc::not_supported);
    };
    std::error_code kept = evictOne(location);
    if (!kept)
        return std::nullopt;

    // The item as a whole would not go: try each file inside it. Links are never followed.
    std::error_code walkError;
    fs::recursive_directory_iterator it(location, walkError);
    if (walkError)
        return kept;
    int evicted = 0;
    for (const fs::recursive_directory_iterator end; it != end; it.increment(walkError)) {
        if (walkError) {
            walkError.clear();
            continue;
        }
        std::error_code statusError;
        const fs::file_status status = it->symlink_status(statusError);
        if (statusError || !fs::is_regular_file(status))
            continue;
        // Starts as the whole item's error and is replaced by each later one, yet counts only if
        // nothing went: two files evicted and one failed is success.
        if (const std::error_code error = evictOne(it->path()))
            kept = error;
        else
            ++evicted;
    }
    if (evicted > 0)
        return std::nullopt;
    return kept;
}
