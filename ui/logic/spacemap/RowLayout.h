#pragma once

#include <QRectF>
#include <QSizeF>
#include <vector>

// Where the parts of a Space Map list row go inside the list's cell. The delegate paints by
// these rectangles and the list hit-tests clicks by the same ones.
namespace RowLayout {

inline constexpr qreal pageInset = 24; // the page's padding left and right
inline constexpr qreal rowGap = 8;     // between two rows
inline constexpr qreal paddingH = 14;
inline constexpr qreal paddingV = 10;
inline constexpr qreal spacing = 14; // between the row's columns
inline constexpr qreal swatchWidth = 5;
inline constexpr qreal swatchHeight = 34;
inline constexpr qreal iconSide = 32;
inline constexpr qreal percentWidth = 56;
inline constexpr qreal sizeWidth = 96;
inline constexpr qreal lineSpacing = 6; // between the name line and the second line
inline constexpr qreal barHeight = 7;
inline constexpr qreal radius = 12;
inline constexpr qreal nameLineSpacing = 6; // between the name, its tags and the note's symbol
inline constexpr qreal minNameRoom = 40;    // the name keeps this much however many tags follow

// Heights of the two text lines, from the fonts in use.
struct Lines {
    qreal name = 18;
    qreal second = 14;
};

struct Row {
    QRectF card;
    QRectF swatch;
    QRectF icon;
    QRectF nameLine;
    QRectF secondLine;
    QRectF bar; // the size bar or loading band: the second line's left part, 7 high
    QRectF percent;
    QRectF size;
    QRectF allowButton; // inside the size column, for a blocked entry
    QRectF chevron;
};

// The name line's parts, left to right. A part that runs past the line's end is cut there (the
// delegate clips its painting there too); one wholly past it is empty.
struct NameLine {
    QRectF name;
    std::vector<QRectF> tags;
    QRectF note; // empty without a note
};

// The cell's height (a row and the gap below it).
qreal cellHeight(const Lines &lines);
// The smaller items toggle inside its own cell: as wide as an entry's card, as high as the cell
// less the gap below it. Its focus ring goes around this.
QRectF toggleCard(const QRectF &cell);
// The row inside a cell; `chevronWidth` is the symbol's side.
Row layout(const QRectF &cell, const Lines &lines, qreal chevronWidth, qreal allowWidth, qreal allowHeight);

// The room the name may take, elided, beside tags of `tagSizes` and a note's symbol of side
// `noteSide` (0: the entry has no note).
qreal nameRoom(const QRectF &line, const std::vector<QSizeF> &tagSizes, qreal noteSide);
// Where the name (elided to `nameWidth`), its tags and the note's symbol sit on the line, each
// centred on it.
NameLine nameLine(const QRectF &line, qreal nameWidth, const std::vector<QSizeF> &tagSizes, qreal noteSide);

} // namespace RowLayout
