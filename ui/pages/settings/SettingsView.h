#pragma once

#include "ui/logic/settings/SettingsTab.h"

#include <QWidget>

class AppModel;
class UpdateManager;
class CenteredColumn;
class SettingsTabBar;

// The Settings page: its header, the segmented control of the five tabs and the chosen tab's
// content, at most 760 wide and centred. The chosen tab is stored under "settingsTab" (also
// across restarts); each tab is built afresh whenever it is shown.
class SettingsView : public QWidget {
    Q_OBJECT
public:
    SettingsView(AppModel &model, UpdateManager &updates, QWidget *parent = nullptr);

    SettingsTab currentTab() const { return tab_; }
    // The shown tab's content.
    QWidget *tabContent() const;

private:
    void choose(SettingsTab tab);
    void showTab(SettingsTab tab);
    QWidget *build(SettingsTab tab);
    void startUpdateCheck();

    AppModel &model_;
    UpdateManager &updates_;
    SettingsTab tab_ = SettingsTab::general;
    SettingsTabBar *tabBar_;
    CenteredColumn *column_;
};
