#pragma once

#include <filesystem>

namespace Scanner {

// Whether the project walk of `root` (see ProjectWalk) offers a place that is `location`, holds
// it or lies inside it; both paths are written in the same form. A location that holds the root
// holds whatever the walk finds. A location below the root counts when the walk reaches it: an
// artifact folder on the way (or the location itself) is offered whole; otherwise the location
// is walked as the project walk would walk it, and any artifact folder found inside counts.
// Leans to yes where the walk's depth and hidden-folder rules would decide, so that no byte is
// offered twice.
bool projectWalkOffersAround(const std::filesystem::path &root, const std::filesystem::path &location);

} // namespace Scanner
