#pragma once

#include <QRect>

class QColor;
class QPainter;

// Paints a large rounded shape (a card, a row's background) cheaply: the four corners are copied
// from a small image of the whole shape, drawn once per look and device pixel ratio, and the
// straight parts between them are plain rectangle fills in the colours that image shows there.
// Filling the rounded path itself costs the rasterizer's work on every row of the shape, many
// times the cost of the rectangles, and large paths are handed to other threads and waited for.
//
// The shape must be the same along its straight edges: a fill with an outline of any width no
// wider than the corner radius. A painter the corners cannot be copied onto pixel for pixel
// (a rotation, a scale, a fractional device pixel ratio) gets the shape drawn as it is.
namespace RoundedFill {

// Draws the whole shape into `rect`; called for the corner image (a square of twice the radius)
// and whenever the shape is drawn as it is. It must depend only on the rectangle and `look`.
using DrawShape = void (*)(QPainter &painter, const QRectF &rect, const void *look);

// Paints the shape `draw` makes, with corners of `radius` (whole logical pixels), into `rect`.
// `look` is handed to `draw`; `lookKey` names that look (its colours, say) among the images
// kept: shapes with the same `draw`, radius and key must look the same.
void paint(QPainter &painter, const QRect &rect, int radius, DrawShape draw, const void *look, quint64 lookKey);

// A card: `fill` with a 1-pixel `outline` inside its edge, corners of `radius`. Copied by
// corners as above when `rect` lies on whole logical pixels, else drawn as it is.
void paintCard(QPainter &painter, const QRectF &rect, int radius, const QColor &fill, const QColor &outline);

void clearCache();

} // namespace RoundedFill
