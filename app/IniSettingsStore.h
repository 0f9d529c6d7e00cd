#pragma once

#include "core/model/SettingsStore.h"

#include <QSettings>
#include <QString>
#include <memory>
#include <mutex>

// The user's settings in an INI file, section [General]:
// $XDG_CONFIG_HOME/sorvane/sorvane.conf (by default ~/.config/sorvane/sorvane.conf).
// When something other than a regular file of sane size sits at that path (a pipe, a device,
// a link to one), the settings start from their defaults and live in memory for this run,
// and that thing is left alone.
class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(const QString &filePath = defaultFilePath());

    static QString defaultFilePath();

    std::optional<SettingValue> value(std::string_view key) const override;
    void setValue(std::string_view key, const SettingValue &value) override;
    void remove(std::string_view key) override;

    // Whether the settings go to the file (false: memory only, see above).
    bool usesFile() const { return settings_ != nullptr; }

private:
    mutable std::mutex mutex_;
    std::unique_ptr<QSettings> settings_;
    MemorySettingsStore memory_;
};
