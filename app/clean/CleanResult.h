#pragma once

// Minimal outcome record so the application model can hold the last clean's result; the
// cleaning engine's own version of this header replaces it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct CleanResult {
    struct Cleaned {
        std::string title;
        std::int64_t size = 0;
        bool operator==(const Cleaned &) const = default;
    };
    struct Failure {
        std::string title;
        std::string message;
        bool operator==(const Failure &) const = default;
    };

    std::vector<std::string> cleaned;           // ids of the items cleaned
    std::vector<Cleaned> cleanedItems;          // one per item whose action succeeded
    std::vector<Failure> failures;              // one per item whose action failed
    std::vector<std::filesystem::path> trashed; // where the clean's Trash entries are
    std::int64_t trashedSize = 0;
    std::int64_t evictedSize = 0;
    std::int64_t expectedSize = 0;
    std::int64_t freeBefore = 0;
    std::int64_t freeAfter = 0;

    bool operator==(const CleanResult &) const = default;
};
