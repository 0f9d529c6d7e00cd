#pragma once

#include "app/MapNode.h"
#include "core/model/MacInfo.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// One named share of the top level's system entry, estimated from the volume figures.
struct SystemPart {
    QString name; // also its identity
    QString icon; // symbol name
    std::int64_t bytes = 0;
    bool operator==(const SystemPart &) const = default;
};

namespace SystemParts {

inline constexpr std::int64_t partBytes = 50'000'000;  // a share must be larger to be shown
inline constexpr std::int64_t restBytes = 500'000'000; // likewise the remainder

// The system entry's size split into the volume roles the probe reports, largest first, plus
// the remainder when it is large enough. Empty inside a folder, without a probe, and while the
// level has no sized system entry.
std::vector<SystemPart> systemParts(bool atTop, const std::optional<MacInfo> &info,
                                    const std::vector<MapNode> &entries);

} // namespace SystemParts
