#pragma once

#include "core/model/Category.h"
#include "core/model/Safety.h"

#include <string_view>

// How every screen shows a safety level: one label, colour, symbol and description each.
// Tokens::safetyColor(level) gives the colour as QColor.
struct SafetyPresentation {
    std::string_view label;
    RgbColor color;
    std::string_view symbol;
    std::string_view description;
};

namespace SafetyPresentations {
inline constexpr SafetyPresentation safe{"Safe",
                                         {0x33, 0xCC, 0x73},
                                         "checkmark.shield.fill",
                                         "Regenerated automatically. Worst case: the next build is slower."};
inline constexpr SafetyPresentation caution{"Caution",
                                            {0xFF, 0x94, 0x33},
                                            "exclamationmark.triangle.fill",
                                            "Re-downloadable, but big or slow to get back, or holds test data."};
inline constexpr SafetyPresentation review{
    "Review", {0xFF, 0xCC, 0x33}, "eye.fill", "Your own data or apps. Look before you delete."};
} // namespace SafetyPresentations

// Constant, so the style tokens take their safety colours from here at compile time.
constexpr const SafetyPresentation &presentation(Safety safety)
{
    switch (safety) {
    case Safety::safe:
        return SafetyPresentations::safe;
    case Safety::caution:
        return SafetyPresentations::caution;
    case Safety::review:
        break;
    }
    return SafetyPresentations::review;
}
