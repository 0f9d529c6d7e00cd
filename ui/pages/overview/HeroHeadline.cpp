#include "ui/pages/overview/HeroHeadline.h"

#include "platform/ByteFormat.h"
#include "ui/logic/overview/HeroStatus.h"
#include "ui/logic/overview/HeroTiles.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr qreal rowSpacing = 8;
constexpr qreal pillPaddingH = 9;
constexpr qreal pillPaddingV = 4;
constexpr qreal pillSymbolGap = 4;

QFont pillFont()
{
    return Type::font(TextStyle::caption, Weight::bold);
}
QFont freeFont()
{
    return Type::system(34, Weight::bold);
}
QFont ofFont()
{
    return Type::font(TextStyle::title3, Weight::medium);
}
QFont detailFont()
{
    return Type::font(TextStyle::callout);
}

struct Measures {
    QSizeF pill;
    qreal symbol;
    qreal freeWidth;
    qreal ofWidth;
    qreal figureHeight;
    qreal detailWidth;
    qreal detailHeight;
};

Measures measure(const Overview::HeroStatus &status, const QString &free, const QString &of)
{
    const QFontMetricsF pill(pillFont());
    const QFontMetricsF big(freeFont());
    const QFontMetricsF small(ofFont());
    const QFontMetricsF detail(detailFont());
    Measures m;
    m.symbol = Symbols::sizeForFont(pillFont().pixelSize());
    m.pill = {pillPaddingH * 2 + m.symbol + pillSymbolGap + pill.horizontalAdvance(status.title),
              pillPaddingV * 2 + std::max(pill.height(), m.symbol)};
    m.freeWidth = big.horizontalAdvance(free);
    m.ofWidth = small.horizontalAdvance(of);
    m.figureHeight = big.height();
    m.detailWidth = detail.horizontalAdvance(status.detail);
    m.detailHeight = detail.height();
    return m;
}

} // namespace

HeroHeadline::HeroHeadline(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HeroHeadline::setDisk(const DiskInfo &disk)
{
    if (disk == disk_)
        return;
    disk_ = disk;
    updateGeometry();
    update();
}

QSize HeroHeadline::sizeHint() const
{
    const Measures m = measure(Overview::heroStatus(disk_), QString::fromStdString(formatBytes(disk_.available)),
                               Overview::freeOfText(disk_));
    const qreal width = std::max({m.pill.width(), m.freeWidth + rowSpacing + m.ofWidth, m.detailWidth});
    const qreal height = m.pill.height() + rowSpacing + m.figureHeight + rowSpacing + m.detailHeight;
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

void HeroHeadline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Overview::HeroStatus status = Overview::heroStatus(disk_);
    const QString free = QString::fromStdString(formatBytes(disk_.available));
    const QString of = Overview::freeOfText(disk_);
    const Measures m = measure(status, free, of);
    const QColor color = Tokens::color(status.color);

    // The pill.
    const QRectF pill(0, 0, m.pill.width(), m.pill.height());
    QPainterPath capsule;
    capsule.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.fillPath(capsule, Palette::withOpacity(color, 0.15));
    const QRectF symbol(pillPaddingH, (pill.height() - m.symbol) / 2, m.symbol, m.symbol);
    Symbols::paint(painter, symbol, status.symbol.toStdString(), color);
    painter.setFont(pillFont());
    painter.setPen(color);
    painter.drawText(QRectF(symbol.right() + pillSymbolGap, 0, pill.width(), pill.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, status.title);

    // The free space and its total, sharing a baseline.
    const qreal figureTop = pill.bottom() + rowSpacing;
    const QFontMetricsF big(freeFont());
    const qreal baseline = figureTop + big.ascent();
    painter.setFont(freeFont());
    painter.setPen(Palette::primary(palette()));
    painter.drawText(QPointF(0, baseline), free);
    painter.setFont(ofFont());
    painter.setPen(Palette::secondary(palette()));
    painter.drawText(QPointF(m.freeWidth + rowSpacing, baseline), of);

    // The detail line.
    const qreal detailTop = figureTop + m.figureHeight + rowSpacing;
    painter.setFont(detailFont());
    painter.drawText(QRectF(0, detailTop, width(), m.detailHeight), Qt::AlignLeft | Qt::AlignVCenter, status.detail);
}
