#pragma once

#include <QImage>
#include <QWidget>

class QVariantAnimation;

// The cleaning page's ring: a faint track, a gradient arc that grows clockwise from the top
// to the run's fraction, and a pulsing sparkles symbol in its centre. The pulse runs only
// while the ring is on screen and motion is on.
class CleaningRing : public QWidget {
    Q_OBJECT
public:
    explicit CleaningRing(QWidget *parent = nullptr);

    void setFraction(double fraction);
    // The fraction it is heading for (the drawn arc may still be catching up).
    double fraction() const { return target_; }

    QSize sizeHint() const override { return {96, 96}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The sparkles filled with the ring's gradient, made once per device pixel ratio.
    const QImage &symbolImage(qreal dpr);

    QVariantAnimation *grow_;
    QVariantAnimation *pulse_;
    double target_ = 0;
    double drawn_ = 0;
    double pulseScale_ = 1;
    QImage symbol_;
};
