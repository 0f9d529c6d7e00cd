#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

// The device pixel ratio of what a painter really draws on. A widget rendered into an image
// (grab(), render()) paints on the image, whatever the ratio of the widget's own screen, so
// anything rasterised for the paint (symbols, shadows, the brand mark) asks here, not the
// widget.
inline qreal paintRatio(const QPainter &painter)
{
    if (const QPaintEngine *engine = painter.paintEngine(); engine && engine->paintDevice())
        return engine->paintDevice()->devicePixelRatioF();
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}
