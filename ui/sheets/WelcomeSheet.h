#pragma once

#include "ui/window/Sheet.h"

class AppModel;
class QPushButton;

// The first-run sheet. It cannot be dismissed; "Start Scan" is the only way out.
class WelcomeSheet : public Sheet {
    Q_OBJECT
public:
    explicit WelcomeSheet(AppModel &model, QWidget *parent = nullptr);

    bool isDismissable() const override { return false; }
    QAbstractButton *defaultButton() const override;

private:
    QPushButton *start_ = nullptr;
};
