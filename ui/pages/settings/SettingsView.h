#pragma once

#include <QWidget>

class AppModel;
class UpdateManager;

// The settings page. Until it is built this page shows its title only.
class SettingsView : public QWidget {
    Q_OBJECT
public:
    SettingsView(AppModel &model, UpdateManager &updates, QWidget *parent = nullptr);
};
