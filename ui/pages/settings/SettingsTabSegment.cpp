#include "ui/pages/settings/SettingsTabSegment.h"

#include "ui/components/FocusRing.h"
#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {
constexpr int paddingH = 14;
constexpr int segmentHeight = 28;
constexpr int symbolGap = 6;
constexpr qreal radius = 6;

QFont segmentFont(bool selected)
{
    return Type::font(TextStyle::callout, selected ? Weight::semibold : Weight::regular);
}

int symbolSide()
{
    return Symbols::sizeForFont(Type::pixelSize(TextStyle::callout));
}
} // namespace

SettingsTabSegment::SettingsTabSegment(SettingsTab tab, QWidget *parent)
    : QAbstractButton(parent)
    , tab_(tab)
{
    setText(settingsTabRawValue(tab));
    setObjectName(QStringLiteral("settings.tab.") + settingsTabRawValue(tab).toLower());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SettingsTabSegment::setSelected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    update();
}

QSize SettingsTabSegment::sizeHint() const
{
    // Measured in the selected weight so that the width does not jump on selection.
    const QFontMetricsF metrics(segmentFont(true));
    const qreal width = symbolSide() + symbolGap + metrics.horizontalAdvance(text()) + 2 * paddingH;
    return {int(std::ceil(width)), segmentHeight};
}

void SettingsTabSegment::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &p = palette();
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    if (selected_) {
        const bool dark = Palette::isDark(p);
        Shadow::paintRoundedRect(painter, r, radius,
                                 Palette::withOpacity(Qt::black, dark ? Tokens::segmentShadowOpacityDark
                                                                      : Tokens::segmentShadowOpacityLight),
                                 3, QPointF(0, 1));
        painter.setPen(Qt::NoPen);
        painter.setBrush(dark ? Palette::withOpacity(Qt::white, Tokens::segmentFillOpacityDark) : QColor(Qt::white));
        painter.drawRoundedRect(r, radius, radius);
    } else if (isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::withOpacity(Palette::primary(p), Tokens::segmentPressedOpacity));
        painter.drawRoundedRect(r, radius, radius);
    }

    const QFont font = segmentFont(selected_);
    const QFontMetricsF metrics(font);
    const int side = symbolSide();
    const qreal textWidth = metrics.horizontalAdvance(text());
    const qreal used = side + symbolGap + textWidth;
    qreal x = r.center().x() - used / 2;
    const QColor color = selected_ ? Palette::primary(p) : Palette::withOpacity(Palette::primary(p), 0.75);
    Symbols::paint(painter, QRectF(x, r.center().y() - side / 2.0, side, side), settingsTabSymbol(tab_), color);
    x += side + symbolGap;
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(x, r.top(), textWidth + 1, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text());

    if (showsFocusRing(this)) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Palette::withOpacity(Palette::accent(p), 0.6), 2));
        painter.drawRoundedRect(r, radius, radius);
    }
}
