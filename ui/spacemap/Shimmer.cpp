/*
 * Paints a soft band across a rectangle, either in this widget or through the static paint(),
 * which keeps no state and takes its phase from the caller. In the widget, sweep_ drives phase_
 * and every step repaints; showing starts the sweep and hiding stops it.
 */
#include "ui/spacemap/Shimmer.h"

#include "ui/style/Motion.h"
#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVariantAnimation>

Shimmer::Shimmer(QWidget *parent)
    : QWidget(parent)
    , sweep_(newSweep(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(sweep_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        phase_ = value.toReal();
        update();
    });
}

QVariantAnimation *Shimmer::newSweep(QObject *owner)
{
    auto *sweep = new QVariantAnimation(owner);
    sweep->setStartValue(startPhase);
    sweep->setEndValue(endPhase);
    sweep->setDuration(sweepMilliseconds);
    sweep->setLoopCount(-1);
    return sweep;
}

void Shimmer::paint(QPainter &painter, const QRectF &rect, qreal phase)
{
    const qreal bandWidth = 0.4 * rect.width();
    const QRectF band(rect.left() + phase * rect.width(), rect.top(), bandWidth, rect.height());
    QLinearGradient gradient(band.topLeft(), band.topRight());
    gradient.setColorAt(0, Qt::transparent);
    gradient.setColorAt(0.5, Palette::withOpacity(Tokens::brandCyan, 0.45));
    gradient.setColorAt(1, Qt::transparent);
    // The gradient belongs to the whole band and only the fill is cut to `rect`, so the band
    // slides in instead of being squeezed: 100 wide at phase -0.2, it spans -20 to 20 and shows
    // from its brightest point on.
    painter.fillRect(band.intersected(rect), gradient);
}

void Shimmer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect(), Motion::enabled() ? phase_ : stillPhase);
}

void Shimmer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    phase_ = startPhase;
    if (Motion::enabled())
        sweep_->start();
}

void Shimmer::hideEvent(QHideEvent *event)
{
    sweep_->stop();
    QWidget::hideEvent(event);
}
