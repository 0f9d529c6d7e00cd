#include "ui/style/RoundedFill.h"

#include "ui/style/PaintRatio.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <cmath>
#include <vector>

namespace {

// The straight stretch in the middle of the corner image: there the shape's edges are straight,
// so its rows and columns show the colours of the straight parts.
constexpr int middle = 2;
constexpr int cacheLimit = 256;

// A run of device pixels [from, to) across a band, all of one colour (premultiplied).
struct Run {
    int from;
    int to;
    QRgb color;
};

struct Corners {
    QPixmap image;           // the whole shape, (2 * radius + middle) logical pixels square
    std::vector<Run> top;    // the rows of the top band, from the outer edge in
    std::vector<Run> bottom; // the rows of the bottom band, from the inner side out
    std::vector<Run> left;   // the columns of the left band, from the outer edge in
    std::vector<Run> right;  // the columns of the right band, from the inner side out
    QRgb centre = 0;
};

struct Key {
    quintptr draw;
    int radius;
    quint64 look;
    qreal dpr;
    bool operator==(const Key &) const = default;
};

size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.draw, key.radius, key.look, key.dpr);
}

QHash<Key, Corners> &cache()
{
    static QHash<Key, Corners> corners;
    return corners;
}

// The premultiplied pixel as stored.
QRgb stored(const QImage &image, int x, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
}

std::vector<Run> runs(const QImage &image, int fromX, int fromY, int stepX, int stepY, int count)
{
    std::vector<Run> out;
    for (int i = 0; i < count; ++i) {
        const QRgb color = stored(image, fromX + i * stepX, fromY + i * stepY);
        if (!out.empty() && out.back().color == color)
            out.back().to = i + 1;
        else
            out.push_back({i, i + 1, color});
    }
    return out;
}

const Corners &corners(RoundedFill::DrawShape draw, int radius, const void *look, quint64 lookKey, qreal dpr)
{
    auto &all = cache();
    const Key key{reinterpret_cast<quintptr>(draw), radius, lookKey, dpr};
    if (auto found = all.constFind(key); found != all.constEnd())
        return *found;

    const int side = 2 * radius + middle;
    const int sidePx = int(std::lround(side * dpr));
    const int radiusPx = int(std::lround(radius * dpr));
    QImage image(sidePx, sidePx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(dpr);
    {
        QPainter painter(&image);
        draw(painter, QRectF(0, 0, side, side), look);
    }
    Corners c;
    // Sampled through the middle of the straight stretch.
    const int across = radiusPx + int(std::lround(middle * dpr / 2));
    c.top = runs(image, across, 0, 0, 1, radiusPx);
    c.bottom = runs(image, across, sidePx - radiusPx, 0, 1, radiusPx);
    c.left = runs(image, 0, across, 1, 0, radiusPx);
    c.right = runs(image, sidePx - radiusPx, across, 1, 0, radiusPx);
    c.centre = stored(image, across, across);
    c.image = QPixmap::fromImage(image);
    c.image.setDevicePixelRatio(dpr);
    if (all.size() >= cacheLimit)
        all.clear();
    return *all.insert(key, std::move(c));
}

QColor colorOf(QRgb premultiplied)
{
    return QColor::fromRgba(qUnpremultiply(premultiplied));
}

// Whether logical pixel positions land on whole device pixels, so copied corners meet the
// filled parts without a seam.
bool onWholePixels(const QPainter &painter, qreal dpr)
{
    if (dpr != std::round(dpr))
        return false;
    const QTransform &transform = painter.worldTransform();
    if (transform.type() > QTransform::TxTranslate)
        return false;
    const qreal dx = transform.dx() * dpr;
    const qreal dy = transform.dy() * dpr;
    return dx == std::round(dx) && dy == std::round(dy);
}

} // namespace

void RoundedFill::paint(QPainter &painter, const QRect &rect, int radius, DrawShape draw, const void *look,
                        quint64 lookKey)
{
    if (rect.isEmpty())
        return;
    const qreal dpr = paintRatio(painter);
    if (radius <= 0 || rect.width() < 2 * radius + middle || rect.height() < 2 * radius + middle ||
        !onWholePixels(painter, dpr)) {
        draw(painter, QRectF(rect), look);
        return;
    }
    const Corners &c = corners(draw, radius, look, lookKey, dpr);
    const qreal x = rect.x();
    const qreal y = rect.y();
    const qreal w = rect.width();
    const qreal h = rect.height();
    const qreal r = radius;
    const qreal rPx = std::round(r * dpr);
    const qreal farPx = std::round((r + middle) * dpr);

    painter.save();
    painter.drawPixmap(QRectF(x, y, r, r), c.image, QRectF(0, 0, rPx, rPx));
    painter.drawPixmap(QRectF(x + w - r, y, r, r), c.image, QRectF(farPx, 0, rPx, rPx));
    painter.drawPixmap(QRectF(x, y + h - r, r, r), c.image, QRectF(0, farPx, rPx, rPx));
    painter.drawPixmap(QRectF(x + w - r, y + h - r, r, r), c.image, QRectF(farPx, farPx, rPx, rPx));

    // Plain fills on whole device pixels: no antialiasing, so they go straight to the pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const qreal step = 1 / dpr;
    auto fill = [&painter](const QRectF &area, QRgb color) {
        if (qAlpha(color) != 0 && !area.isEmpty())
            painter.fillRect(area, colorOf(color));
    };
    for (const Run &run : c.top)
        fill(QRectF(x + r, y + run.from * step, w - 2 * r, (run.to - run.from) * step), run.color);
    for (const Run &run : c.bottom)
        fill(QRectF(x + r, y + h - r + run.from * step, w - 2 * r, (run.to - run.from) * step), run.color);
    for (const Run &run : c.left)
        fill(QRectF(x + run.from * step, y + r, (run.to - run.from) * step, h - 2 * r), run.color);
    for (const Run &run : c.right)
        fill(QRectF(x + w - r + run.from * step, y + r, (run.to - run.from) * step, h - 2 * r), run.color);
    fill(QRectF(x + r, y + r, w - 2 * r, h - 2 * r), c.centre);
    painter.restore();
}

void RoundedFill::clearCache()
{
    cache().clear();
}

namespace {

struct CardLook {
    QColor fill;
    QColor outline;
    qreal radius;
};

void drawCard(QPainter &painter, const QRectF &rect, const void *look)
{
    const auto &card = *static_cast<const CardLook *>(look);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(card.fill);
    painter.drawRoundedRect(rect, card.radius, card.radius);
    // The 1-pixel line lies inside the shape: its centre is half a pixel in from the edge.
    painter.setPen(QPen(card.outline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), card.radius - 0.5, card.radius - 0.5);
    painter.restore();
}

} // namespace

void RoundedFill::paintCard(QPainter &painter, const QRectF &rect, int radius, const QColor &fill,
                            const QColor &outline)
{
    const CardLook look{fill, outline, qreal(radius)};
    if (rect == QRectF(rect.toRect())) {
        paint(painter, rect.toRect(), radius, &drawCard, &look, (quint64(fill.rgba()) << 32) | outline.rgba());
        return;
    }
    drawCard(painter, rect, &look);
}
