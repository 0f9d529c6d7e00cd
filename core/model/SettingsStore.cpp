/*
 * Keeps settings in a map behind one mutex, held for the whole of each call; values are copied in
 * and out, so no caller keeps a reference into the map.
 */
#include "core/model/SettingsStore.h"

std::optional<SettingValue> MemorySettingsStore::value(std::string_view key) const
{
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

void MemorySettingsStore::setValue(std::string_view key, const SettingValue &value)
{
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), value);
}

void MemorySettingsStore::remove(std::string_view key)
{
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found != values_.end())
        values_.erase(found);
}
