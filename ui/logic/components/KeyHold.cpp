#include "ui/logic/components/KeyHold.h"

bool KeyHold::continuesHold(std::uint64_t at, bool autoRepeat) const
{
    if (autoRepeat)
        return true;
    // Without a time only the mark tells.
    if (at == 0)
        return false;
    // Not let go since (or not that the application saw), or a release just before: the two
    // halves of one repeat.
    return down_ || (at_ != 0 && at >= at_ && at - at_ <= repeatGapMs);
}

bool KeyHold::press(std::uint64_t at, bool autoRepeat)
{
    repeating_ = continuesHold(at, autoRepeat);
    if (!repeating_)
        fromBefore_ = false;
    down_ = true;
    at_ = at;
    return !fromBefore_;
}

void KeyHold::release(std::uint64_t at)
{
    down_ = false;
    at_ = at;
}
