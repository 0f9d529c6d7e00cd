#pragma once

#include <cstddef>
#include <cstdint>

class AppModel;

// The few figures of the model that the clean bar shows, read in one place.
struct CleanBarFacts {
    bool isCleaning = false;
    std::size_t scanningCount = 0;      // categories whose scan has not finished
    std::size_t selectedCount = 0;      // ids in the selection
    std::size_t selectedCategories = 0; // distinct categories among the selected items
    std::int64_t selectedSize = 0;      // summed size of the selected items
    std::int64_t available = 0;         // free bytes on the home volume

    static CleanBarFacts of(const AppModel &model);
};
