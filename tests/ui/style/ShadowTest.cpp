#include "ui/style/Shadow.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace {

struct ShadowCase {
    const char *what;
    QRectF rect;
    qreal cornerRadius;
    qreal blurRadius;
    QPointF offset;
    qreal dpr;
};

// What a shadow looks like blurred from its whole shape in one piece.
QImage wholeBlur(const ShadowCase &c, QSize canvas)
{
    const qreal margin = Shadow::extent(c.blurRadius, {});
    const qreal radius = std::min(c.cornerRadius, std::min(c.rect.width(), c.rect.height()) / 2);
    QImage shape(int(std::ceil((c.rect.width() + 2 * margin) * c.dpr)),
                 int(std::ceil((c.rect.height() + 2 * margin) * c.dpr)), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(c.dpr, c.dpr);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(margin, margin, c.rect.width(), c.rect.height()), radius, radius);
    }
    QImage out(canvas, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(c.dpr);
    out.fill(Qt::transparent);
    QPixmap blurred = QPixmap::fromImage(Shadow::blurredSilhouette(shape, c.blurRadius * c.dpr, Qt::black));
    blurred.setDevicePixelRatio(c.dpr);
    QPainter p(&out);
    p.drawPixmap(c.rect.topLeft() + c.offset - QPointF(margin, margin), blurred);
    return out;
}

} // namespace

// Large shadows are stretched from a small stand-in; they must match the shadow blurred whole,
// with no seam where the pieces meet.
TEST(Shadow, AStretchedShadowMatchesTheShadowBlurredWhole)
{
    const ShadowCase cases[] = {
        {"a wide card", {40, 30, 857, 368}, 18, 12, {0, 4}, 1},
        {"the same at 2x", {40, 30, 857, 368}, 18, 12, {0, 4}, 2},
        {"a capsule", {20, 20, 300, 40}, 20, 6, {0, 2}, 1},
        {"a square corner", {10, 10, 200, 150}, 0, 8, {0, 0}, 1},
        {"too small to stretch", {10, 10, 40, 30}, 10, 12, {0, 4}, 1},
    };
    for (const ShadowCase &c : cases) {
        SCOPED_TRACE(c.what);
        Shadow::clearCache();
        const QSize canvas(int((c.rect.right() + 60) * c.dpr), int((c.rect.bottom() + 60) * c.dpr));
        QImage drawn(canvas, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(c.dpr);
        drawn.fill(Qt::transparent);
        {
            QPainter p(&drawn);
            Shadow::paintRoundedRect(p, c.rect, c.cornerRadius, Qt::black, c.blurRadius, c.offset);
        }
        const QImage expected = wholeBlur(c, canvas);
        int worst = 0;
        QPoint where;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const int difference = std::abs(qAlpha(drawn.pixel(x, y)) - qAlpha(expected.pixel(x, y)));
                if (difference > worst) {
                    worst = difference;
                    where = {x, y};
                }
            }
        }
        EXPECT_LE(worst, 2) << "at " << where.x() << "," << where.y();
        // The shadow is there at all: dark under the middle of the shape.
        EXPECT_GT(qAlpha(drawn.pixel(int(c.rect.center().x() * c.dpr), int(c.rect.center().y() * c.dpr))), 200);
    }
}

// Along a straight edge a shadow is the same at every point: no seam where its stretched pieces
// meet, also for a rectangle that does not fall on whole pixels and under a painter scaled
// about a point (a pressed button shrinks so).
TEST(Shadow, AStraightEdgeIsEvenWhereverTheShapeFalls)
{
    const struct {
        const char *what;
        QRectF rect;
        qreal dpr;
        qreal scale;
    } cases[] = {
        {"whole pixels", {40, 30, 300, 44}, 2, 1},
        {"a fractional rectangle", {40.3, 30.7, 299.45, 43.6}, 2, 1},
        {"scaled to 0.98 about its centre", {40, 30, 300, 44}, 2, 0.98},
        {"the same at 1x", {40, 30, 300, 44}, 1, 0.98},
    };
    // The pieces meet where the corners' blur ends: the rows looked at reach past it.
    constexpr qreal radius = 10;
    constexpr qreal blur = 8;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Shadow::clearCache();
        QImage drawn(QSize(420, 140) * c.dpr, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(c.dpr);
        drawn.fill(Qt::transparent);
        {
            QPainter p(&drawn);
            // As the painted pieces paint it: with antialiasing on.
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(c.rect.center());
            p.scale(c.scale, c.scale);
            p.translate(-c.rect.center());
            Shadow::paintRoundedRect(p, c.rect, radius, Qt::black, blur, {0, 3});
        }
        // Rows below the shape, through the blur's fall, across all of the straight edge.
        const int left = int(std::ceil((c.rect.left() + radius + 1.5 * blur) * c.dpr));
        const int right = int((c.rect.right() - radius - 1.5 * blur) * c.dpr);
        for (qreal below : {1.0, 3.0, 6.0}) {
            const int y = int((c.rect.center().y() + c.rect.height() / 2 * c.scale + below) * c.dpr);
            int lowest = 255;
            int highest = 0;
            for (int x = left; x <= right; ++x) {
                lowest = std::min(lowest, qAlpha(drawn.pixel(x, y)));
                highest = std::max(highest, qAlpha(drawn.pixel(x, y)));
            }
            EXPECT_GT(highest, 0) << below;
            EXPECT_LE(highest - lowest, 1) << below << " below, from " << lowest << " to " << highest;
        }
    }
}

// The blur is three box passes along the rows and then the columns (running sums, worked a row
// at a time); a box summed out directly for every pixel must give the same alpha everywhere,
// edges and corners included.
TEST(Shadow, TheBlurIsThreeBoxPassesOfTheSilhouette)
{
    // Noise over the whole image, and a small patch of it far from every edge (only the box
    // around what is drawn is worked on).
    for (const QRect noisy : {QRect(0, 0, 37, 23), QRect(20, 9, 5, 3)})
        for (const qreal radiusPx : {1.0, 2.0, 4.0, 7.0}) {
            SCOPED_TRACE(radiusPx);
            SCOPED_TRACE(noisy.width());
            const int width = 37;
            const int height = 23;
            QImage shape(width, height, QImage::Format_ARGB32_Premultiplied);
            std::vector<int> alpha(std::size_t(width * height));
            unsigned seed = 7;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    seed = seed * 1103515245u + 12345u;
                    const int a = noisy.contains(x, y) ? int((seed >> 16) % 256) : 0;
                    alpha[std::size_t(y * width + x)] = a;
                    shape.setPixel(x, y, qRgba(a, a, a, a));
                }
            }
            const qreal sigma = radiusPx / 2.0;
            const int half = int(std::lround(std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0))) / 2;
            const int window = 2 * half + 1;
            const auto pass = [&](bool rows) {
                std::vector<int> out(alpha.size());
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < width; ++x) {
                        long sum = 0;
                        for (int d = -half; d <= half; ++d) {
                            const int xx = rows ? x + d : x;
                            const int yy = rows ? y : y + d;
                            if (xx >= 0 && xx < width && yy >= 0 && yy < height)
                                sum += alpha[std::size_t(yy * width + xx)];
                        }
                        out[std::size_t(y * width + x)] = int(sum / window);
                    }
                }
                alpha = std::move(out);
            };
            for (int i = 0; i < 3; ++i) {
                pass(true);
                pass(false);
            }
            // Working memory made ahead on another thread and left holding something else: the
            // blur must not read what was there.
            static std::size_t offered = 4096;
            offered += 4096;
            Shadow::BlurScratch scratch;
            std::thread([&scratch] {
                scratch = Shadow::makeScratch(offered);
                std::fill(scratch.alpha.begin(), scratch.alpha.end(), 999);
                std::fill(scratch.source.begin(), scratch.source.end(), -7);
            }).join();
            Shadow::adoptScratch(std::move(scratch));
            Shadow::adoptScratch(Shadow::makeScratch(0)); // smaller than what is kept: left alone
            const QImage blurred = Shadow::blurredSilhouette(shape, radiusPx, Qt::black);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ(qAlpha(blurred.pixel(x, y)), alpha[std::size_t(y * width + x)]) << x << "," << y;
            }
        }
}
