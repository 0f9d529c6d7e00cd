#include "ui/logic/components/KeyHold.h"

bool KeyHold::continuesHold(std::uint64_t at, bool autoRepeat) const
{
    if (autoRepeat || down_)
        return true;
    // A release just before, with both times known: the two halves of one repeat.
    return at != 0 && at_ != 0 && at >= at_ && at - at_ <= repeatGapMs;
}

bool KeyHold::press(std::uint64_t at, bool autoRepeat)
{
    if (!continuesHold(at, autoRepeat))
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
