/*
 * Measures and paints a lock, a folder name and a smaller permission text in one line on an
 * outlined capsule. The texts are settled in the constructor, and the fonts and lock size come
 * from shared helpers, so that sizeHint and paintEvent work with the same measures. paintEvent
 * moves x along in the same steps that sizeHint sums up, and the two must stay in step.
 */
#include "ui/pages/overview/FolderChip.h"

#include "ui/logic/overview/AccessBannerText.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/TypeScale.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
constexpr qreal paddingH = 10;
constexpr qreal paddingV = 5;
constexpr qreal spacing = 5;

QFont nameFont()
{
    return Type::font(TextStyle::callout, Weight::medium);
}
QFont smallFont()
{
    return Type::font(TextStyle::caption2);
}
qreal lockSide()
{
    return Symbols::sizeForFont(smallFont().pixelSize());
}
} // namespace

FolderChip::FolderChip(const FolderAccess &folder, QWidget *parent)
    : QWidget(parent)
    , name_(QString::fromStdString(folder.name))
    , kind_(Overview::chipKindText(folder.permission))
{
    // The tooltip needs the chip to receive mouse events, so it must not be made transparent for
    // them as FactChip is.
    setToolTip(Overview::chipHelpText(folder));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize FolderChip::sizeHint() const
{
    const QFontMetricsF name(nameFont());
    const QFontMetricsF small(smallFont());
    const qreal width =
        paddingH * 2 + lockSide() + spacing + name.horizontalAdvance(name_) + spacing + small.horizontalAdvance(kind_);
    // Only the name's font sets the height; the lock and the smaller text are centred within it.
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(paddingV * 2 + name.height()))};
}

void FolderChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor orange = Palette::systemOrange(palette());
    // A one-pixel pen is centred on its path, so the half-pixel inset keeps the whole outline
    // inside the widget.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    painter.fillPath(capsule, Palette::withOpacity(orange, 0.14));
    painter.setPen(QPen(Palette::withOpacity(orange, 0.30), 1));
    painter.drawPath(capsule);

    const QFontMetricsF name(nameFont());
    const QColor ink = Palette::primary(palette());
    qreal x = paddingH;
    Symbols::paint(painter, QRectF(x, (height() - lockSide()) / 2, lockSide(), lockSide()), "lock.fill", ink);
    // With a lock of 10 and a name 60 wide, the name starts at 25 and the permission at 90. If
    // that is 40 wide it ends at 130, which leaves the padding of 10 in a chip of 140.
    x += lockSide() + spacing;
    painter.setFont(nameFont());
    painter.setPen(ink);
    painter.drawText(QRectF(x, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, name_);
    x += name.horizontalAdvance(name_) + spacing;
    painter.setFont(smallFont());
    painter.setPen(Palette::secondary(palette()));
    painter.drawText(QRectF(x, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, kind_);
}
