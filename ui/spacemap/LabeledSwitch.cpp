#include "ui/spacemap/LabeledSwitch.h"

#include "ui/components/OutsideFocusRing.h"
#include "ui/style/Palette.h"
#include "ui/style/TypeScale.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {
constexpr qreal trackWidth = 26;
constexpr qreal trackHeight = 15;
constexpr qreal gap = 6;
// The ring goes round the label too, with as much room before its first letter as the track
// leaves after the knob's end.
constexpr int focusReachLabel = 7;
constexpr int focusReach = 3;
} // namespace

LabeledSwitch::LabeledSwitch(const QString &title, QWidget *parent)
    : ToggleSwitch(parent)
{
    setText(title);
    setFocusPolicy(Qt::TabFocus);
    focusRing()->setReach(QMargins(focusReachLabel, focusReach, focusReach, focusReach));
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
    const qreal trackLeft = width() - trackWidth - 1;
    painter.setFont(Type::font(TextStyle::callout));
    painter.setPen(Palette::primary(palette()));
    painter.drawText(QRectF(0, 0, trackLeft - gap, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    paintSwitch(painter, QRectF(trackLeft, (height() - trackHeight) / 2, trackWidth, trackHeight));
}
