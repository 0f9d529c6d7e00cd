#include "ui/spacemap/CrumbButton.h"

#include "ui/components/FocusRing.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {
constexpr qreal paddingH = 10;
constexpr qreal paddingV = 5;
constexpr qreal spacing = 5;
} // namespace

CrumbButton::CrumbButton(const QString &title, std::string symbol, bool active, QWidget *parent)
    : QAbstractButton(parent)
    , symbol_(std::move(symbol))
    , active_(active)
{
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont CrumbButton::labelFont() const
{
    return Type::font(TextStyle::callout, active_ ? Weight::semibold : Weight::regular);
}

QColor CrumbButton::foreground() const
{
    if (!active_)
        return Palette::primary(palette());
    return Palette::isDark(palette()) ? Tokens::brandBlueOnDark : Tokens::brandBlue;
}

QSize CrumbButton::sizeHint() const
{
    const QFontMetricsF metrics(labelFont());
    qreal width = metrics.horizontalAdvance(text());
    const int side = Symbols::sizeForFont(Type::pixelSize(TextStyle::callout));
    if (!symbol_.empty())
        width += side + spacing;
    const qreal height = std::max<qreal>(metrics.height(), side);
    return {int(std::ceil(width + 2 * paddingH)), int(std::ceil(height + 2 * paddingV))};
}

void CrumbButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(active_ ? Palette::withOpacity(Tokens::brandCyan, Tokens::crumbFillOpacity)
                             : Palette::withOpacity(Palette::primary(palette()), 0.06));
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    if (showsFocusRing(this)) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Palette::accent(palette()), 1.5));
        painter.drawRoundedRect(capsule.adjusted(1, 1, -1, -1), capsule.height() / 2 - 1, capsule.height() / 2 - 1);
    }

    const QColor color = foreground();
    qreal x = paddingH;
    if (!symbol_.empty()) {
        const int side = Symbols::sizeForFont(Type::pixelSize(TextStyle::callout));
        Symbols::paint(painter, QRectF(x, capsule.center().y() - side / 2.0, side, side), symbol_, color);
        x += side + spacing;
    }
    painter.setFont(labelFont());
    painter.setPen(color);
    painter.drawText(QRectF(x, 0, width() - x - paddingH + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}
