/*
 * Draws one category as a capsule button and measures it with the same fonts and constants. The
 * constructor fixes the title and the figures text, sizeHint() adds up the widths of the parts,
 * and paintEvent() walks the same parts from left to right. A change to a gap or font has to reach
 * both methods, or the text no longer fits. New figures need a new chip.
 */
#include "ui/sheets/confirm/BreakdownChip.h"

#include "ui/components/FocusRing.h"
#include "ui/components/GradientIcon.h"
#include "ui/logic/confirm/BreakdownTexts.h"
#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {

constexpr qreal tileSide = 18;
constexpr qreal spacing = 6;
constexpr qreal leading = 5;
constexpr qreal trailing = 10;
constexpr qreal vertical = 5;

QFont titleFont()
{
    return Type::font(TextStyle::callout, Weight::medium);
}

QFont figuresFont()
{
    return Type::font(TextStyle::callout);
}

} // namespace

BreakdownChip::BreakdownChip(Category category, int count, std::int64_t size, QWidget *parent)
    : QAbstractButton(parent)
    , category_(category)
    , title_(QString::fromUtf8(::title(category).data(), qsizetype(::title(category).size())))
    , figures_(BreakdownTexts::chipFigures(count, size))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setToolTip(BreakdownTexts::tooltip(category));
    // The button's own text is never set, so assistive tools get the name from here.
    setAccessibleName(title_ + QStringLiteral(" ") + figures_);
    setObjectName(QStringLiteral("confirm.chip.") + QString::fromUtf8(rawValue(category).data()));
}

// The fixed parts add up to 5 + 18 + 6 + 6 + 10 = 45. With a title 60.3 wide and figures 70.4 wide
// the sum is 175.7, rounded up to 176 so the text is not cut. Text 16 high is lower than the tile,
// so the height is 18 + 2 * 5 = 28.
QSize BreakdownChip::sizeHint() const
{
    const QFontMetricsF title(titleFont());
    const QFontMetricsF figures(figuresFont());
    const qreal width = leading + tileSide + spacing + title.horizontalAdvance(title_) + spacing +
                        figures.horizontalAdvance(figures_) + trailing;
    const qreal height = std::max({tileSide, title.height(), figures.height()}) + 2 * vertical;
    return {int(std::ceil(width)), int(std::ceil(height))};
}

void BreakdownChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Tokens::Gradient colors = Tokens::gradient(category_);
    const QRectF capsule = QRectF(rect());
    const qreal radius = capsule.height() / 2;

    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::withOpacity(colors.first, isDown() ? 0.2 : 0.1));
    painter.drawRoundedRect(capsule, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Palette::withOpacity(colors.first, 0.25), 1));
    // A pen is centred on its path. Moving the path in by half the pen's width keeps the whole
    // stroke inside the widget, and the radius shrinks by the same amount to stay parallel to the
    // fill. The 2 wide focus ring moves in by 1 for the same reason.
    painter.drawRoundedRect(capsule.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    if (showsFocusRing(this)) {
        painter.setPen(QPen(Palette::withOpacity(Palette::accent(palette()), 0.6), 2));
        painter.drawRoundedRect(capsule.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }

    qreal x = leading;
    const QRectF tile(x, (height() - tileSide) / 2, tileSide, tileSide);
    // The leading :: is needed: inside this class a plain icon would find QAbstractButton::icon().
    GradientIcon::paint(painter, tile, ::icon(category_), colors);
    x += tileSide + spacing;

    const QFontMetricsF titleMetrics(titleFont());
    painter.setFont(titleFont());
    painter.setPen(Palette::primary(palette()));
    const qreal titleWidth = titleMetrics.horizontalAdvance(title_);
    // One extra unit of width leaves room for rounding in the measured advance.
    painter.drawText(QRectF(x, 0, titleWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, title_);
    x += titleWidth + spacing;

    painter.setFont(figuresFont());
    painter.setPen(Palette::secondary(palette()));
    painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, figures_);
}
