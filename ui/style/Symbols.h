#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <string_view>

class QPainter;

// System symbols by name ("gearshape.fill"), drawn from the bootstrap-icons SVGs compiled into
// the program (see SymbolTable.h), tinted in one colour. Main thread only (pixmaps).
namespace Symbols {

// Whether the table knows the name.
bool contains(std::string_view name);

// The embedded SVG's resource path (":/symbols/<file>.svg"), or empty for an unknown name.
QString resourcePath(std::string_view name);

// The symbol as a px x px (logical) pixmap in `color` for device pixel ratio `dpr`, with that
// ratio set on it. Cached by (name, px, colour, dpr). An unknown name gives a hollow square,
// so a missing table row shows on screen instead of leaving a silent gap.
QPixmap pixmap(std::string_view name, int px, const QColor &color, qreal dpr);

// Draws the symbol centred in `rect` at the size of the rect's shorter side, for the
// painter's device pixel ratio.
void paint(QPainter &painter, const QRectF &rect, std::string_view name, const QColor &color);

// The symbol side that goes with text of the given pixel size (symbols take the size of the
// font in effect). Bootstrap glyphs fill their box, so they are drawn a little smaller.
int sizeForFont(qreal fontPixelSize);

// Empties the cache (the cache is also bounded on its own).
void clearCache();

} // namespace Symbols
