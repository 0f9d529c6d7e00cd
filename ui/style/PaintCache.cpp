#include "ui/style/PaintCache.h"

#include "ui/style/PaintRatio.h"

#include <QPaintDevice>
#include <QPainter>

namespace {

// Room to spare, in logical pixels, so a picture that grows a little fits in the same memory.
constexpr int room = 64;

int roundedUp(int length)
{
    return (length + room - 1) / room * room;
}

} // namespace

void PaintCache::draw(QPainter &painter, const QSize &size, qint64 key, const std::function<void(QPainter &)> &paint)
{
    if (size.isEmpty())
        return;
    const qreal dpr = paintRatio(painter);
    const QSize sizePx = (QSizeF(size) * dpr).toSize();
    if (picture_.isNull() || picture_.devicePixelRatio() != dpr || painted_ != size || key_ != key) {
        if (picture_.isNull() || picture_.devicePixelRatio() != dpr || picture_.width() < sizePx.width() ||
            picture_.height() < sizePx.height()) {
            picture_ = QImage(QSize(roundedUp(size.width()), roundedUp(size.height())) * dpr,
                              QImage::Format_ARGB32_Premultiplied);
            picture_.setDevicePixelRatio(dpr);
        }
        QPainter into(&picture_);
        into.setCompositionMode(QPainter::CompositionMode_Source);
        into.fillRect(QRect(QPoint(0, 0), size), Qt::transparent);
        into.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paint(into);
        painted_ = size;
        key_ = key;
    }
    painter.drawImage(QPointF(0, 0), picture_, QRectF(QPointF(0, 0), QSizeF(sizePx)));
}
