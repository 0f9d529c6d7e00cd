/*
 * Shows a disk's state as a pill, a large figure with its total, and a detail line. Texts and
 * measures are made together in one Shaped record when sizeHint or paintEvent first needs it, and
 * both read that record, so the painting fits the size announced. The record lasts until setDisk
 * brings a different disk or the font or style changes. Colours are looked up at each paint and
 * are not part of it.
 */
#include "ui/pages/overview/HeroHeadline.h"

#include "platform/ByteFormat.h"
#include "ui/logic/overview/HeroStatus.h"
#include "ui/logic/overview/HeroTiles.h"
#include "ui/style/Palette.h"
#include "ui/style/ShapedText.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QEvent>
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

} // namespace

// What the headline shows for one disk, shaped once.
struct HeroHeadline::Shaped {
    Overview::HeroStatus status;
    ShapedText title;
    ShapedText free;
    ShapedText of;
    ShapedText detail;
    // The size of the whole capsule, with padding, symbol and title.
    QSizeF pill;
    qreal symbol = 0;
    // Both row heights are line heights of their fonts, so they do not depend on which characters
    // are shown.
    qreal figureHeight = 0;
    qreal detailHeight = 0;
};

const HeroHeadline::Shaped &HeroHeadline::shaped() const
{
    // A const method may fill the cache because shaped_ is mutable. The reference returned is good
    // only until the next reset of shaped_.
    if (shaped_)
        return *shaped_;
    auto made = std::make_unique<Shaped>();
    Shaped &s = *made;
    s.status = Overview::heroStatus(disk_);
    s.title = ShapedText(s.status.title, pillFont());
    s.free = ShapedText(QString::fromStdString(formatBytes(disk_.available)), freeFont());
    s.of = ShapedText(Overview::freeOfText(disk_), ofFont());
    s.detail = ShapedText(s.status.detail, detailFont());
    const QFontMetricsF pill(pillFont());
    s.symbol = Symbols::sizeForFont(pillFont().pixelSize());
    // A symbol of 12, a title 70 wide and a line height of 15 give a pill of 18 + 12 + 4 + 70 =
    // 104 by 8 + 15 = 23.
    s.pill = {pillPaddingH * 2 + s.symbol + pillSymbolGap + s.title.width(),
              pillPaddingV * 2 + std::max(pill.height(), s.symbol)};
    s.figureHeight = QFontMetricsF(freeFont()).height();
    s.detailHeight = QFontMetricsF(detailFont()).height();
    // The record is stored only once it is complete, so shaped_ is either empty or ready to use.
    shaped_ = std::move(made);
    return *shaped_;
}

namespace {
} // namespace

HeroHeadline::HeroHeadline(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Defined here because deleting shaped_ needs the full definition of Shaped, which the header only
// declares.
HeroHeadline::~HeroHeadline() = default;

void HeroHeadline::setDisk(const DiskInfo &disk)
{
    // An equal disk keeps the shaped texts and causes no layout or repaint, which makes repeated
    // calls cheap.
    if (disk == disk_)
        return;
    disk_ = disk;
    // The old record must go before a new size is asked for, or sizeHint would answer for the
    // previous disk.
    shaped_.reset();
    updateGeometry();
    update();
}

QSize HeroHeadline::sizeHint() const
{
    const Shaped &s = shaped();
    // The widest of the three rows counts: a pill of 104, a figure row of 120 + 8 + 90 = 218 and a
    // detail of 200 give 218.
    const qreal width = std::max({s.pill.width(), s.free.width() + rowSpacing + s.of.width(), s.detail.width()});
    const qreal height = s.pill.height() + rowSpacing + s.figureHeight + rowSpacing + s.detailHeight;
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

void HeroHeadline::changeEvent(QEvent *event)
{
    // The texts were shaped and measured with the earlier font, so they are made again at the next
    // use.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        shaped_.reset();
    QWidget::changeEvent(event);
}

void HeroHeadline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Shaped &s = shaped();
    const QColor color = Tokens::color(s.status.color);

    // The pill.
    const QRectF pill(0, 0, s.pill.width(), s.pill.height());
    QPainterPath capsule;
    capsule.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.fillPath(capsule, Palette::withOpacity(color, 0.15));
    const QRectF symbol(pillPaddingH, (pill.height() - s.symbol) / 2, s.symbol, s.symbol);
    Symbols::paint(painter, symbol, s.status.symbol.toStdString(), color);
    painter.setPen(color);
    s.title.draw(painter, QPointF(symbol.right() + pillSymbolGap, (pill.height() - s.title.height()) / 2));

    // The free space and its total, sharing a baseline.
    const qreal figureTop = pill.bottom() + rowSpacing;
    // Each text is drawn from its top, so its own ascent is taken off the common baseline. With
    // the baseline at 63, a text with an ascent of 16 starts at 47.
    const qreal baseline = figureTop + QFontMetricsF(freeFont()).ascent();
    painter.setPen(Palette::primary(palette()));
    s.free.draw(painter, QPointF(0, baseline - s.free.ascent()));
    painter.setPen(Palette::secondary(palette()));
    s.of.draw(painter, QPointF(s.free.width() + rowSpacing, baseline - s.of.ascent()));

    // The detail line.
    const qreal detailTop = figureTop + s.figureHeight + rowSpacing;
    // The secondary colour set for the total still applies here.
    s.detail.draw(painter, QPointF(0, detailTop + (s.detailHeight - s.detail.height()) / 2));
}
