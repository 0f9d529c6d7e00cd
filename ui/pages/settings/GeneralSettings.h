#pragma once

#include "ui/pages/settings/SettingsForm.h"

#include <vector>

class AppearanceCard;
class UpdateManager;

// The General tab: the three appearance cards, the Updates section and the Scanning
// switches. A card press stores the look and applies it to every window at once.
class GeneralSettings : public SettingsForm {
    Q_OBJECT
public:
    explicit GeneralSettings(UpdateManager &updates, QWidget *parent = nullptr);

signals:
    void updateCheckRequested();

private:
    void refreshCards();

    std::vector<AppearanceCard *> cards_;
};
