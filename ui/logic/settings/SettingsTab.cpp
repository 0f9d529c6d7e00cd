#include "ui/logic/settings/SettingsTab.h"

QString settingsTabRawValue(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::cleaning:
        return QStringLiteral("Cleaning");
    case SettingsTab::folders:
        return QStringLiteral("Folders");
    case SettingsTab::permissions:
        return QStringLiteral("Permissions");
    case SettingsTab::about:
        return QStringLiteral("About");
    case SettingsTab::general:
        break;
    }
    return QStringLiteral("General");
}

const char *settingsTabSymbol(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::cleaning:
        return "sparkles";
    case SettingsTab::folders:
        return "folder";
    case SettingsTab::permissions:
        return "lock.shield";
    case SettingsTab::about:
        return "info.circle";
    case SettingsTab::general:
        break;
    }
    return "gearshape";
}

SettingsTab parseSettingsTab(const std::optional<std::string> &stored)
{
    if (!stored)
        return SettingsTab::general;
    const QString text = QString::fromStdString(*stored);
    for (SettingsTab tab : allSettingsTabs) {
        if (settingsTabRawValue(tab) == text)
            return tab;
    }
    return SettingsTab::general;
}
