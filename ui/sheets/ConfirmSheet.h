#pragma once

#include "ui/window/Sheet.h"

class AppModel;
class QPushButton;

// The confirmation sheet of the clean flow. Until its pages are built it shows its title and
// a Cancel button.
class ConfirmSheet : public Sheet {
    Q_OBJECT
public:
    explicit ConfirmSheet(AppModel &model, QWidget *parent = nullptr);

private:
    QPushButton *cancel_ = nullptr;
};
