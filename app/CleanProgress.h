#pragma once

#include <string>

// Where a clean run stands: items finished, items in the run and the title of the one in hand.
struct CleanProgress {
    int done = 0;
    int total = 0;
    std::string current;

    bool operator==(const CleanProgress &) const = default;
};
