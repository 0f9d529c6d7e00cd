#pragma once

#include "ui/pages/settings/SettingsForm.h"

class AppModel;
class FormGroup;
class SettingsHeader;

// The Permissions tab: which watched folders the last access check could read, the way to
// give the missing permission, and what Sorvane does and does not do with the user's data.
// Every time the tab appears it asks the model for a fresh access check.
class PermissionSettings : public SettingsForm {
    Q_OBJECT
public:
    explicit PermissionSettings(AppModel &model, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuildAccessRows();

    AppModel &model_;
    SettingsHeader *accessHeader_;
    FormGroup *accessGroup_;
};
