#include "ui/style/Shadow.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int cacheLimit = 512;

QHash<QString, QPixmap> &cache()
{
    static QHash<QString, QPixmap> pixmaps;
    return pixmaps;
}

// One horizontal or vertical running-sum box blur of the alpha channel.
void boxBlur(std::vector<int> &alpha, int width, int height, int radius, bool horizontal)
{
    if (radius <= 0)
        return;
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    const int window = 2 * radius + 1;
    // Kept between calls: fresh memory costs more to touch than the blur takes.
    thread_local std::vector<int> line;
    line.assign(std::size_t(length), 0);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> int & {
            return horizontal ? alpha[std::size_t(l * width + i)] : alpha[std::size_t(i * width + l)];
        };
        for (int i = 0; i < length; ++i)
            line[std::size_t(i)] = at(i);
        long sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? line[std::size_t(i)] : 0;
        for (int i = 0; i < length; ++i) {
            at(i) = int(sum / window);
            const int out = i - radius;
            const int in = i + radius + 1;
            if (out >= 0)
                sum -= line[std::size_t(out)];
            if (in < length)
                sum += line[std::size_t(in)];
        }
    }
}

} // namespace

qreal Shadow::extent(qreal blurRadius, QPointF offset)
{
    return std::ceil(blurRadius * 1.5 + std::max(std::abs(offset.x()), std::abs(offset.y()))) + 1;
}

QImage Shadow::blurredSilhouette(const QImage &source, qreal radiusPx, const QColor &color)
{
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    blurSilhouetteInto(source, radiusPx, color, result);
    return result;
}

void Shadow::blurSilhouetteInto(const QImage &source, qreal radiusPx, const QColor &color, QImage &result)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    thread_local std::vector<int> alpha; // kept between calls, as `line` in boxBlur
    alpha.resize(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[std::size_t(y * width + x)] = qAlpha(row[x]);
    }
    // Three box passes approximate a Gaussian; each box has the width that gives sigma.
    const qreal sigma = radiusPx / 2.0;
    const int box = int(std::lround(std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0)));
    const int half = std::max(0, box / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(alpha, width, height, half, true);
        boxBlur(alpha, width, height, half, false);
    }
    const QRgb tint = color.rgba();
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int a = alpha[std::size_t(y * width + x)] * qAlpha(tint) / 255;
            row[x] = qPremultiply(qRgba(qRed(tint), qGreen(tint), qBlue(tint), a));
        }
    }
}

namespace {

// How one axis of the shadow image is drawn: the image's pixels [source, source + sourceLength)
// stretched over [target, target + targetLength) logical pixels from the shadow's origin.
struct Slice {
    qreal source;
    qreal sourceLength;
    qreal target;
    qreal targetLength;
};

// A shadow longer than its two ends need is drawn from a stand-in with a short middle: along
// a straight edge the blur is the same at every point, so that middle is stretched to length.
// `full` is the shadow's whole logical length, `ends` the logical length at each end that the
// corners and the blur shape. Returns the stand-in's logical length and how to draw it.
qreal sliceAxis(qreal full, qreal ends, qreal dpr, std::vector<Slice> &slices)
{
    constexpr qreal middle = 2;
    const qreal standIn = 2 * ends + middle;
    if (full <= standIn + middle) {
        slices = {{0, std::ceil(full * dpr), 0, std::ceil(full * dpr) / dpr}};
        return full;
    }
    slices = {{0, ends * dpr, 0, ends},
              {ends * dpr, middle * dpr, ends, full - 2 * ends},
              {(ends + middle) * dpr, ends * dpr, full - ends, ends}};
    return standIn;
}

} // namespace

void Shadow::paintRoundedRect(QPainter &painter, const QRectF &rect, qreal cornerRadius, const QColor &color,
                              qreal blurRadius, QPointF offset)
{
    if (rect.isEmpty() || color.alpha() == 0)
        return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal margin = extent(blurRadius, {});
    const qreal radius = std::clamp(cornerRadius, 0.0, std::min(rect.width(), rect.height()) / 2);
    // From the image's edge: the margin, the corner, and as far again as the blur reaches.
    const qreal ends = std::ceil(radius + 2 * margin);
    std::vector<Slice> columns;
    std::vector<Slice> rows;
    const QSizeF logical(sliceAxis(rect.width() + 2 * margin, ends, dpr, columns),
                         sliceAxis(rect.height() + 2 * margin, ends, dpr, rows));

    const QString key = QString::asprintf("%.2f|%.2f|%.2f|%08x|%.2f|%.2f", logical.width(), logical.height(), radius,
                                          color.rgba(), blurRadius, dpr);
    auto &pixmaps = cache();
    QPixmap shadow = pixmaps.value(key);
    if (shadow.isNull()) {
        QImage shape(int(std::ceil(logical.width() * dpr)), int(std::ceil(logical.height() * dpr)),
                     QImage::Format_ARGB32_Premultiplied);
        shape.fill(Qt::transparent);
        {
            QPainter p(&shape);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(dpr, dpr);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawRoundedRect(QRectF(margin, margin, logical.width() - 2 * margin, logical.height() - 2 * margin),
                              radius, radius);
        }
        shadow = QPixmap::fromImage(blurredSilhouette(shape, blurRadius * dpr, color));
        shadow.setDevicePixelRatio(dpr);
        if (pixmaps.size() >= cacheLimit)
            pixmaps.clear();
        pixmaps.insert(key, shadow);
    }
    // On whole device pixels, so the stretched pieces meet without a seam.
    QPointF origin = rect.topLeft() + offset - QPointF(margin, margin);
    origin = QPointF(std::round(origin.x() * dpr), std::round(origin.y() * dpr)) / dpr;
    for (const Slice &row : rows) {
        for (const Slice &column : columns) {
            painter.drawPixmap(
                QRectF(origin.x() + column.target, origin.y() + row.target, column.targetLength, row.targetLength),
                shadow, QRectF(column.source, row.source, column.sourceLength, row.sourceLength));
        }
    }
}

void Shadow::clearCache()
{
    cache().clear();
}
