#include "ui/style/Shadow.h"

#include "ui/style/PaintRatio.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int cacheLimit = 512;
// How long (logical pixels) the pieces are that the straight edges are tiled from.
constexpr int edgeTile = 32;

// A shadow drawn once: the stand-in, and strips that repeat its middle line along the
// straight edges (see sliceAxis), one per slice of the other axis.
struct Drawn {
    QPixmap standIn;
    std::vector<QPixmap> acrossRows;    // per row slice: its rows of the middle column, edgeTile wide
    std::vector<QPixmap> acrossColumns; // per column slice: its columns of the middle row, edgeTile tall
    QColor centre;                      // the middle, where the blur no longer changes
};

QHash<QString, Drawn> &cache()
{
    static QHash<QString, Drawn> drawn;
    return drawn;
}

// The blurring thread's working memory, kept between calls: fresh memory costs more to touch
// than the blur takes.
Shadow::BlurScratch &scratch()
{
    thread_local Shadow::BlurScratch kept;
    return kept;
}

// One running-sum box blur of the alpha channel along its rows.
void blurRows(std::vector<int> &alpha, int width, int height, int radius)
{
    if (radius <= 0)
        return;
    const int window = 2 * radius + 1;
    // Kept between calls: fresh memory costs more to touch than the blur takes.
    thread_local std::vector<int> line;
    line.resize(std::size_t(width));
    for (int y = 0; y < height; ++y) {
        int *row = alpha.data() + std::size_t(y) * std::size_t(width);
        std::copy(row, row + width, line.begin());
        long sum = 0;
        for (int i = 0; i <= radius && i < width; ++i)
            sum += line[std::size_t(i)];
        for (int i = 0; i < width; ++i) {
            row[i] = int(sum / window);
            if (const int out = i - radius; out >= 0)
                sum -= line[std::size_t(out)];
            if (const int in = i + radius + 1; in < width)
                sum += line[std::size_t(in)];
        }
    }
}

// The same blur along the columns, worked a whole row at a time with a running sum per column:
// walking each column down would read the image with a stride of a row, several times slower.
void blurColumns(std::vector<int> &alpha, int width, int height, int radius)
{
    if (radius <= 0)
        return;
    const int window = 2 * radius + 1;
    const std::size_t w = std::size_t(width);
    std::vector<int> &source = scratch().source;
    thread_local std::vector<long> sums;
    source.assign(alpha.begin(), alpha.end());
    sums.assign(w, 0);
    const auto add = [&](int y, long sign) {
        const int *row = source.data() + std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x)
            sums[x] += sign * row[x];
    };
    for (int y = 0; y <= radius && y < height; ++y)
        add(y, 1);
    for (int y = 0; y < height; ++y) {
        int *out = alpha.data() + std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x)
            out[x] = int(sums[x] / window);
        if (const int leaving = y - radius; leaving >= 0)
            add(leaving, -1);
        if (const int entering = y + radius + 1; entering < height)
            add(entering, 1);
    }
}

} // namespace

Shadow::BlurScratch Shadow::makeScratch(std::size_t pixels)
{
    // Value-initialised, so every page is touched here.
    return {std::vector<int>(pixels), std::vector<int>(pixels)};
}

void Shadow::adoptScratch(BlurScratch offered)
{
    BlurScratch &kept = scratch();
    if (offered.alpha.capacity() > kept.alpha.capacity())
        kept.alpha = std::move(offered.alpha);
    if (offered.source.capacity() > kept.source.capacity())
        kept.source = std::move(offered.source);
}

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
    // Three box passes approximate a Gaussian; each box has the width that gives sigma.
    const qreal sigma = radiusPx / 2.0;
    const int box = int(std::lround(std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0)));
    const int half = std::max(0, box / 2);

    // Only the box around what is drawn, widened by how far the three passes spread it, is
    // blurred: a label or a few preview rows in a tile's large layer leave most of it empty,
    // and blurring nothing gives nothing (the passes count what lies outside as empty too).
    int left = width;
    int right = -1;
    int top = height;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    for (int y = 0; y < height; ++y)
        std::fill_n(reinterpret_cast<QRgb *>(result.scanLine(y)), width, QRgb(0));
    if (right < 0)
        return;
    const int spread = 3 * half;
    left = std::max(0, left - spread);
    right = std::min(width - 1, right + spread);
    top = std::max(0, top - spread);
    bottom = std::min(height - 1, bottom + spread);
    const int w = right - left + 1;
    const int h = bottom - top + 1;

    std::vector<int> &alpha = scratch().alpha;
    alpha.resize(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(top + y)) + left;
        for (int x = 0; x < w; ++x)
            alpha[std::size_t(y * w + x)] = qAlpha(row[x]);
    }
    for (int pass = 0; pass < 3; ++pass) {
        blurRows(alpha, w, h, half);
        blurColumns(alpha, w, h, half);
    }
    const QRgb tint = color.rgba();
    for (int y = 0; y < h; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(result.scanLine(top + y)) + left;
        for (int x = 0; x < w; ++x) {
            const int a = alpha[std::size_t(y * w + x)] * qAlpha(tint) / 255;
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
// corners and the blur shape. Every length is a whole number of device pixels, so the pieces
// meet on a pixel's edge. Returns the stand-in's logical length and how to draw it.
qreal sliceAxis(qreal full, qreal ends, qreal dpr, std::vector<Slice> &slices)
{
    const auto devicePixels = [dpr](qreal logical) { return std::max<qreal>(1, std::round(logical * dpr)); };
    const qreal fullPx = devicePixels(full);
    const qreal endsPx = std::ceil(ends * dpr);
    const qreal middlePx = devicePixels(2);
    const qreal standInPx = 2 * endsPx + middlePx;
    if (fullPx <= standInPx + middlePx) {
        slices = {{0, fullPx, 0, fullPx / dpr}};
        return fullPx / dpr;
    }
    slices = {{0, endsPx, 0, endsPx / dpr},
              {endsPx, middlePx, endsPx / dpr, (fullPx - 2 * endsPx) / dpr},
              {endsPx + middlePx, endsPx, (fullPx - endsPx) / dpr, endsPx / dpr}};
    return standInPx / dpr;
}

} // namespace

namespace {

// A strip `lengthPx` long that repeats, along its length, the line of `image` at `lineAt`
// (a column when `alongX`, else a row), from `from` for `count` device pixels across.
QPixmap strip(const QImage &image, bool alongX, int lineAt, int from, int count, int lengthPx, qreal dpr)
{
    QImage out(alongX ? lengthPx : count, alongX ? count : lengthPx, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < count; ++i) {
        const QRgb pixel = alongX ? reinterpret_cast<const QRgb *>(image.constScanLine(from + i))[lineAt]
                                  : reinterpret_cast<const QRgb *>(image.constScanLine(lineAt))[from + i];
        for (int j = 0; j < lengthPx; ++j) {
            if (alongX)
                reinterpret_cast<QRgb *>(out.scanLine(i))[j] = pixel;
            else
                reinterpret_cast<QRgb *>(out.scanLine(j))[i] = pixel;
        }
    }
    QPixmap pixmap = QPixmap::fromImage(out);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

bool whole(qreal value)
{
    return value == std::round(value);
}

} // namespace

void Shadow::paintRoundedRect(QPainter &painter, const QRectF &rect, qreal cornerRadius, const QColor &color,
                              qreal blurRadius, QPointF offset)
{
    if (rect.isEmpty() || color.alpha() == 0)
        return;
    const QTransform world = painter.worldTransform();
    if (!world.isIdentity() && world.type() <= QTransform::TxScale) {
        // A painter that is moved or scaled (a pressed button shrinks about its centre) would
        // put the pieces' edges between pixels: the shadow is drawn where the transform puts it,
        // under a plain one.
        const qreal scale = std::sqrt(std::abs(world.m11() * world.m22()));
        painter.save();
        painter.resetTransform();
        paintRoundedRect(painter, world.mapRect(rect), cornerRadius * scale, color, blurRadius * scale,
                         QPointF(offset.x() * world.m11(), offset.y() * world.m22()));
        painter.restore();
        return;
    }
    const qreal dpr = paintRatio(painter);
    const qreal margin = extent(blurRadius, {});
    const qreal radius = std::clamp(cornerRadius, 0.0, std::min(rect.width(), rect.height()) / 2);
    // From the image's edge: the margin, the corner, and as far again as the blur reaches.
    const qreal ends = std::ceil(radius + 2 * margin);
    std::vector<Slice> columns;
    std::vector<Slice> rows;
    const QSizeF full(rect.width() + 2 * margin, rect.height() + 2 * margin);
    const QSizeF logical(sliceAxis(full.width(), ends, dpr, columns), sliceAxis(full.height(), ends, dpr, rows));

    const QString key = QString::asprintf("%.2f|%.2f|%.2f|%08x|%.2f|%.2f", logical.width(), logical.height(), radius,
                                          color.rgba(), blurRadius, dpr);
    auto &all = cache();
    auto found = all.find(key);
    if (found == all.end()) {
        QImage shape(int(std::round(logical.width() * dpr)), int(std::round(logical.height() * dpr)),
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
        const QImage blurred = blurredSilhouette(shape, blurRadius * dpr, color);
        Drawn drawn;
        drawn.standIn = QPixmap::fromImage(blurred);
        drawn.standIn.setDevicePixelRatio(dpr);
        const int tilePx = int(std::lround(edgeTile * dpr));
        const int middleColumn = columns.size() == 3 ? int(std::lround(columns[1].source)) : -1;
        const int middleRow = rows.size() == 3 ? int(std::lround(rows[1].source)) : -1;
        if (middleColumn >= 0) {
            for (const Slice &row : rows)
                drawn.acrossRows.push_back(strip(blurred, true, middleColumn, int(std::lround(row.source)),
                                                 int(std::lround(row.sourceLength)), tilePx, dpr));
        }
        if (middleRow >= 0) {
            for (const Slice &column : columns)
                drawn.acrossColumns.push_back(strip(blurred, false, middleRow, int(std::lround(column.source)),
                                                    int(std::lround(column.sourceLength)), tilePx, dpr));
        }
        if (middleColumn >= 0 && middleRow >= 0)
            drawn.centre = QColor::fromRgba(
                qUnpremultiply(reinterpret_cast<const QRgb *>(blurred.constScanLine(middleRow))[middleColumn]));
        if (all.size() >= cacheLimit)
            all.clear();
        found = all.insert(key, std::move(drawn));
    }
    const Drawn &drawn = *found;
    // On whole device pixels, so the pieces meet without a seam.
    QPointF origin = rect.topLeft() + offset - QPointF(margin, margin);
    origin = QPointF(std::round(origin.x() * dpr), std::round(origin.y() * dpr)) / dpr;

    const bool onWholePixels = whole(dpr) && world.type() <= QTransform::TxTranslate && whole(world.dx() * dpr) &&
                               whole(world.dy() * dpr) && whole(full.width() * dpr) && whole(full.height() * dpr);
    if (onWholePixels && (columns.size() == 3 || rows.size() == 3)) {
        // No piece is scaled: the ends are copied as they are, the straight edges tiled from
        // strips that repeat the stand-in's middle, and the middle is one plain fill.
        painter.save();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const Slice &row = rows[r];
                const Slice &column = columns[c];
                const QRectF target(origin.x() + column.target, origin.y() + row.target, column.targetLength,
                                    row.targetLength);
                const bool middleColumn = columns.size() == 3 && c == 1;
                const bool middleRow = rows.size() == 3 && r == 1;
                painter.setRenderHint(QPainter::Antialiasing, false);
                if (middleColumn && middleRow) {
                    if (drawn.centre.alpha() > 0)
                        painter.fillRect(target, drawn.centre);
                } else if (middleColumn) {
                    painter.drawTiledPixmap(target, drawn.acrossRows[r]);
                } else if (middleRow) {
                    painter.drawTiledPixmap(target, drawn.acrossColumns[c]);
                } else {
                    painter.drawPixmap(target, drawn.standIn,
                                       QRectF(column.source, row.source, column.sourceLength, row.sourceLength));
                }
            }
        }
        painter.restore();
        return;
    }
    for (const Slice &row : rows) {
        for (const Slice &column : columns) {
            painter.drawPixmap(
                QRectF(origin.x() + column.target, origin.y() + row.target, column.targetLength, row.targetLength),
                drawn.standIn, QRectF(column.source, row.source, column.sourceLength, row.sourceLength));
        }
    }
}

void Shadow::clearCache()
{
    cache().clear();
}
