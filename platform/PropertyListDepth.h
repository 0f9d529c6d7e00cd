#pragma once

#include <string_view>

// How deeply a property list nests, found without building it: libplist converts nested
// arrays and dictionaries by recursion, so a crafted file of a few hundred thousand nested
// arrays would overflow the stack inside it. Both forms are measured here with loops only.
namespace PropertyListDepth {

// Whether no array or dictionary in `bytes` (XML or binary) lies deeper than `limit` levels.
// A binary list whose objects refer to themselves, or whose offsets or references point
// outside the file, counts as too deep: libplist must never see it either.
bool within(std::string_view bytes, int limit);

} // namespace PropertyListDepth
