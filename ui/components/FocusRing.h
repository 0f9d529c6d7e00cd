#pragma once

#include <QWidget>

class QPainter;
class QPalette;
class QRectF;

// Whether a painted control shows its focus ring: only while it has the focus and the user
// has moved the focus with the keyboard in this window (as stock controls do), so a click,
// or the first focus a window hands out, draws no ring.
inline bool showsFocusRing(const QWidget *widget)
{
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

// The focus ring itself: the accent colour, Tokens::focusRingWidth wide, rounded.
namespace FocusRing {

// Along the inside of a shape `shape` with corners of `radius`.
void paintInside(QPainter &painter, const QRectF &shape, qreal radius, const QPalette &palette);

} // namespace FocusRing
