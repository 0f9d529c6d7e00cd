#include "core/model/Preferences.h"

#include "core/model/CleanupItem.h"
#include "platform/UpdaterKeys.h"

#include <charconv>
#include <cmath>
#include <map>
#include <mutex>

namespace {

struct Registry {
    std::mutex mutex;
    std::shared_ptr<SettingsStore> store = std::make_shared<MemorySettingsStore>();
    std::map<std::string, SettingValue, std::less<>> defaults;
    std::shared_ptr<const Preferences::Observer> observer;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

std::shared_ptr<SettingsStore> currentStore()
{
    std::lock_guard lock(registry().mutex);
    return registry().store;
}

// The whole text as a whole number; none for empty text, trailing characters or a number
// beyond 64 bits.
std::optional<std::int64_t> parseInteger(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || text.empty() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A real number as a whole number when it is finite and inside the 64-bit range (the fraction
// is dropped); converting anything else would be undefined.
std::optional<std::int64_t> wholePart(double value)
{
    // 2^63 is exact as a double; every double below it converts.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(value) || value >= limit || value < -limit)
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// Text written by hand or by another tool: a whole number, or a whole real number in range.
std::optional<std::int64_t> parseNumber(std::string_view text)
{
    if (const auto whole = parseInteger(text))
        return whole;
    double real = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), real);
    if (error != std::errc() || text.empty() || end != text.data() + text.size())
        return std::nullopt;
    return wholePart(real);
}

std::optional<SettingValue> registeredDefault(std::string_view key)
{
    std::lock_guard lock(registry().mutex);
    const auto &defaults = registry().defaults;
    const auto found = defaults.find(key);
    if (found == defaults.end())
        return std::nullopt;
    return found->second;
}

// What a reader gets when the stored value cannot be read as the key's type: the registered
// default when it has the type, else the type's zero.
template <typename T>
T fallback(std::string_view key)
{
    if (const auto value = registeredDefault(key)) {
        if (const T *typed = std::get_if<T>(&*value))
            return *typed;
    }
    return T{};
}

std::string pathString(const std::filesystem::path &location)
{
    std::string text = location.native();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

bool insideExcluded(const std::string &location, const std::vector<std::string> &excluded)
{
    for (const std::string &p : excluded) {
        if (location == p)
            return true;
        if (location.size() > p.size() && location.compare(0, p.size(), p) == 0 && location[p.size()] == '/')
            return true;
    }
    return false;
}

} // namespace

SettingsStore &Preferences::d()
{
    // The store lives as long as the process once installed; callers use it immediately.
    return *currentStore();
}

void Preferences::setStore(std::shared_ptr<SettingsStore> store)
{
    std::lock_guard lock(registry().mutex);
    registry().store = std::move(store);
}

void Preferences::registerDefaults()
{
    std::lock_guard lock(registry().mutex);
    auto &defaults = registry().defaults;
    defaults.insert_or_assign(Key::appearance, std::string("system"));
    defaults.insert_or_assign(Key::scanOnLaunch, true);
    defaults.insert_or_assign(Key::preselectSafe, true);
    defaults.insert_or_assign(Key::skipTrashByDefault, false);
    defaults.insert_or_assign(Key::staleProjectDays, std::int64_t{30});
    defaults.insert_or_assign(Key::largeFileMB, std::int64_t{500});
    defaults.insert_or_assign(Key::oldDownloadDays, std::int64_t{90});
    defaults.insert_or_assign(Key::unusedAppDays, std::int64_t{90});
    defaults.insert_or_assign(Key::projectRoots, std::vector<std::string>{});
    defaults.insert_or_assign(Key::excludedPaths, std::vector<std::string>{});
    defaults.insert_or_assign(Key::mapShowsHidden, true);
    defaults.insert_or_assign(Key::betaUpdates, false);
    defaults.insert_or_assign(Key::shareAnonymousUsage, false);
}

std::optional<SettingValue> Preferences::object(std::string_view key)
{
    if (auto stored = currentStore()->value(key))
        return stored;
    return registeredDefault(key);
}

bool Preferences::boolean(std::string_view key)
{
    const auto value = object(key);
    if (!value)
        return false;
    if (const bool *b = std::get_if<bool>(&*value))
        return *b;
    if (const std::int64_t *i = std::get_if<std::int64_t>(&*value))
        return *i != 0;
    if (const double *d = std::get_if<double>(&*value))
        return std::isnan(*d) ? fallback<bool>(key) : *d != 0.0;
    if (const std::string *s = std::get_if<std::string>(&*value)) {
        if (*s == "true" || *s == "YES" || *s == "yes")
            return true;
        if (*s == "false" || *s == "NO" || *s == "no")
            return false;
        if (const auto number = parseNumber(*s))
            return *number != 0;
    }
    return fallback<bool>(key);
}

std::int64_t Preferences::integer(std::string_view key)
{
    const auto value = object(key);
    if (!value)
        return 0;
    if (const std::int64_t *i = std::get_if<std::int64_t>(&*value))
        return *i;
    if (const bool *b = std::get_if<bool>(&*value))
        return *b ? 1 : 0;
    if (const double *d = std::get_if<double>(&*value))
        return wholePart(*d).value_or(fallback<std::int64_t>(key));
    if (const std::string *s = std::get_if<std::string>(&*value)) {
        if (*s == "true")
            return 1;
        if (*s == "false")
            return 0;
        if (const auto number = parseNumber(*s))
            return *number;
    }
    return fallback<std::int64_t>(key);
}

std::optional<std::string> Preferences::string(std::string_view key)
{
    const auto value = object(key);
    if (!value)
        return std::nullopt;
    if (const std::string *s = std::get_if<std::string>(&*value))
        return *s;
    return std::nullopt;
}

std::vector<std::string> Preferences::stringList(std::string_view key)
{
    const auto value = object(key);
    if (!value)
        return {};
    if (const auto *list = std::get_if<std::vector<std::string>>(&*value))
        return *list;
    if (const std::string *s = std::get_if<std::string>(&*value))
        return {*s};
    return {};
}

void Preferences::set(std::string_view key, const SettingValue &value)
{
    const std::shared_ptr<SettingsStore> store = currentStore();
    const std::optional<SettingValue> before = store->value(key);
    store->setValue(key, value);
    if (before && *before == value)
        return;
    std::shared_ptr<const Observer> observer;
    {
        std::lock_guard lock(registry().mutex);
        observer = registry().observer;
    }
    // Called outside the lock: the observer may read the settings.
    if (observer && *observer)
        (*observer)(key);
}

void Preferences::setObserver(Observer observer)
{
    std::lock_guard lock(registry().mutex);
    registry().observer = std::make_shared<const Observer>(std::move(observer));
}

bool Preferences::isExcluded(const CleanupItem &item)
{
    const std::vector<std::string> excluded = stringList(Key::excludedPaths);
    if (excluded.empty())
        return false;
    const auto locations = item.action.urls();
    if (locations.empty())
        return false;
    for (const auto &location : locations) {
        if (!insideExcluded(pathString(location), excluded))
            return false;
    }
    return true;
}

bool Preferences::needsWelcome()
{
    if (boolean(Key::welcomeSeen))
        return false;
    return !currentStore()->value(UpdaterKeys::lastCheckTime).has_value();
}
