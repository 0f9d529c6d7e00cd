/*
 * Keeps two values for the arc: target_, the last fraction asked for, and drawn_, what is painted
 * now. setFraction() moves the target and grow_ carries drawn_ towards it, repainting at each
 * step. The pulse is separate: it changes the symbol's scale, starts on show and stops on hide.
 */
#include "ui/sheets/confirm/CleaningRing.h"

#include "ui/style/Motion.h"
#include "ui/style/PaintRatio.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

namespace {
constexpr qreal lineWidth = 8;

constexpr int symbolSize = 30;
} // namespace

CleaningRing::CleaningRing(QWidget *parent)
    : QWidget(parent)
    , grow_(new QVariantAnimation(this))
    , pulse_(new QVariantAnimation(this))
{
    setObjectName("confirm.ring");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grow_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(grow_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        drawn_ = value.toDouble();
        update();
    });
    // The pulse: the symbol swells a little and settles, over and over.
    pulse_->setStartValue(1.0);
    // The scale goes from 1.0 down to 0.82 after 600 ms and back to 1.0 at 1200 ms. Equal ends let
    // the endless loop repeat without a jump.
    pulse_->setKeyValueAt(0.5, 0.82);
    pulse_->setEndValue(1.0);
    pulse_->setDuration(1200);
    pulse_->setLoopCount(-1);
    pulse_->setEasingCurve(QEasingCurve::InOutSine);
    connect(pulse_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        pulseScale_ = value.toDouble();
        // Repaints a square of 60 by 60 around the centre, enough for the symbol of 30, so a pulse
        // step need not redraw the whole ring.
        update(rect().center().x() - symbolSize, rect().center().y() - symbolSize, 2 * symbolSize, 2 * symbolSize);
    });
}

// Accepts any number: NaN and infinities become 0, the rest is limited to 0 to 1. A repeated
// fraction returns early, so frequent progress signals do not restart a running animation.
void CleaningRing::setFraction(double fraction)
{
    if (!std::isfinite(fraction))
        fraction = 0;
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (fraction == target_)
        return;
    target_ = fraction;
    grow_->stop();
    // Starts from what is drawn, not from the old target, so a new fraction arriving halfway does
    // not make the arc jump. A smaller fraction makes it shrink.
    grow_->setStartValue(drawn_);
    grow_->setEndValue(target_);
    Motion::start(grow_, 350);
}

// Motion is checked at each show; with motion off the symbol stays at its resting scale.
void CleaningRing::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (Motion::enabled())
        pulse_->start();
}

void CleaningRing::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    pulse_->stop();
    // Back to full size, so the next show does not begin with a half-shrunk symbol.
    pulseScale_ = 1;
}

// Returns the cached image while the pixel ratio stays the same, and renders it again after a move
// to a screen with another ratio. The colours are fixed tokens, so a palette change needs no new
// image.
const QImage &CleaningRing::symbolImage(qreal dpr)
{
    if (!symbol_.isNull() && symbol_.devicePixelRatio() == dpr)
        return symbol_;
    // The symbol's pixmap as a mask over the gradient.
    const QPixmap mask = Symbols::pixmap("sparkles", symbolSize, Qt::black, dpr);
    symbol_ = QImage(mask.size(), QImage::Format_ARGB32_Premultiplied);
    symbol_.setDevicePixelRatio(dpr);
    symbol_.fill(Qt::transparent);
    QPainter p(&symbol_);
    p.drawPixmap(0, 0, mask);
    // SourceIn keeps the gradient where the mask is opaque and leaves the rest transparent. The
    // mask has to be painted before this mode is set.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    QLinearGradient g(0, 0, 0, symbolSize);
    g.setColorAt(0, Tokens::accentStart);
    g.setColorAt(1, Tokens::accentEnd);
    p.fillRect(QRectF(0, 0, symbolSize, symbolSize), g);
    return symbol_;
}

void CleaningRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height());
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    // The pen is centred on the circle, so half its width, 4, comes off each side: a box of 96
    // gives a circle of 88 and the stroke ends at the box's edge.
    const QRectF circle = box.adjusted(lineWidth / 2, lineWidth / 2, -lineWidth / 2, -lineWidth / 2);

    QPen track(Palette::withOpacity(Palette::primary(palette()), Tokens::trackOpacity), lineWidth);
    track.setCapStyle(Qt::FlatCap);
    painter.setPen(track);
    painter.drawEllipse(circle);

    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, Tokens::accentStart);
    gradient.setColorAt(1, Tokens::accentEnd);
    // At 0 nothing is drawn, since the round caps would leave a dot at the top. A fraction of 0.25
    // gives a span of -1440, a quarter turn clockwise.
    if (drawn_ > 0) {
        QPen arc(QBrush(gradient), lineWidth);
        arc.setCapStyle(Qt::RoundCap);
        painter.setPen(arc);
        // From the top, clockwise (Qt counts angles counter-clockwise in 1/16 degree).
        painter.drawArc(circle, 90 * 16, -int(std::round(drawn_ * 360 * 16)));
    }

    const QPointF centre = box.center();
    // With the origin moved to the centre first, the scale works around the middle of the symbol
    // and not around the widget's corner.
    painter.translate(centre);
    painter.scale(pulseScale_, pulseScale_);
    painter.drawImage(QPointF(-symbolSize / 2.0, -symbolSize / 2.0), symbolImage(paintRatio(painter)));
}
