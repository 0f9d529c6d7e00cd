#pragma once

namespace Overview {

// How the hero places its headline and the Smart Clean button.
enum class HeroArrangement { sideBySide, stacked };

// Side by side needs the headline, the button, the 20-point gaps either side of the flexible
// space and that space's own 20-point minimum; anything narrower stacks them.
inline HeroArrangement heroArrangement(int headlineWidth, int buttonWidth, int offeredWidth)
{
    constexpr int spacing = 20;
    constexpr int minimumGap = 20;
    const int needed = headlineWidth + spacing + minimumGap + spacing + buttonWidth;
    return needed <= offeredWidth ? HeroArrangement::sideBySide : HeroArrangement::stacked;
}

} // namespace Overview
