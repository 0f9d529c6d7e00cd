#pragma once

#include "ui/pages/settings/SettingsForm.h"

// The Cleaning tab: whether personal files skip the Trash by default, and the four
// thresholds the scans use from the next scan on. Every control writes its setting at once.
class CleaningSettings : public SettingsForm {
    Q_OBJECT
public:
    explicit CleaningSettings(QWidget *parent = nullptr);
};
