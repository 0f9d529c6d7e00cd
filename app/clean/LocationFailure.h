#pragma once

#include "app/clean/CleanFailure.h"

#include <filesystem>
#include <system_error>

namespace Cleaner {

// What the user is told when taking `location` (removing it, or moving it to the Trash) failed
// with `error`: the cleaner's own words for a location that is no longer what was offered (a
// link or a mount on its way or in its place: HomeWay::notPlain()) and for a Trash that cannot
// be used; the system's words for anything else.
CleanFailure locationFailure(const std::error_code &error, const std::filesystem::path &location);

} // namespace Cleaner
