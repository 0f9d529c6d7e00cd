#include "ui/components/ToggleSwitch.h"

#include "ui/components/FocusRing.h"
#include "ui/style/Motion.h"
#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Tokens.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QVariantAnimation>

namespace {
constexpr QSize trackSize(38, 22);
constexpr qreal knobInset = 2;
constexpr int slideMilliseconds = 150;
} // namespace

ToggleSwitch::ToggleSwitch(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ToggleSwitch::setCheckedSilently(bool on)
{
    const QSignalBlocker block(this);
    jump_ = true;
    setChecked(on);
    jump_ = false;
}

QSize ToggleSwitch::sizeHint() const
{
    return trackSize + QSize(4, 4); // room for the focus ring
}

bool ToggleSwitch::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void ToggleSwitch::checkStateSet()
{
    QAbstractButton::checkStateSet();
    animateKnob();
}

void ToggleSwitch::nextCheckState()
{
    QAbstractButton::nextCheckState();
    animateKnob();
}

void ToggleSwitch::animateKnob()
{
    const qreal target = isChecked() ? 1 : 0;
    if (jump_) {
        knob_ = target;
        update();
        return;
    }
    if (qFuzzyCompare(knob_ + 1, target + 1))
        return;
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(knob_);
    animation->setEndValue(target);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        knob_ = value.toReal();
        update();
    });
    connect(animation, &QVariantAnimation::finished, animation, &QObject::deleteLater);
    Motion::start(animation, slideMilliseconds);
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &p = palette();
    const QRectF track(QPointF((width() - trackSize.width()) / 2.0, (height() - trackSize.height()) / 2.0),
                       QSizeF(trackSize));
    const qreal radius = track.height() / 2;
    if (!isEnabled())
        painter.setOpacity(0.45);

    const QColor off = Palette::withOpacity(Palette::primary(p), Palette::isDark(p) ? 0.24 : 0.16);
    const QColor on = Tokens::accentStart;
    QColor fill = off;
    fill.setRedF(off.redF() + (on.redF() - off.redF()) * knob_);
    fill.setGreenF(off.greenF() + (on.greenF() - off.greenF()) * knob_);
    fill.setBlueF(off.blueF() + (on.blueF() - off.blueF()) * knob_);
    fill.setAlphaF(off.alphaF() + (on.alphaF() - off.alphaF()) * knob_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);

    const qreal diameter = track.height() - 2 * knobInset;
    const qreal x = track.left() + knobInset + (track.width() - 2 * knobInset - diameter) * knob_;
    const QRectF knob(x, track.top() + knobInset, diameter, diameter);
    Shadow::paintRoundedRect(painter, knob, diameter / 2, QColor(0, 0, 0, 60), 2, QPointF(0, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(knob);

    if (showsFocusRing(this)) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Palette::withOpacity(Palette::accent(p), 0.6), 2));
        painter.drawRoundedRect(track.adjusted(-1.5, -1.5, 1.5, 1.5), radius + 1.5, radius + 1.5);
    }
}
