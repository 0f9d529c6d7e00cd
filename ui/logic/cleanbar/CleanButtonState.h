#pragma once

#include "ui/logic/cleanbar/CleanBarFacts.h"

#include <QString>

// The clean bar's Clean button.
struct CleanButtonState {
    QString label; // "Clean <selected total>"
    bool enabled = false;
    double opacity = 0.5;

    bool operator==(const CleanButtonState &) const = default;
};

// Enabled only with a selection and neither a scan nor a clean running. Half opacity with
// nothing selected or while scanning; a running clean disables it without fading it.
CleanButtonState cleanButtonState(const CleanBarFacts &facts);
