#pragma once

#include <array>
#include <optional>

// How much thought an item deserves before it goes. Ordered: safe < caution < review.
enum class Safety : int {
    safe = 0,
    caution = 1,
    review = 2,
};

namespace Safeties {
inline constexpr std::array<Safety, 3> all{Safety::safe, Safety::caution, Safety::review};
}

inline std::optional<Safety> safetyFromRaw(int raw)
{
    if (raw < 0 || raw > 2)
        return std::nullopt;
    return static_cast<Safety>(raw);
}
