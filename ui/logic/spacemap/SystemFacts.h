#pragma once

#include "core/model/MacInfo.h"

#include <QString>
#include <cstdint>
#include <vector>

// The three tiles of the Space Map's system data strip: purgeable space, local snapshots, swap.
namespace SystemFacts {

struct Fact {
    QString symbol;
    std::uint32_t color = 0; // 0xRRGGBB
    QString value;
    QString label;
    QString help;
    bool operator==(const Fact &) const = default;
};

std::vector<Fact> facts(const MacInfo &info);

} // namespace SystemFacts
