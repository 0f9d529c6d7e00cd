#pragma once

#include <QRectF>

class QPainter;
class QPalette;

// The field of a secondary control (the secondary button, the drop-down of a setting): the
// button background with a lip one pixel deep along its lower edge that sets it off a card of
// the same colour, a thin border, a tint while hovered or pressed, the accent fill and border of
// a default button, and the keyboard focus ring inside its edge.
namespace ButtonField {

struct State {
    bool enabled = true;
    bool hovered = false;
    bool pressed = false;
    bool isDefault = false;
    bool focusRing = false;
};

// Paints the field over `rect`, the control's whole rectangle, lip included. Returns the face
// above the lip, where the label goes.
QRectF paint(QPainter &painter, const QRectF &rect, qreal radius, const QPalette &palette, State state);

} // namespace ButtonField
