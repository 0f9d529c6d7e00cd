#pragma once

#include <QWidget>

class QPainter;
class QVariantAnimation;

// The loading band that stands for a size not measured yet: a band 0.4 of the width wide,
// transparent, brand cyan at 45 %, transparent, sweeping left to right over 1.3 s for ever
// while it is on screen. Owners clip it to their own shape. With motion off it stands still
// at `stillPhase`, so a picture still shows that something is loading.
class Shimmer : public QWidget {
    Q_OBJECT
public:
    explicit Shimmer(QWidget *parent = nullptr);

    static constexpr qreal startPhase = -0.4;
    static constexpr qreal endPhase = 1.0;
    static constexpr int sweepMilliseconds = 1300;
    static constexpr qreal stillPhase = 0.3;

    // Paints the band into `rect` at `phase` (the band's left edge as a fraction of the width).
    static void paint(QPainter &painter, const QRectF &rect, qreal phase);
    // The endless sweep of `phase`, stopped; for views that paint bands of their own with
    // paint() (list rows, the treemap's placeholder) and start it only while one is on screen.
    static QVariantAnimation *newSweep(QObject *owner);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QVariantAnimation *sweep_;
    qreal phase_ = startPhase;
};
