#pragma once

#include "core/model/SettingsStore.h"

#include <QSettings>
#include <QString>
#include <memory>
#include <mutex>

// The user's settings in an INI file, section [General]:
// $XDG_CONFIG_HOME/sorvane/sorvane.conf (by default ~/.config/sorvane/sorvane.conf).
class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(const QString &filePath = defaultFilePath());

    static QString defaultFilePath();

    std::optional<SettingValue> value(std::string_view key) const override;
    void setValue(std::string_view key, const SettingValue &value) override;
    void remove(std::string_view key) override;

private:
    mutable std::mutex mutex_;
    std::unique_ptr<QSettings> settings_;
};
