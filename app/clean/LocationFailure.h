#pragma once

#include "app/clean/CleanFailure.h"

#include <filesystem>
#include <system_error>

namespace Cleaner {

// What the user is told when taking `location` (removing it, or moving it to the Trash) failed
// with `error`: the cleaner's own words for a location that is no longer what was offered (a
// link or a mount on its way or in its place: HomeWay::breaksRule) and for a Trash that cannot
// be used; the system's words for anything else.
CleanFailure locationFailure(const std::error_code &error, const std::filesystem::path &location);

// As locationFailure, for a move to the Trash that no scan offered (the Space Map's): a location
// that is a mount point, holds one, is a symbolic link or lies on another file system is said to be
// what it is, since nothing changed since a scan.
CleanFailure unscannedLocationFailure(const std::error_code &error, const std::filesystem::path &location);

} // namespace Cleaner
