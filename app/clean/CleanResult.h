#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The outcome of one clean.
struct CleanResult {
    struct Item {
        std::string title;
        std::int64_t size = 0;
        bool operator==(const Item &) const = default;
    };

    std::vector<std::string> cleaned;                          // ids of the cleaned items, in order
    std::vector<Item> cleanedItems;                            // their titles and scanned sizes
    std::vector<std::pair<std::string, std::string>> failures; // (title, message) of each failed item
    std::vector<std::filesystem::path> trashed;                // where trashed locations now lie
    std::int64_t trashedSize = 0;  // scanned size of cleaned items that moved something to the Trash
    std::int64_t evictedSize = 0;  // scanned size of cleaned items whose action is an eviction
    std::int64_t expectedSize = 0; // scanned size of every item handed to the clean
    std::int64_t freeBefore = 0;   // available bytes before anything was removed
    std::int64_t freeAfter = 0;    // available bytes at the end

    bool operator==(const CleanResult &) const = default;
};
