/*
 * Fetches a path's icon when the path is given and draws it centred at a fixed size through
 * paint(), which needs no widget of its own.
 */
#include "ui/components/FileIcon.h"

#include "ui/services/DesktopServices.h"
#include "ui/style/PaintRatio.h"

#include <QPainter>
#include <cmath>

FileIcon::FileIcon(const std::filesystem::path &path, qreal size, QWidget *parent)
    : QWidget(parent)
    , icon_(DesktopServices::current().fileIcon(path))
    , size_(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FileIcon::setPath(const std::filesystem::path &path)
{
    icon_ = DesktopServices::current().fileIcon(path);
    // The size hint depends on size_ alone, so a new icon needs a repaint but no new layout.
    update();
}

QSize FileIcon::sizeHint() const
{
    const int side = int(std::ceil(size_));
    return {side, side};
}

void FileIcon::paint(QPainter &painter, const QRectF &rect, const QIcon &icon)
{
    const qreal dpr = paintRatio(painter);
    const QSize logical(int(std::ceil(rect.width())), int(std::ceil(rect.height())));
    // The pixmap can come back smaller than asked for. Its rect() counts device pixels, which is
    // what drawPixmap() expects of a source rectangle.
    QPixmap pixmap = icon.pixmap(logical, dpr);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched to the square even when the theme has no icon of exactly this size.
    painter.drawPixmap(rect, pixmap, QRectF(pixmap.rect()));
    painter.restore();
}

void FileIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, QRectF((width() - size_) / 2, (height() - size_) / 2, size_, size_), icon_);
}
