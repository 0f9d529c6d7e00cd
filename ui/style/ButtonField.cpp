/*
 * Paints a button's field in layers from the bottom up, lip, background, state tints, border and
 * focus ring, and returns the face rectangle above the lip. Nothing is kept between calls: the
 * look follows from the palette and state passed in.
 */
#include "ui/style/ButtonField.h"

#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"

#include <QPainter>
#include <QPainterPath>

QRectF ButtonField::paint(QPainter &painter, const QRectF &rect, qreal radius, const QPalette &palette, State state)
{
    const QColor primary = Palette::primary(palette);
    const QColor accent = Palette::accent(palette);
    // Half a pixel in on each side keeps the 1-wide border, centred on this edge, inside rect; the
    // bottom also gives up the lip's height.
    const QRectF face = rect.adjusted(0.5, 0.5, -0.5, -0.5 - Tokens::secondaryButtonLip);
    QPainterPath shape;
    shape.addRoundedRect(face, radius, radius);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape.translated(0, Tokens::secondaryButtonLip),
                     Palette::withOpacity(Qt::black, Tokens::secondaryButtonLipOpacity));
    painter.fillPath(shape, Palette::buttonBackground(palette));
    if (state.isDefault)
        painter.fillPath(shape, Palette::withOpacity(accent, Tokens::secondaryButtonDefaultFillOpacity));
    // Pressed wins over hovered, and a disabled button shows neither.
    if (state.enabled && state.pressed)
        painter.fillPath(shape, Palette::withOpacity(primary, Tokens::secondaryButtonPressedOpacity));
    else if (state.enabled && state.hovered)
        painter.fillPath(shape, Palette::withOpacity(primary, Tokens::secondaryButtonHoverOpacity));
    const QColor border = state.isDefault ? Palette::withOpacity(accent, Tokens::secondaryButtonDefaultBorderOpacity)
                                          : Palette::withOpacity(primary, Tokens::secondaryButtonBorderOpacity);
    painter.strokePath(shape, QPen(border, 1));
    if (state.focusRing) {
        const qreal inset = Tokens::focusRingWidth / 2;
        // Lines the ring's outer edge up with the border's: at a width of 3 its centre line lies 1
        // inside the face and its stroke reaches 0.5 beyond it.
        const QRectF ring = face.adjusted(inset - 0.5, inset - 0.5, 0.5 - inset, 0.5 - inset);
        painter.setPen(QPen(accent, Tokens::focusRingWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(ring, radius - inset / 2, radius - inset / 2);
    }
    painter.restore();
    return face;
}
