#pragma once

#include "core/model/CleanupItem.h"
#include "core/model/Date.h"
#include "platform/ApplicationIndex.h"

#include <filesystem>
#include <optional>
#include <vector>

// The parts of the application scan, separate so that tests can run each one.
namespace Scanner::Apps {

// The item of one application bundle, or none (no information dictionary or identifier,
// Safari, this program, or a bundle of 5,000,000 bytes or less).
std::optional<CleanupItem> appItem(const std::filesystem::path &bundle, Date now);

// Whether removing the bundle needs the administrator: its folder is not writable by the
// user, or the bundle belongs to the account "root".
bool needsAdministrator(const std::filesystem::path &bundle);

// Leftovers of applications that `applications` does not know, one item per identifier.
std::vector<CleanupItem> orphanedLeftovers(const ApplicationIndex &applications);

} // namespace Scanner::Apps
