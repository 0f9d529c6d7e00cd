#pragma once

#include <string_view>

// Compares two texts with runs of digits compared as numbers, so that "18.2" sorts after
// "9.3" and "ndk-10" after "ndk-9". Other characters compare by their byte values. Runs
// of any length compare correctly (no conversion to a machine integer); leading zeros do
// not count, so "07" and "7" are equal. Negative when `a` sorts first, 0 when equal.
int naturalCompare(std::string_view a, std::string_view b);

inline bool naturalLess(std::string_view a, std::string_view b)
{
    return naturalCompare(a, b) < 0;
}
