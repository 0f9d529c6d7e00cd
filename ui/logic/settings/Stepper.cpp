#include "ui/logic/settings/Stepper.h"

#include <algorithm>
#include <limits>

namespace {
std::int64_t clamped(std::int64_t value, const StepperRange &range)
{
    return std::clamp(value, range.lower, range.upper);
}
} // namespace

std::int64_t stepperIncrement(std::int64_t value, const StepperRange &range)
{
    std::int64_t next = 0;
    if (__builtin_add_overflow(value, range.step, &next))
        next = std::numeric_limits<std::int64_t>::max();
    return clamped(next, range);
}

std::int64_t stepperDecrement(std::int64_t value, const StepperRange &range)
{
    std::int64_t next = 0;
    if (__builtin_sub_overflow(value, range.step, &next))
        next = std::numeric_limits<std::int64_t>::min();
    return clamped(next, range);
}

bool stepperCanIncrement(std::int64_t value, const StepperRange &range)
{
    return stepperIncrement(value, range) != value;
}

bool stepperCanDecrement(std::int64_t value, const StepperRange &range)
{
    return stepperDecrement(value, range) != value;
}
