#pragma once

#include "ui/components/ToggleSwitch.h"

// A title beside a small switch, as one checkable button: a click anywhere on it, or Space,
// flips it.
class LabeledSwitch : public ToggleSwitch {
    Q_OBJECT
public:
    explicit LabeledSwitch(const QString &title, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};
