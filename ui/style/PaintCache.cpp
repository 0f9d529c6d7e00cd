#include "ui/style/PaintCache.h"

#include <QPaintDevice>
#include <QPainter>

void PaintCache::draw(QPainter &painter, const QSize &size, qint64 key, const std::function<void(QPainter &)> &paint)
{
    if (size.isEmpty())
        return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (pixmap_.isNull() || pixmap_.devicePixelRatio() != dpr || pixmap_.deviceIndependentSize() != QSizeF(size) ||
        key_ != key) {
        pixmap_ = QPixmap(size * dpr);
        pixmap_.setDevicePixelRatio(dpr);
        pixmap_.fill(Qt::transparent);
        QPainter into(&pixmap_);
        paint(into);
        key_ = key;
    }
    painter.drawPixmap(QPointF(0, 0), pixmap_);
}
