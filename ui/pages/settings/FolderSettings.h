#pragma once

#include "ui/pages/settings/SettingsForm.h"

class FolderListEditor;

// The Folders tab: where the project scan looks, and the folders that are never cleaned.
class FolderSettings : public SettingsForm {
    Q_OBJECT
public:
    explicit FolderSettings(QWidget *parent = nullptr);

    FolderListEditor *roots() const { return roots_; }
    FolderListEditor *excluded() const { return excluded_; }

private:
    FolderListEditor *roots_;
    FolderListEditor *excluded_;
};
