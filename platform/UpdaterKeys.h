#pragma once

// Settings keys that belong to the updater layer. The last-check time is written only by
// the updater; its presence alone tells that the program has run before.
namespace UpdaterKeys {
inline constexpr const char *lastCheckTime = "updaterLastCheckTime";
// The user's choices on the settings page: check daily by themselves, download by themselves.
inline constexpr const char *automaticallyChecks = "updaterAutomaticChecks";
inline constexpr const char *automaticallyDownloads = "updaterAutomaticDownloads";
} // namespace UpdaterKeys
