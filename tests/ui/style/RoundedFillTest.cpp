#include "ui/style/RoundedFill.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Look {
    QColor fill;
    QColor outline;
    int radius;
};

// A card drawn whole, the way the pieces must add up to: filled, with a one-pixel outline
// stroked inside its edge.
void drawCard(QPainter &painter, const QRectF &rect, const void *look)
{
    const auto &card = *static_cast<const Look *>(look);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(card.fill);
    painter.drawRoundedRect(rect, card.radius, card.radius);
    painter.setPen(QPen(card.outline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), card.radius - 0.5, card.radius - 0.5);
    painter.restore();
}

struct FillCase {
    const char *what;
    QRect rect;
    Look look;
    qreal dpr;
    QPointF shift; // the painter's translation
};

QImage paint(const FillCase &c, bool whole)
{
    QImage image(int(std::ceil(360 * c.dpr)), int(std::ceil(200 * c.dpr)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(c.dpr);
    // An opaque page under the card, so translucent colours blend with something.
    image.fill(QColor(236, 238, 241));
    QPainter painter(&image);
    painter.translate(c.shift);
    if (whole)
        drawCard(painter, QRectF(c.rect), &c.look);
    else
        RoundedFill::paintCard(painter, QRectF(c.rect), c.look.radius, c.look.fill, c.look.outline);
    return image;
}

} // namespace

// Copied corners and filled straight parts give the pixels of the shape drawn whole, whether
// the corners can be copied or the shape has to be drawn as it is.
TEST(RoundedFill, ThePiecesGiveTheShapeDrawnWhole)
{
    const Look opaque{QColor(255, 255, 255), QColor(205, 208, 214), 14};
    const Look translucent{QColor(14, 165, 233, 30), QColor(14, 165, 233, 90), 16};
    const FillCase cases[] = {
        {"an opaque card", {10, 12, 300, 120}, opaque, 1, {}},
        {"the same at 2x", {10, 12, 300, 120}, opaque, 2, {}},
        {"translucent colours at 2x", {20, 8, 260, 150}, translucent, 2, {}},
        {"a painter moved by whole pixels", {10, 12, 300, 120}, translucent, 1, {5, 7}},
        {"moved by half a pixel: drawn whole", {10, 12, 300, 120}, opaque, 1, {0.5, 0}},
        {"a fractional pixel ratio: drawn whole", {10, 12, 300, 120}, translucent, 1.5, {}},
        {"too small for its corners: drawn whole", {40, 40, 24, 60}, opaque, 2, {}},
    };
    for (const FillCase &c : cases) {
        SCOPED_TRACE(c.what);
        RoundedFill::clearCache();
        const QImage pieces = paint(c, false);
        const QImage whole = paint(c, true);
        int worst = 0;
        QPoint where;
        for (int y = 0; y < whole.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(pieces.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(whole.constScanLine(y));
            for (int x = 0; x < whole.width(); ++x) {
                const int difference =
                    std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                              std::abs(qBlue(a[x]) - qBlue(b[x])), std::abs(qAlpha(a[x]) - qAlpha(b[x]))});
                if (difference > worst) {
                    worst = difference;
                    where = {x, y};
                }
            }
        }
        EXPECT_LE(worst, 2) << "at " << where.x() << "," << where.y();
    }
}
