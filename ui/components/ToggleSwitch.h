#pragma once

#include <QAbstractButton>

// A switch: a capsule track, accent-filled when on, with a round white knob that sits at the
// trailing end when on. Checkable; a click or Space toggles it. The knob slides over 0.15 s
// (at once with motion off).
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget *parent = nullptr);

    // Sets the state without emitting toggled/clicked: for showing a value stored elsewhere.
    void setCheckedSilently(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void checkStateSet() override;
    void nextCheckState() override;
    bool hitButton(const QPoint &pos) const override;

private:
    void animateKnob();

    qreal knob_ = 0; // 0 off .. 1 on
    bool jump_ = false;
};
