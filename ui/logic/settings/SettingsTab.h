#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>

// The five tabs of the Settings page, in the order of their segments. The raw value is
// both the stored "settingsTab" text and the segment's label.
enum class SettingsTab {
    general,
    cleaning,
    folders,
    permissions,
    about,
};

inline constexpr std::array<SettingsTab, 5> allSettingsTabs{
    SettingsTab::general, SettingsTab::cleaning, SettingsTab::folders, SettingsTab::permissions, SettingsTab::about};

QString settingsTabRawValue(SettingsTab tab);
// The symbol name drawn beside the label.
const char *settingsTabSymbol(SettingsTab tab);

// The stored text compared exactly (case-sensitive) with the five raw values; anything
// else, or no value at all, gives General.
SettingsTab parseSettingsTab(const std::optional<std::string> &stored);
