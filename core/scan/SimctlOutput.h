#pragma once

#include "core/model/CleanupItem.h"
#include "core/model/Date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The simulator control tool's JSON listings turned into cleanup items.
namespace Simctl {

inline constexpr const char *tool = "/usr/bin/xcrun";

// "watchOS", "tvOS", "visionOS" or "iOS" from a runtime's platform identifier.
std::string platformName(std::string_view platformIdentifier);

// "iOS 17.2" from a device list key such as "com.apple.CoreSimulator.SimRuntime.iOS-17-2".
std::string runtimeDisplayName(std::string_view runtimeKey);

// The deletable runtimes of `simctl runtime list -j`; the newest version (over all platforms)
// is explained as such and never stale, the others are stale when last used more than
// `staleDays` days before `now`. Empty when the listing has another shape.
std::vector<CleanupItem> runtimeItems(std::string_view json, Date now, std::int64_t staleDays);

struct DeviceFindings {
    std::vector<CleanupItem> items;    // available devices holding more than 200,000,000 bytes
    std::int64_t unavailableBytes = 0; // data of the devices whose runtime is gone
};
// The devices of `simctl list devices -j`; none when the listing has another shape.
std::optional<DeviceFindings> deviceItems(std::string_view json);

// The one item that deletes every unavailable simulator.
CleanupItem unavailableItem(std::int64_t bytes);

} // namespace Simctl
