/*
 * Shows a cleanup item as a button painted entirely by hand. setRow() turns the item into display
 * strings and a cached icon, and paintEvent() works from those alone, with no lookup or byte
 * formatting while drawing. The size hints repeat the horizontal sums of paintEvent(), so the
 * constants below tie them together. The stored category and item id are what a click handler
 * reads back through the accessors.
 */
#include "ui/pages/overview/HogRow.h"

#include "platform/ByteFormat.h"
#include "ui/components/FileIcon.h"
#include "ui/components/GradientIcon.h"
#include "ui/components/OutsideFocusRing.h"
#include "ui/components/SizeBar.h"
#include "ui/components/Tag.h"
#include "ui/logic/SafetyPresentation.h"
#include "ui/services/DesktopServices.h"
#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QPainter>
#include <cmath>

namespace {
constexpr qreal iconSide = 30;
constexpr qreal spacing = 12;
constexpr qreal lineGap = 4;
constexpr qreal tagGap = 6;
constexpr qreal barHeight = 6;
constexpr qreal sizeColumn = 80;
// The focus ring goes around the row, clear of its icon and its figures.
constexpr int focusReachH = 6;
constexpr int focusReachV = 4;
constexpr qreal focusRadius = 10;

QFont titleFont()
{
    return Type::font(TextStyle::callout, Weight::medium);
}
QFont sizeFont()
{
    return Type::font(TextStyle::callout, Weight::semibold);
}
// The label is a view with its own length, so the length is passed along and no terminating zero
// is relied on.
QString label(Safety safety)
{
    const std::string_view text = presentation(safety).label;
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

HogRow::HogRow(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    new OutsideFocusRing(this, QMargins(focusReachH, focusReachV, focusReachH, focusReachV), focusRadius);
}

void HogRow::setRow(const CleanupItem &item, double fraction)
{
    // Stored before the early return below: two items can look alike and still have different ids,
    // and a click must lead to the one now in the row.
    itemId_ = item.id;
    // The page refreshes every row on every change of the model: one that shows the same is
    // not painted again.
    const QString title = QString::fromStdString(item.title);
    const QString size = QString::fromStdString(formatBytes(item.size));
    // The comparison uses the formatted size, so a change in bytes too small to alter the text
    // costs no repaint. The test for an empty title makes a row without one count as changed, so
    // the first fill of a new row goes through.
    if (item.category == category_ && item.safety == safety_ && fraction == fraction_ && title == text() &&
        size == size_ && item.iconPath == iconPath_ && !title.isEmpty())
        return;
    category_ = item.category;
    safety_ = item.safety;
    fraction_ = fraction;
    setText(title);
    size_ = size;
    // The icon is looked up once per path, not at every redraw.
    if (item.iconPath != iconPath_) {
        iconPath_ = item.iconPath;
        // An item without a path clears the icon, so a reused row does not keep the previous
        // item's picture.
        fileIcon_ = iconPath_ ? DesktopServices::current().fileIcon(*iconPath_) : QIcon();
    }
    update();
}

QSize HogRow::sizeHint() const
{
    const QFontMetricsF title(titleFont());
    const QSize tag = Tag::sizeFor(label(safety_), false);
    const qreal textHeight = std::max(title.height(), static_cast<qreal>(tag.height())) + lineGap + barHeight;
    const qreal width =
        iconSide + spacing + title.horizontalAdvance(text()) + tagGap + tag.width() + spacing + sizeColumn;
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(std::max(iconSide, textHeight)))};
}

// Keeps 60 points for the title, which paintEvent() can elide, and the full tag and size column:
// 30 + 12 + 60 + 6 + 12 + 80 = 200 points plus the tag's width.
QSize HogRow::minimumSizeHint() const
{
    const QSize tag = Tag::sizeFor(label(safety_), false);
    return {static_cast<int>(iconSide + spacing + 60 + tagGap + tag.width() + spacing + sizeColumn),
            sizeHint().height()};
}

void HogRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before anything is drawn, so icon, texts, tag and bar dim together while the button is
    // pressed.
    painter.setOpacity(isDown() ? Tokens::pressedOpacity : 1.0);
    const qreal middle = height() / 2.0;
    const QRectF iconRect(0, middle - iconSide / 2, iconSide, iconSide);
    // A path alone is not enough, since its lookup may have given a null icon; the category's icon
    // is then drawn. The leading :: reaches the free function icon(), which
    // QAbstractButton::icon() would otherwise hide.
    if (iconPath_ && !fileIcon_.isNull())
        FileIcon::paint(painter, iconRect, fileIcon_);
    else
        GradientIcon::paint(painter, iconRect, ::icon(category_), Tokens::gradient(category_));

    const QFontMetricsF title(titleFont());
    const QSize tag = Tag::sizeFor(label(safety_), false);
    // The middle column runs from 42 to the width less 92. In a row 400 wide that is 42 to 308, so
    // the bar gets 266 points and, beside a tag 50 wide, the title gets 266 - 6 - 50 = 210.
    const qreal left = iconRect.right() + spacing;
    const qreal right = width() - sizeColumn - spacing;
    const qreal lineHeight = std::max(title.height(), static_cast<qreal>(tag.height()));
    const qreal top = middle - (lineHeight + lineGap + barHeight) / 2;

    // The title gives way before the tag: it is cut to what is left beside it.
    const qreal titleRoom = std::max(0.0, right - left - tagGap - tag.width());
    const QString shownTitle = title.elidedText(text(), Qt::ElideRight, titleRoom);
    painter.setFont(titleFont());
    painter.setPen(Palette::primary(palette()));
    painter.drawText(QRectF(left, top, titleRoom, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, shownTitle);
    // Follows the title as drawn, so the tag sits right behind a short title and behind the
    // ellipsis of a cut one.
    const qreal tagLeft = left + title.horizontalAdvance(shownTitle) + tagGap;
    Tag::paint(painter, QPointF(tagLeft, top + (lineHeight - tag.height()) / 2), label(safety_),
               Tokens::safetyColor(safety_));

    SizeBar::paint(painter, QRectF(left, top + lineHeight + lineGap, std::max(0.0, right - left), barHeight), fraction_,
                   Tokens::gradient(category_), palette());

    painter.setFont(sizeFont());
    painter.setPen(Palette::primary(palette()));
    // Uses the row's full height, so the figure is centred on the row and not on the title line.
    painter.drawText(QRectF(width() - sizeColumn, 0, sizeColumn, height()), Qt::AlignRight | Qt::AlignVCenter, size_);
}
