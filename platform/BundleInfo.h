#pragma once

#include <string_view>

// What the application bundle says of the program on other systems, compiled in here.
namespace BundleInfo {
inline constexpr std::string_view identifier = SORVANE_BUNDLE_ID;
inline constexpr std::string_view version = SORVANE_VERSION;
inline constexpr std::string_view build = SORVANE_BUILD;
// Empty unless configured at build time.
inline constexpr std::string_view updateFeedURL = SORVANE_FEED_URL;
inline constexpr std::string_view updatePublicKey = SORVANE_PUBLIC_KEY;
} // namespace BundleInfo
