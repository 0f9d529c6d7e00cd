#pragma once

#include "core/model/SettingsStore.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CleanupItem;

// The settings: one shared store, the defaults registered at start-up, and typed reads
// that convert leniently (an INI file gives booleans and numbers back as text, and a
// one-element list as a plain string). Every read goes to the store; nothing is cached.
namespace Preferences {

namespace Key {
inline constexpr const char *appearance = "appearance";
inline constexpr const char *scanOnLaunch = "scanOnLaunch";
inline constexpr const char *preselectSafe = "preselectSafe";
inline constexpr const char *skipTrashByDefault = "skipTrashByDefault";
inline constexpr const char *staleProjectDays = "staleProjectDays";
inline constexpr const char *largeFileMB = "largeFileMB";
inline constexpr const char *oldDownloadDays = "oldDownloadDays";
inline constexpr const char *unusedAppDays = "unusedAppDays";
inline constexpr const char *projectRoots = "projectRoots";
inline constexpr const char *excludedPaths = "excludedPaths";
inline constexpr const char *mapShowsHidden = "mapShowsHidden";
inline constexpr const char *betaUpdates = "betaUpdates";
inline constexpr const char *shareAnonymousUsage = "shareAnonymousUsage";
// Used but never registered.
inline constexpr const char *welcomeSeen = "welcomeSeen";
inline constexpr const char *installCounted = "installCounted";
inline constexpr const char *settingsTab = "settingsTab";
} // namespace Key

// The shared store. Until `setStore` installs another, an in-memory store.
SettingsStore &d();
void setStore(std::shared_ptr<SettingsStore> store);

// Registers the thirteen defaults (for this process only; never written to the store).
void registerDefaults();

// The stored value, else the registered default, else none.
std::optional<SettingValue> object(std::string_view key);
bool boolean(std::string_view key);
std::int64_t integer(std::string_view key);
std::optional<std::string> string(std::string_view key); // none unless the value is text
std::vector<std::string> stringList(std::string_view key);
void set(std::string_view key, const SettingValue &value);

// Called after every `set` that stored a value different from the stored one (a first value
// counts as different), on the writer's thread. One observer; installing replaces it.
using Observer = std::function<void(std::string_view key)>;
void setObserver(Observer observer);

// Whether every location the item's action touches lies inside an excluded folder.
// Items that touch no location are never excluded.
bool isExcluded(const CleanupItem &item);

// The welcome sheet is due while "welcomeSeen" is off and the updater has never checked.
bool needsWelcome();

} // namespace Preferences
