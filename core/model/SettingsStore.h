#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One stored setting value.
using SettingValue = std::variant<bool, std::int64_t, double, std::string, std::vector<std::string>>;

// The user's settings as stored between launches. Implementations are safe to call from
// any thread. Registered defaults are not the store's business (see Preferences).
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<SettingValue> value(std::string_view key) const = 0;
    virtual void setValue(std::string_view key, const SettingValue &value) = 0;
    virtual void remove(std::string_view key) = 0;
};

// A store that lives in memory only: tests, and the time before start-up installs the real one.
class MemorySettingsStore : public SettingsStore {
public:
    std::optional<SettingValue> value(std::string_view key) const override;
    void setValue(std::string_view key, const SettingValue &value) override;
    void remove(std::string_view key) override;

private:
    mutable std::mutex mutex_;
    std::map<std::string, SettingValue, std::less<>> values_;
};
