#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPointF>

class QFont;
class QPainter;
class QString;

// One line of plain text, shaped once (its glyphs and where they go) and then drawn as often as
// needed without being shaped again, on a device of any pixel ratio. QPainter::drawText shapes
// on every call, and a QStaticText shapes again on its first draw whenever the painter's font
// or scale differs in any way from the ones it was prepared with.
class ShapedText {
public:
    ShapedText() = default;
    ShapedText(const QString &text, const QFont &font);

    bool isEmpty() const { return runs_.isEmpty(); }
    qreal width() const { return width_; }
    qreal height() const { return height_; }
    // From the line's top to its baseline.
    qreal ascent() const { return ascent_; }

    // Draws the line with its top left at `topLeft`, in the painter's pen.
    void draw(QPainter &painter, const QPointF &topLeft) const;

private:
    QList<QGlyphRun> runs_;
    qreal width_ = 0;
    qreal height_ = 0;
    qreal ascent_ = 0;
};
