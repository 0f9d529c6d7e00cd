#pragma once

#include <cstdint>

// A stepper's bounds and step. A press adds or subtracts the step and a result beyond a
// bound becomes that bound; a stored value outside the bounds is shown as it is until the
// next press.
struct StepperRange {
    std::int64_t lower = 0;
    std::int64_t upper = 0;
    std::int64_t step = 1;
};

// Saturating: a value stored from outside may be near the limits of the integer.
std::int64_t stepperIncrement(std::int64_t value, const StepperRange &range);
std::int64_t stepperDecrement(std::int64_t value, const StepperRange &range);

// Whether a press in that direction changes a value. Only a value at a bound stays put: one
// stored beyond either bound moves back into the range on either press.
bool stepperCanIncrement(std::int64_t value, const StepperRange &range);
bool stepperCanDecrement(std::int64_t value, const StepperRange &range);
