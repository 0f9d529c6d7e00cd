/*
 * Paints a legend entry as a button: a dot, a title that can shrink and a byte figure that cannot.
 * setSlice() can give the same widget another category at any time, and paintEvent() derives the
 * dot's colour from the stored category. Both size hints and the painting use the same row font
 * and spacing, so at its minimum width the row still has room for a short title.
 */
#include "ui/pages/overview/LegendRow.h"

#include "platform/ByteFormat.h"
#include "ui/components/OutsideFocusRing.h"
#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QPainter>
#include <cmath>

namespace {
constexpr qreal dot = 9;
constexpr qreal spacing = 8;
constexpr qreal minimumGap = 6;
constexpr qreal minimumTitle = 40;
// The focus ring goes around the row, clear of its dot and its figure; the rows lie 7 apart.
constexpr int focusReachH = 6;
constexpr int focusReachV = 3;
constexpr qreal focusRadius = 6;

QFont rowFont()
{
    return Type::font(TextStyle::callout);
}
} // namespace

LegendRow::LegendRow(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    new OutsideFocusRing(this, QMargins(focusReachH, focusReachV, focusReachH, focusReachV), focusRadius);
}

void LegendRow::setSlice(Category category, std::int64_t bytes)
{
    // The page refreshes every row on every change of the model: a row that shows the same
    // asks for no layout and no repaint.
    const QString shown = QString::fromStdString(formatBytes(bytes));
    // Compares the figure as shown, not the raw bytes, so small growth during a scan that leaves
    // the text alone costs nothing. A new row has an empty text and always passes on to be filled,
    // even if its category equals the default.
    if (category == category_ && shown == bytes_ && !text().isEmpty())
        return;
    category_ = category;
    setText(QString::fromUtf8(title(category).data(), static_cast<qsizetype>(title(category).size())));
    bytes_ = shown;
    // The object name follows the category, so a lookup by name finds the row that shows that
    // category now, not a fixed position in the legend.
    setObjectName(QStringLiteral("overview.legend.") + QString::fromUtf8(rawValue(category).data()));
    updateGeometry();
    update();
}

QSize LegendRow::sizeHint() const
{
    const QFontMetricsF metrics(rowFont());
    const qreal width = dot + spacing + metrics.horizontalAdvance(text()) + std::max(spacing, minimumGap) +
                        metrics.horizontalAdvance(bytes_);
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(std::max(metrics.height(), dot)))};
}

// Only the title gives up width here, down to 40 points. With a figure 50 wide the minimum is 9 +
// 8 + 40 + 8 + 50 = 115.
QSize LegendRow::minimumSizeHint() const
{
    const QFontMetricsF metrics(rowFont());
    const qreal width = dot + spacing + minimumTitle + spacing + metrics.horizontalAdvance(bytes_);
    return {static_cast<int>(std::ceil(width)), sizeHint().height()};
}

void LegendRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isDown() ? Tokens::pressedOpacity : 1.0);
    const QFontMetricsF metrics(rowFont());
    const qreal middle = height() / 2.0;
    // The dot has no outline. The pen must be set again before the texts, which would not appear
    // without one.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Tokens::gradient(category_).first);
    painter.drawEllipse(QRectF(0, middle - dot / 2, dot, dot));

    // The size is never cut; the title gives way first.
    const qreal bytesWidth = metrics.horizontalAdvance(bytes_);
    const qreal titleLeft = dot + spacing;
    // At a width of 115 with a figure 50 wide this leaves 115 - 17 - 8 - 50 = 40, the title width
    // the minimum promises. Below that it shrinks to zero but never turns negative.
    const qreal titleRoom = std::max(0.0, width() - titleLeft - std::max(spacing, minimumGap) - bytesWidth);
    painter.setFont(rowFont());
    painter.setPen(Palette::primary(palette()));
    painter.drawText(QRectF(titleLeft, 0, titleRoom, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(text(), Qt::ElideRight, titleRoom));
    painter.setPen(Palette::secondary(palette()));
    // The rectangle is one point wider than the measured figure, to leave room for rounding; right
    // alignment keeps the text at the row's edge.
    painter.drawText(QRectF(width() - bytesWidth - 1, 0, bytesWidth + 1, height()), Qt::AlignRight | Qt::AlignVCenter,
                     bytes_);
}
