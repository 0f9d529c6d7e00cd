#pragma once

// Settings keys that belong to the updater layer. The last-check time is written only by
// the updater; its presence alone tells that the program has run before.
namespace UpdaterKeys {
inline constexpr const char *lastCheckTime = "updaterLastCheckTime";
}
