/*
 * Places a row's parts by working inwards from both edges of its card: swatch and icon from the
 * left, chevron, size and percentage from the right, and the text in what remains. layout() yields
 * the name line's rectangle, nameRoom() says how wide the name may be on it, and nameLine() then
 * places the elided name, the tags and the note. Nothing is kept between calls, so painting and
 * hit-testing get the same rectangles from the same arguments.
 */
#include "ui/logic/spacemap/RowLayout.h"

#include <algorithm>
#include <cmath>

namespace {
qreal contentHeight(const RowLayout::Lines &lines)
{
    // Whole pixels, so the card's edges are sharp and its corners can be copied (RoundedFill).
    return std::ceil(std::max(RowLayout::swatchHeight, lines.name + RowLayout::lineSpacing + lines.second));
}
} // namespace

qreal RowLayout::cellHeight(const Lines &lines)
{
    // With lines of 18 and 14 the content is max(34, 18 + 6 + 14) = 38, so the cell is 38 + 20 + 8
    // = 66 high.
    return contentHeight(lines) + 2 * paddingV + rowGap;
}

QRectF RowLayout::toggleCard(const QRectF &cell)
{
    return QRectF(cell.left() + pageInset, cell.top(), std::max<qreal>(0, cell.width() - 2 * pageInset),
                  std::max<qreal>(0, cell.height() - rowGap));
}

RowLayout::Row RowLayout::layout(const QRectF &cell, const Lines &lines, qreal chevronWidth, qreal allowWidth,
                                 qreal allowHeight)
{
    Row row;
    // The card's height comes from the lines and not from the cell, so it equals toggleCard()'s
    // only in a cell of cellHeight().
    row.card = QRectF(cell.left() + pageInset, cell.top(), std::max<qreal>(0, cell.width() - 2 * pageInset),
                      contentHeight(lines) + 2 * paddingV);
    const QRectF inner = row.card.adjusted(paddingH, paddingV, -paddingH, -paddingV);
    const qreal middle = inner.center().y();

    row.swatch = QRectF(inner.left(), middle - swatchHeight / 2, swatchWidth, swatchHeight);
    row.icon = QRectF(row.swatch.right() + spacing, middle - iconSide / 2, iconSide, iconSide);

    row.chevron = QRectF(inner.right() - chevronWidth, middle - chevronWidth / 2, chevronWidth, chevronWidth);
    row.size = QRectF(row.chevron.left() - spacing - sizeWidth, inner.top(), sizeWidth, inner.height());
    row.percent = QRectF(row.size.left() - spacing - percentWidth, inner.top(), percentWidth, inner.height());
    row.allowButton = QRectF(row.size.right() - allowWidth, middle - allowHeight / 2, allowWidth, allowHeight);

    const qreal textLeft = row.icon.right() + spacing;
    // In a narrow cell the columns from both sides can meet; the text and the bar then get width 0
    // instead of a negative one.
    const qreal textWidth = std::max<qreal>(0, row.percent.left() - spacing - textLeft);
    const qreal textTop = middle - (lines.name + lineSpacing + lines.second) / 2;
    row.nameLine = QRectF(textLeft, textTop, textWidth, lines.name);
    row.secondLine = QRectF(textLeft, row.nameLine.bottom() + lineSpacing, textWidth, lines.second);
    row.bar = QRectF(textLeft, row.secondLine.center().y() - barHeight / 2, textWidth, barHeight);
    return row;
}

qreal RowLayout::nameRoom(const QRectF &line, const std::vector<QSizeF> &tagSizes, qreal noteSide)
{
    qreal others = 0;
    for (const QSizeF &tag : tagSizes)
        others += nameLineSpacing + tag.width();
    if (noteSide > 0)
        others += nameLineSpacing + noteSide;
    // On a line of 200 with tags of 50 and 60 and a note of 12, the others take 56 + 66 + 18 = 140
    // and the name may have 60. Where the minimum of 40 applies, the later parts can run past the
    // line's end, and nameLine() cuts them.
    return std::max(minNameRoom, line.width() - others);
}

RowLayout::NameLine RowLayout::nameLine(const QRectF &line, qreal nameWidth, const std::vector<QSizeF> &tagSizes,
                                        qreal noteSide)
{
    const auto centred = [&](qreal left, const QSizeF &size) {
        const QRectF part(left, line.center().y() - size.height() / 2, size.width(), size.height());
        const QRectF shown = part.intersected(line);
        // A tag with nothing left to show still gets an entry, so the positions in `tags` match
        // those in `tagSizes`.
        return shown.isEmpty() ? QRectF() : shown;
    };
    NameLine result;
    result.name = centred(line.left(), QSizeF(nameWidth, line.height()));
    qreal x = line.left() + nameWidth;
    for (const QSizeF &tag : tagSizes) {
        x += nameLineSpacing;
        result.tags.push_back(centred(x, tag));
        x += tag.width();
    }
    if (noteSide > 0)
        result.note = centred(x + nameLineSpacing, QSizeF(noteSide, noteSide));
    return result;
}
