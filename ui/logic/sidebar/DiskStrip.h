#pragma once

#include "core/model/DiskInfo.h"
#include "core/model/MacInfo.h"

#include <QString>
#include <optional>

// The free-space strip at the foot of the sidebar.
struct DiskStrip {
    // Warm when the disk is nearly full (or its figures are unreadable), else the accent.
    enum class Tone { accent, warm };

    QString volume;      // the home volume's name
    QString freeText;    // "<available> free"
    double fraction = 1; // the used share the bar fills
    Tone tone = Tone::warm;

    bool operator==(const DiskStrip &) const = default;
};

// The bar is full and warm when the total is unreadable; warm too when less than a tenth is
// free (exactly a tenth is not "less"). The volume is "Disk" until the computer probe answers.
DiskStrip diskStrip(const DiskInfo &disk, const std::optional<MacInfo> &mac);
