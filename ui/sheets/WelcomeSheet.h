#pragma once

#include "ui/sheet/Sheet.h"

class AppModel;
class GradientButton;
class QHBoxLayout;
class QScrollArea;

// The first-run sheet: what Sorvane does in three points, the way to Full Disk Access, the
// usage-statistics switch, and "Start Scan", the only way out (Escape and clicks outside do
// nothing). Start Scan records the welcome as seen, closes the sheet and starts the first
// scan unless one has completed or runs.
class WelcomeSheet : public Sheet {
    Q_OBJECT
public:
    explicit WelcomeSheet(AppModel &model, QWidget *parent = nullptr);

    bool isDismissable() const override { return false; }
    QAbstractButton *defaultButton() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void startScan();

    AppModel &model_;
    GradientButton *start_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    QWidget *content_ = nullptr;
    QHBoxLayout *startRow_ = nullptr;
};
