#pragma once

#include "ui/logic/update/UpdateCheckOutcome.h"
#include "ui/sheet/Sheet.h"

class GradientButton;

// How the update check the user asked for ended: the version found with its download page,
// that this is the newest version, or why the check failed. A small sheet over the window;
// Escape, a click outside or its buttons close it.
class UpdateCheckSheet : public Sheet {
    Q_OBJECT
public:
    explicit UpdateCheckSheet(const UpdateCheckOutcome &outcome, QWidget *parent = nullptr);

    int sheetWidth() const override { return 420; }
    QAbstractButton *defaultButton() const override;

private:
    GradientButton *default_ = nullptr;
};
