/*
 * Draws a switch whose knob and track colour both follow one position between 0 and 1. A change of
 * the checked state starts an animation towards the matching end, whose values update the position
 * and repaint. A silent change skips the animation and sets the position directly.
 */
#include "ui/components/ToggleSwitch.h"

#include "ui/components/OutsideFocusRing.h"
#include "ui/style/Motion.h"
#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QVariantAnimation>

namespace {
// The ring lies around the switch, apart from it: along the track it would not show on the
// accent of a switch that is on.
constexpr int focusReach = 3;
constexpr qreal capsuleRadius = 1000; // as round as the height allows
} // namespace

ToggleSwitch::ToggleSwitch(QWidget *parent)
    : QAbstractButton(parent)
    , slide_(new QVariantAnimation(this))
{
    setCheckable(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    focusRing_ = new OutsideFocusRing(this, QMargins(focusReach, focusReach, focusReach, focusReach), capsuleRadius);
    slide_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        position_ = value.toReal();
        update();
    });
}

void ToggleSwitch::setCheckedSilently(bool on)
{
    {
        const QSignalBlocker block(this);
        setChecked(on);
    }
    // Blocking signals does not keep setChecked() from calling checkStateSet(), which starts a
    // slide. It has to be stopped after that call, before the end position is set, or it would go
    // on moving the knob.
    slide_->stop();
    position_ = on ? 1.0 : 0.0;
    update();
}

void ToggleSwitch::checkStateSet()
{
    QAbstractButton::checkStateSet();
    slideTo(isChecked());
}

// A click changes the state through here, and Qt does not call checkStateSet() for a setChecked()
// made inside nextCheckState(), so both overrides start the slide.
void ToggleSwitch::nextCheckState()
{
    QAbstractButton::nextCheckState();
    slideTo(isChecked());
}

void ToggleSwitch::slideTo(bool on)
{
    slide_->stop();
    // Starting from the current position lets a switch flipped back in mid-slide turn round
    // without a jump.
    slide_->setStartValue(position_);
    slide_->setEndValue(on ? 1.0 : 0.0);
    Motion::start(slide_, 150);
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);
    paintSwitch(painter, QRectF(rect()).adjusted(1, 1, -1, -1));
}

void ToggleSwitch::paintSwitch(QPainter &painter, const QRectF &track) const
{
    const qreal radius = track.height() / 2;
    const QColor off = Palette::withOpacity(Palette::primary(palette()), Tokens::toggleOffOpacity);
    const QColor on = Palette::accent(palette());
    QColor fill = off;
    // Each channel, alpha included, is blended linearly: at position 0.25 the fill is a quarter of
    // the way from the off colour to the accent.
    fill.setRedF(off.redF() + (on.redF() - off.redF()) * position_);
    fill.setGreenF(off.greenF() + (on.greenF() - off.greenF()) * position_);
    fill.setBlueF(off.blueF() + (on.blueF() - off.blueF()) * position_);
    fill.setAlphaF(off.alphaF() + (on.alphaF() - off.alphaF()) * position_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);

    const qreal knob = track.height() - 4;
    // At the hinted size of 38 by 22 the track is 36 by 20 and the knob 16, so the knob travels
    // 16, from 2 to 18 past the track's left edge, and keeps a gap of 2 at either end.
    const qreal x = track.left() + 2 + (track.width() - knob - 4) * position_;
    painter.setPen(QPen(Palette::withOpacity(Qt::black, Tokens::toggleKnobEdgeOpacity), 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}
