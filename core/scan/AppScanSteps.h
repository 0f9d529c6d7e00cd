#pragma once

#include "core/model/CleanupItem.h"
#include "core/model/Date.h"
#include "core/scan/ClaimedPlaces.h"
#include "platform/ApplicationIndex.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The parts of the application scan, separate so that tests can run each one.
namespace Scanner::Apps {

// The item of one application bundle, or none (no information dictionary or identifier,
// Safari, this program, or a bundle of 5,000,000 bytes or less). Its leftovers leave out what
// another item claims (`claimed`, built for the applications; the first form builds its own).
std::optional<CleanupItem> appItem(const std::filesystem::path &bundle, Date now);
std::optional<CleanupItem> appItem(const std::filesystem::path &bundle, Date now, const ClaimedPlaces &claimed);

// The leftovers an application's item would remove, before what other items claim is left out:
// those of the identifier and name its information dictionary gives. None for a bundle that
// gives no item whatever its size (no dictionary or identifier, Safari, this program).
std::vector<std::filesystem::path> bundleLeftovers(const std::filesystem::path &bundle);

// Whether removing the bundle needs the administrator: its folder is not writable by the
// user, or the bundle belongs to the account "root".
bool needsAdministrator(const std::filesystem::path &bundle);

// Leftovers of applications that `applications` does not know, one item per identifier.
std::vector<CleanupItem> orphanedLeftovers(const ApplicationIndex &applications);

// The folders such an item would remove, grouped by identifier in the order first met, before
// the size floor and before what other items claim is left out.
std::vector<std::pair<std::string, std::vector<std::filesystem::path>>>
orphanCandidates(const ApplicationIndex &applications);

} // namespace Scanner::Apps
