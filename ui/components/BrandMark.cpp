/*
 * Draws the logo from BrandGeometry's design units and keeps the renderings as pixmaps, one for
 * the mark and one for its blurred shadow, per size and pixel ratio. The widget paints only the
 * mark; its ShadowUnderlay calls back into paintShadow() for the rest. paint() does both for
 * callers without a widget. The caches are function statics holding QPixmaps, so this code belongs
 * on the GUI thread.
 */
#include "ui/components/BrandMark.h"

#include "ui/components/ShadowUnderlay.h"
#include "ui/logic/brand/BrandGeometry.h"
#include "ui/style/PaintRatio.h"
#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Tokens.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <cmath>
#include <numbers>

namespace {

// The mark's own colours (BrandGeometry's 0xRRGGBB values) at an opacity.
QColor rgb(std::uint32_t value, double opacity = 1)
{
    return Palette::withOpacity(Tokens::hex(value), opacity);
}

void fillPiece(QPainter &p, const BrandGeometry::Piece &piece)
{
    using Shape = BrandGeometry::Piece::Shape;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    switch (piece.shape) {
    case Shape::roundedRect:
        path.addRoundedRect(piece.rect, piece.radius, piece.radius);
        break;
    case Shape::triangle:
        // An open line through the three points; filling closes it.
        path.moveTo(piece.points[0]);
        path.lineTo(piece.points[1]);
        path.lineTo(piece.points[2]);
        break;
    case Shape::ring: {
        QPainterPath circle;
        circle.addEllipse(QPointF(0, 0), piece.radius, piece.radius);
        QPainterPathStroker stroker;
        stroker.setWidth(piece.lineWidth);
        stroker.setCapStyle(Qt::FlatCap);
        stroker.setJoinStyle(Qt::MiterJoin);
        stroker.setMiterLimit(10);
        // Stroking turns the circle into an outline that can be filled, so one fillPath() serves
        // each shape. The assignment replaces the whole path, fill rule included, which is why the
        // rule is set again.
        path = stroker.createStroke(circle);
        path.setFillRule(Qt::WindingFill);
        break;
    }
    }
    p.fillPath(path, rgb(piece.color, piece.opacity));
}

// Draws the mark into a size x size square at the painter's origin.
void drawMark(QPainter &p, double size)
{
    using namespace BrandGeometry;
    const double s = size / designSide;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Design units, Y up: (X, Y) lands on (s (X - 142), s (870 - Y)).
    p.translate(-142 * s, 870 * s);
    // The negative y factor turns the axis up. The translation above comes first and is in target
    // units, so design point (142, 870) lands on the origin: -142s + 142s = 0 and 870s - 870s = 0.
    p.scale(s, -s);

    QPainterPath magnet;
    magnet.moveTo(magnetStart);
    magnet.lineTo(magnetStart.x(), magnetLegTop);
    // Qt measures arc angles with y pointing down; in these Y-up units 180 -> 360 runs over
    // the top of the circle.
    const QRectF circle(magnetArcCentre.x() - magnetArcRadius, magnetArcCentre.y() - magnetArcRadius,
                        2 * magnetArcRadius, 2 * magnetArcRadius);
    // arcTo() joins the current point to the arc's start, the left end of the circle, with a
    // straight line, so leg and arch stay one stroke.
    magnet.arcTo(circle, 180, 180);
    magnet.lineTo(magnetEnd);
    QPen pen(rgb(magnetColor), magnetLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    p.strokePath(magnet, pen);

    p.setPen(Qt::NoPen);
    p.setBrush(rgb(poleTipColor));
    for (const QRectF &tip : poleTips)
        p.drawRoundedRect(tip, poleTipRadius, poleTipRadius);

    for (const JunkGlyph &glyph : junk) {
        // Saved per glyph, or each one's shift and rotation would add to the next one's.
        p.save();
        p.translate(glyph.centre);
        // Y is up here, so a positive rotation turns counterclockwise on screen.
        p.rotate(glyph.angle * 180 / std::numbers::pi);
        for (const Piece &piece : parts(glyph.kind, glyph.size, glyph.color))
            fillPiece(p, piece);
        p.restore();
    }
    p.restore();
}

// Renders the mark with a margin around it, blurs its silhouette and caches the result. The
// downward offset is left out here; paintShadow() adds it when placing the pixmap.
QPixmap shadowFor(qreal size, qreal dpr)
{
    static QHash<QString, QPixmap> cache;
    const QString key = QString::number(size) + QLatin1Char('|') + QString::number(dpr);
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    const auto g = BrandGeometry::shadow(size);
    const int margin = BrandMark::shadowMargin(size);
    // The margin counts on both sides: size 100 with margin 10 at ratio 1.5 gives 120 * 1.5 = 180
    // device pixels.
    const int side = int(std::ceil((size + 2 * margin) * dpr));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.scale(dpr, dpr);
        p.translate(margin, margin);
        drawMark(p, size);
    }
    // The image is in device pixels, so the blur radius is scaled by dpr to look the same at each
    // ratio.
    QPixmap shadow =
        QPixmap::fromImage(Shadow::blurredSilhouette(image, g.blur * dpr, Palette::withOpacity(Qt::black, g.opacity)));
    shadow.setDevicePixelRatio(dpr);
    cache.insert(key, shadow);
    return shadow;
}

} // namespace

BrandMark::BrandMark(qreal size, QWidget *parent)
    : QWidget(parent)
    , size_(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const int margin = shadowMargin(size_);
    shadow_ =
        new ShadowUnderlay(this, QMargins(margin, margin, margin, margin),
                           [this](QPainter &painter, const QRectF &piece) { paintShadow(painter, squareIn(piece)); });
}

BrandMark::~BrandMark()
{
    // The underlay's callback captures this, so it must not outlive the mark. If it was destroyed
    // earlier, the QPointer is null and the delete does nothing.
    delete shadow_;
}

int BrandMark::shadowMargin(qreal size)
{
    const auto g = BrandGeometry::shadow(size);
    return int(Shadow::extent(g.blur, QPointF(0, g.offsetY)));
}

QSize BrandMark::sizeHint() const
{
    const int side = int(std::ceil(size_));
    return {side, side};
}

QPixmap BrandMark::pixmap(qreal size, qreal dpr)
{
    static QHash<QString, QPixmap> cache;
    // QString::number() keeps six significant digits, so sizes that differ only beyond those share
    // an entry.
    const QString key = QString::number(size) + QLatin1Char('|') + QString::number(dpr);
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    const int side = int(std::ceil(size * dpr));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.scale(dpr, dpr);
        drawMark(p, size);
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(dpr);
    cache.insert(key, result);
    return result;
}

void BrandMark::paintMark(QPainter &painter, qreal size)
{
    drawMark(painter, size);
}

// The shadow goes first so the mark covers it. In a rectangle that isn't square the shorter side
// counts and the mark sits at the top left: 100 x 80 gives an 80 mark at the left edge.
void BrandMark::paint(QPainter &painter, const QRectF &square)
{
    paintShadow(painter, square);
    const qreal size = std::min(square.width(), square.height());
    painter.drawPixmap(square.topLeft(), pixmap(size, paintRatio(painter)));
}

void BrandMark::paintShadow(QPainter &painter, const QRectF &square)
{
    const qreal size = std::min(square.width(), square.height());
    const int margin = shadowMargin(size);
    const auto g = BrandGeometry::shadow(size);
    // The pixmap includes its margin, so it starts that far up and left, then moves down by the
    // offset. For a square at (50, 50), margin 10 and offset 3 it is drawn at (40, 43).
    painter.drawPixmap(square.topLeft() + QPointF(-margin, -margin + g.offsetY), shadowFor(size, paintRatio(painter)));
}

QIcon BrandMark::applicationIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(pixmap(side, 1));
    return icon;
}

// Centres the mark in bounds that may be larger: size 20.5 has a size hint of 21, which leaves
// 0.25 on each side.
QRectF BrandMark::squareIn(const QRectF &bounds) const
{
    return {bounds.x() + (bounds.width() - size_) / 2, bounds.y() + (bounds.height() - size_) / 2, size_, size_};
}

void BrandMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(squareIn(QRectF(rect())).topLeft(), pixmap(size_, paintRatio(painter)));
}
