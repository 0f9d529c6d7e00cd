#pragma once

#include "ui/style/FocusOrigin.h"

#include <QWidget>

class QPainter;
class QPalette;
class QRectF;

// Whether a painted control shows its focus ring: only while it has the focus and the keyboard
// brought it there (FocusOrigin), so a click, or the first focus a window hands out, draws none.
inline bool showsFocusRing(const QWidget *widget)
{
    return FocusOrigin::fromKeyboard(widget);
}

// The focus ring itself: the accent colour, Tokens::focusRingWidth wide, rounded.
namespace FocusRing {

// Along the inside of a shape `shape` with corners of `radius`.
void paintInside(QPainter &painter, const QRectF &shape, qreal radius, const QPalette &palette);

} // namespace FocusRing
