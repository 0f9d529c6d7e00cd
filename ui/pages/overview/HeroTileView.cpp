/*
 * Paints a metric tile by hand and tells the layout how much room it needs. setTile() stores the
 * data, and any real change asks for both a new layout and a repaint. sizeHint() and paintEvent()
 * measure with the same fonts, gaps and gainText(), so a tile given its hinted width shows its
 * label uncut; a change to the spacing on one side has to be made on the other too.
 */
#include "ui/pages/overview/HeroTileView.h"

#include "platform/ByteFormat.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr qreal padding = 12;
constexpr qreal iconSide = 34;
constexpr qreal iconRadius = 9;
constexpr qreal iconGap = 12;
constexpr qreal lineGap = 1;
constexpr qreal gainGap = 4;
constexpr qreal radius = 12;

QFont valueFont()
{
    return Type::font(TextStyle::title3, Weight::bold);
}
QFont labelFont()
{
    return Type::font(TextStyle::caption);
}
QFont gainFont()
{
    return Type::font(TextStyle::caption, Weight::bold);
}

// Zero and negative gains give an empty string. Callers test for that and then drop both the gain
// and the gap before it.
QString gainText(std::int64_t gain)
{
    return gain >= 1 ? QStringLiteral("+") + QString::fromStdString(formatBytes(gain)) : QString();
}

} // namespace

HeroTileView::HeroTileView(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Mouse events pass through to the widget underneath, so the tile takes no clicks or hover
    // itself.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HeroTileView::setTile(const Overview::HeroTile &tile)
{
    if (tile == tile_)
        return;
    tile_ = tile;
    updateGeometry();
    update();
}

// The fixed parts add up to 12 + 34 + 12 + 12 = 70 points, and the wider of the value and the
// label line comes on top: a text 90 wide gives 160. Rounding up keeps a fraction of a point from
// cutting the label.
QSize HeroTileView::sizeHint() const
{
    const QFontMetricsF value(valueFont());
    const QFontMetricsF label(labelFont());
    const QFontMetricsF gain(gainFont());
    const QString gainString = gainText(tile_.gain);
    const qreal labelWidth = label.horizontalAdvance(tile_.label) +
                             (gainString.isEmpty() ? 0 : gainGap + gain.horizontalAdvance(gainString));
    const qreal textWidth = std::max(value.horizontalAdvance(tile_.value), labelWidth);
    const qreal textHeight = value.height() + lineGap + label.height();
    return {static_cast<int>(std::ceil(padding * 2 + iconSide + iconGap + textWidth)),
            static_cast<int>(std::ceil(padding * 2 + std::max(iconSide, textHeight)))};
}

QSize HeroTileView::minimumSizeHint() const
{
    // The value and the label line keep their full widths: the tiles share the row, and one
    // with a longer line ("After Smart Clean" and its gain) takes the room it needs from the others.
    return sizeHint();
}

void HeroTileView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QPainterPath background;
    background.addRoundedRect(bounds, radius, radius);
    painter.fillPath(background, Palette::withOpacity(Palette::primary(palette()), 0.04));

    const QColor color = Tokens::color(tile_.color);
    const QRectF icon(padding, (bounds.height() - iconSide) / 2, iconSide, iconSide);
    QPainterPath square;
    square.addRoundedRect(icon, iconRadius, iconRadius);
    painter.fillPath(square, Palette::withOpacity(color, 0.14));
    const qreal symbol = Symbols::sizeForFont(15);
    Symbols::paint(painter, QRectF(icon.center().x() - symbol / 2, icon.center().y() - symbol / 2, symbol, symbol),
                   tile_.symbol.toStdString(), color);

    const QFontMetricsF value(valueFont());
    const QFontMetricsF label(labelFont());
    const QFontMetricsF gain(gainFont());
    const qreal left = icon.right() + iconGap;
    // With the icon's right edge at 46, the text starts at 58 and has the width less 70, the same
    // 70 that sizeHint() adds.
    const qreal room = bounds.width() - padding - left;
    // Centres the two lines as one block. The point passed to drawText() is a baseline, hence the
    // ascent added to each line's top.
    const qreal top = bounds.center().y() - (value.height() + lineGap + label.height()) / 2;
    painter.setFont(valueFont());
    painter.setPen(Palette::primary(palette()));
    painter.drawText(QPointF(left, top + value.ascent()), tile_.value);

    const qreal labelBaseline = top + value.height() + lineGap + label.ascent();
    const QString gainString = gainText(tile_.gain);
    const qreal gainWidth = gainString.isEmpty() ? 0 : gain.horizontalAdvance(gainString);
    // The gain is reserved first and only the label is elided: with 130 points of room and a gain
    // 40 wide, the label gets 130 - 44 = 86. The floor of zero covers a tile narrower than its
    // gain.
    const qreal labelRoom = std::max(0.0, room - (gainString.isEmpty() ? 0 : gainGap + gainWidth));
    const QString shownLabel = label.elidedText(tile_.label, Qt::ElideRight, labelRoom);
    painter.setFont(labelFont());
    painter.setPen(Palette::secondary(palette()));
    painter.drawText(QPointF(left, labelBaseline), shownLabel);
    if (!gainString.isEmpty()) {
        painter.setFont(gainFont());
        painter.setPen(Tokens::success);
        // Placed after the label as shown, not as stored, so the gain stays next to an elided
        // label.
        painter.drawText(QPointF(left + label.horizontalAdvance(shownLabel) + gainGap, labelBaseline), gainString);
    }
}
