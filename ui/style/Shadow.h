#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <cstddef>
#include <vector>

class QPainter;

// Soft drop shadows without graphics effects: the shape is blurred once into a pixmap and
// cached by (size, corner radius, colour, blur, device pixel ratio). `blurRadius` is the
// design's shadow radius (a Gaussian of sigma = radius / 2).
namespace Shadow {

// The room a shadow needs around its shape on each side.
qreal extent(qreal blurRadius, QPointF offset);

// Paints the shadow of a rounded rectangle (`cornerRadius` half the shorter side = capsule)
// in `color`, shifted by `offset`, for the painter's device pixel ratio.
void paintRoundedRect(QPainter &painter, const QRectF &rect, qreal cornerRadius, const QColor &color, qreal blurRadius,
                      QPointF offset);

// Blurs the alpha of `image` (device pixels) with a Gaussian of sigma = radiusPx / 2 and
// fills what is left with `color`. The image keeps its size: leave a margin of
// extent(radius) around the shape.
QImage blurredSilhouette(const QImage &image, qreal radiusPx, const QColor &color);
// The same into `target`, an ARGB32 premultiplied image of the same size (which may be a view
// into a buffer the caller keeps, so that a big shadow takes no fresh memory every time).
void blurSilhouetteInto(const QImage &image, qreal radiusPx, const QColor &color, QImage &target);

// The blur's working memory. The first touch of fresh memory costs a thread more than
// blurring into it, so a caller that knows how big its shadows get can have it made and
// touched on another thread (makeScratch) and hand it to the thread that blurs (adoptScratch).
struct BlurScratch {
    std::vector<int> alpha;
    std::vector<int> source;
};
// Any thread: working memory for shadows of up to `pixels` pixels, touched.
BlurScratch makeScratch(std::size_t pixels);
// On the thread that blurs: takes the memory in where it is more than that thread has.
void adoptScratch(BlurScratch scratch);

void clearCache();

} // namespace Shadow
