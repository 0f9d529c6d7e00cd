#include "ui/pages/settings/StepperButton.h"

#include "ui/components/FocusRing.h"
#include "ui/style/Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal radius = 7;
}

StepperButton::StepperButton(Kind kind, QWidget *parent)
    : QAbstractButton(parent)
    , kind_(kind)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAutoRepeat(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(kind == Kind::decrement ? QStringLiteral("Decrease") : QStringLiteral("Increase"));
}

void StepperButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &p = palette();
    const bool leading = kind_ == Kind::decrement;
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    // Rounded on the outer side only, so the two halves make one capsule.
    QPainterPath shape;
    const QRectF wide = leading ? r.adjusted(0, 0, radius, 0) : r.adjusted(-radius, 0, 0, 0);
    shape.addRoundedRect(wide, radius, radius);
    QPainterPath clip;
    clip.addRect(QRectF(rect()));
    shape = shape.intersected(clip);

    QColor fill = Palette::controlBackground(p);
    if (isDown())
        fill = Palette::quaternary(p);
    painter.setPen(QPen(Palette::withOpacity(Palette::primary(p), 0.18), 1));
    painter.setBrush(fill);
    painter.drawPath(shape);
    if (!leading) {
        painter.drawLine(QPointF(r.left(), r.top() + 5), QPointF(r.left(), r.bottom() - 5));
    }

    QColor mark = Palette::primary(p);
    if (!isEnabled())
        mark = Palette::tertiary(p);
    painter.setPen(QPen(mark, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = r.center();
    painter.drawLine(QPointF(c.x() - 5, c.y()), QPointF(c.x() + 5, c.y()));
    if (!leading)
        painter.drawLine(QPointF(c.x(), c.y() - 5), QPointF(c.x(), c.y() + 5));

    if (showsFocusRing(this)) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Palette::withOpacity(Palette::accent(p), 0.6), 2));
        painter.drawPath(shape);
    }
}
