#pragma once

#include <QAbstractButton>

class OutsideFocusRing;
class QPainter;
class QRectF;
class QVariantAnimation;

// A switch-style toggle: a capsule track with a round knob that slides to the trailing end
// and fills the track with the accent colour while on. Checkable; Space toggles it.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget *parent = nullptr);

    // Shows a state stored elsewhere: no toggled/clicked signal, no slide.
    void setCheckedSilently(bool on);

    QSize sizeHint() const override { return {38, 22}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    // Paints the capsule and the knob into `track`, as far on as the slide has come. The
    // keyboard focus ring lies around the whole control (OutsideFocusRing).
    void paintSwitch(QPainter &painter, const QRectF &track) const;
    void checkStateSet() override;
    void nextCheckState() override;

    // The keyboard focus ring around the control.
    OutsideFocusRing *focusRing() const { return focusRing_; }

private:
    void slideTo(bool on);

    QVariantAnimation *slide_;
    OutsideFocusRing *focusRing_ = nullptr;
    qreal position_ = 0; // 0 off, 1 on
};
