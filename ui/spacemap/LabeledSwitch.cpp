#include "ui/spacemap/LabeledSwitch.h"

#include "ui/style/Motion.h"
#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

namespace {
constexpr qreal trackWidth = 26;
constexpr qreal trackHeight = 15;
constexpr qreal gap = 6;
} // namespace

LabeledSwitch::LabeledSwitch(const QString &title, QWidget *parent)
    : QAbstractButton(parent)
    , knob_(new QVariantAnimation(this))
{
    setText(title);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(knob_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        position_ = value.toReal();
        update();
    });
}

void LabeledSwitch::setCheckedSilently(bool on)
{
    if (on == isChecked())
        return;
    const bool blocked = blockSignals(true);
    setChecked(on);
    blockSignals(blocked);
}

void LabeledSwitch::checkStateSet()
{
    slide();
}

void LabeledSwitch::nextCheckState()
{
    QAbstractButton::nextCheckState();
    slide();
}

void LabeledSwitch::slide()
{
    knob_->stop();
    knob_->setStartValue(position_);
    knob_->setEndValue(isChecked() ? 1.0 : 0.0);
    Motion::start(knob_, 150);
}

QSize LabeledSwitch::sizeHint() const
{
    const QFontMetricsF metrics(Type::font(TextStyle::callout));
    const qreal width = metrics.horizontalAdvance(text()) + gap + trackWidth + 2;
    return {int(std::ceil(width)), int(std::ceil(std::max<qreal>(metrics.height(), trackHeight) + 4))};
}

void LabeledSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = Palette::primary(palette());
    painter.setFont(Type::font(TextStyle::callout));
    painter.setPen(primary);
    const qreal trackLeft = width() - trackWidth - 1;
    painter.drawText(QRectF(0, 0, trackLeft - gap, height()), Qt::AlignLeft | Qt::AlignVCenter, text());

    const QRectF track(trackLeft, (height() - trackHeight) / 2, trackWidth, trackHeight);
    const QColor off = Palette::withOpacity(primary, 0.15);
    const QColor on = Palette::accent(palette());
    QColor fill;
    fill.setRgbF(
        off.redF() + (on.redF() - off.redF()) * position_, off.greenF() + (on.greenF() - off.greenF()) * position_,
        off.blueF() + (on.blueF() - off.blueF()) * position_, off.alphaF() + (on.alphaF() - off.alphaF()) * position_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, trackHeight / 2, trackHeight / 2);
    const qreal knobSide = trackHeight - 4;
    const qreal knobX = track.left() + 2 + (track.width() - 4 - knobSide) * position_;
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(QRectF(knobX, track.top() + 2.5, knobSide, knobSide));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(knobX, track.top() + 2, knobSide, knobSide));
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(on, 1.5));
        painter.drawRoundedRect(track.adjusted(-1.5, -1.5, 1.5, 1.5), trackHeight / 2 + 1.5, trackHeight / 2 + 1.5);
    }
}
