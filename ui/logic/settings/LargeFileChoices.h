#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// One choice of the "large file" picker: the stored megabytes and the byte-count label.
struct LargeFileChoice {
    std::int64_t megabytes = 0;
    QString label;
};

// 100 MB, 250 MB, 500 MB, 1 GB, 2 GB, in that order.
std::vector<LargeFileChoice> largeFileChoices();

// The position of the stored value among the choices; none for any other value (the scans
// keep using it until a choice is made).
std::optional<std::size_t> largeFileChoiceIndex(std::int64_t storedMegabytes);
