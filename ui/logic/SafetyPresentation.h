#pragma once

#include "core/model/Category.h"
#include "core/model/Safety.h"

#include <string_view>

// How every screen shows a safety level: one label, colour, symbol and description each.
// Tokens::color(presentation(level).color) gives the QColor.
struct SafetyPresentation {
    std::string_view label;
    RgbColor color;
    std::string_view symbol;
    std::string_view description;
};

const SafetyPresentation &presentation(Safety safety);
