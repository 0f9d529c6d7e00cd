/*
 * Lays the text out once as a single unwrapped line and keeps its glyph runs and measures for
 * draw() to replay; empty text or an invalid line leaves no runs and zero sizes.
 */
#include "ui/style/ShapedText.h"

#include <QFont>
#include <QPainter>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

ShapedText::ShapedText(const QString &text, const QFont &font)
{
    if (text.isEmpty())
        return;
    QTextLayout layout(text, font);
    // Kept after endLayout(), or glyphRuns() shapes the text a second time.
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    layout.endLayout();
    if (!line.isValid())
        return;
    width_ = line.naturalTextWidth();
    height_ = line.height();
    ascent_ = line.ascent();
    // Glyph positions count from the layout's origin, baseline included, so draw() need not add
    // the ascent.
    runs_ = layout.glyphRuns();
}

void ShapedText::draw(QPainter &painter, const QPointF &topLeft) const
{
    for (const QGlyphRun &run : runs_)
        painter.drawGlyphRun(topLeft, run);
}
