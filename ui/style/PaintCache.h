#pragma once

#include <QPixmap>
#include <QSize>
#include <functional>

class QPainter;

// What a widget paints that changes seldom (a card, its shadow), kept as a pixmap of the
// widget's size and device pixel ratio and only copied while nothing it shows has changed.
// `key` names the state the picture depends on beyond size and pixel ratio (the palette's cache
// key, say); a different key paints it afresh.
class PaintCache {
public:
    // Draws the picture at the painter's origin, painting it first with `paint` (into a
    // transparent pixmap of `size` logical pixels) when the kept one does not fit.
    void draw(QPainter &painter, const QSize &size, qint64 key, const std::function<void(QPainter &)> &paint);
    void clear() { pixmap_ = QPixmap(); }

private:
    QPixmap pixmap_;
    qint64 key_ = 0;
};
