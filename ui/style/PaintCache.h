#pragma once

#include <QImage>
#include <QSize>
#include <functional>

class QPainter;

// What a widget paints that changes seldom (a card, its shadow), kept as a picture of the
// widget's size and device pixel ratio and only copied while nothing it shows has changed.
// `key` names the state the picture depends on beyond size and pixel ratio (the palette's cache
// key, say); a different key paints it afresh. The picture's memory is kept with room to spare
// and reused when the size changes: fresh memory costs a page fault per 4 KB on first touch.
class PaintCache {
public:
    // Draws the picture at the painter's origin, painting it first with `paint` (onto a
    // transparent picture of `size` logical pixels) when the kept one does not fit.
    void draw(QPainter &painter, const QSize &size, qint64 key, const std::function<void(QPainter &)> &paint);
    void clear() { picture_ = QImage(); }

private:
    QImage picture_; // painted in its top left corner, `painted_` logical pixels
    QSize painted_;
    qint64 key_ = 0;
};
