#pragma once

#include "core/model/Category.h"

#include <QString>
#include <cstdint>

// What a sidebar row shows after its title.
struct SidebarTrailing {
    enum class Kind { nothing, spinner, total };
    Kind kind = Kind::nothing;
    QString text; // the byte count when kind is total

    bool operator==(const SidebarTrailing &) const = default;
};

// A category still scanning shows a spinner, whatever it held before; a scan category that
// found at least one byte shows its total; everything else shows nothing.
SidebarTrailing sidebarTrailing(Category category, bool scanning, std::int64_t total);
