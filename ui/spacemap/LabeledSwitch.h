#pragma once

#include <QAbstractButton>

class QVariantAnimation;

// A title beside a small switch, as one checkable button: a click anywhere on it, or Space,
// flips it. The knob slides over 0.15 s (at once with motion off).
class LabeledSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit LabeledSwitch(const QString &title, QWidget *parent = nullptr);

    // Shows a value stored elsewhere without emitting toggled or clicked.
    void setCheckedSilently(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void checkStateSet() override;
    void nextCheckState() override;

private:
    void slide();

    QVariantAnimation *knob_;
    qreal position_ = 0; // 0 off .. 1 on
};
