#include "ui/pages/settings/AppearanceCard.h"

#include "ui/components/FocusRing.h"
#include "ui/logic/settings/AppearanceChoice.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
constexpr QSizeF previewSize(140, 84);
constexpr qreal previewRadius = 10;
constexpr int labelSpacing = 8;
constexpr int symbolGap = 5;
constexpr int margin = 2; // room for the focus ring

QFont labelFont(bool selected)
{
    return Type::font(TextStyle::callout, selected ? Weight::semibold : Weight::regular);
}
} // namespace

AppearanceCard::AppearanceCard(Appearance option, bool selected, QWidget *parent)
    : QAbstractButton(parent)
    , option_(option)
    , selected_(selected)
{
    setText(appearanceCardLabel(option));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void AppearanceCard::setSelected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    update();
}

QSize AppearanceCard::sizeHint() const
{
    const QFontMetricsF metrics(labelFont(true));
    return {int(previewSize.width()) + 2 * margin,
            int(previewSize.height()) + labelSpacing + int(std::ceil(metrics.height())) + 2 * margin};
}

void AppearanceCard::paintMini(QPainter &painter, const QRectF &area, const Tokens::MiniWindow &colors)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillRect(area, colors.background);
    const QRectF inner = area.adjusted(8, 8, -8, -8);
    const QRectF titleBar(inner.left(), inner.top(), inner.width(), 22);
    QLinearGradient gradient(titleBar.topLeft(), titleBar.topRight());
    gradient.setColorAt(0, Tokens::accentStart);
    gradient.setColorAt(1, Tokens::accentEnd);
    painter.setBrush(gradient);
    painter.drawRoundedRect(titleBar, 4, 4);

    const auto row = [&](qreal top, qreal capsuleWidth, const QColor &capsule) {
        const QRectF bar(inner.left(), top, inner.width(), 14);
        painter.setBrush(colors.card);
        painter.drawRoundedRect(bar, 3, 3);
        const QRectF pill(bar.left() + 5, bar.center().y() - 2, std::min(capsuleWidth, bar.width() - 5), 4);
        painter.setBrush(capsule);
        painter.drawRoundedRect(pill, 2, 2);
    };
    row(titleBar.bottom() + 5, 40, colors.text);
    row(titleBar.bottom() + 5 + 14 + 5, 28, Tokens::miniWindowAccent);
    painter.restore();
}

void AppearanceCard::paintPreview(QPainter &painter, const QRectF &area, Appearance option)
{
    switch (option) {
    case Appearance::light:
        paintMini(painter, area, Tokens::miniWindowLight);
        break;
    case Appearance::dark:
        paintMini(painter, area, Tokens::miniWindowDark);
        break;
    case Appearance::system: {
        const qreal half = area.width() / 2;
        paintMini(painter, QRectF(area.left(), area.top(), half, area.height()), Tokens::miniWindowLight);
        paintMini(painter, QRectF(area.left() + half, area.top(), half, area.height()), Tokens::miniWindowDark);
        break;
    }
    }
}

void AppearanceCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown())
        painter.setOpacity(0.85);
    const QPalette &p = palette();
    const QRectF preview(QPointF((width() - previewSize.width()) / 2, margin), previewSize);

    QPainterPath shape;
    shape.addRoundedRect(preview, previewRadius, previewRadius);
    painter.save();
    painter.setClipPath(shape);
    paintPreview(painter, preview, option_);
    painter.restore();

    // The border lies inside the picture's outline.
    const qreal line = selected_ ? 3 : 1;
    const QColor border = selected_ ? Tokens::accentStart : Palette::withOpacity(Palette::primary(p), 0.15);
    painter.setPen(QPen(border, line));
    painter.setBrush(Qt::NoBrush);
    const QRectF inside = preview.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    painter.drawRoundedRect(inside, previewRadius - line / 2, previewRadius - line / 2);

    const QFont font = labelFont(selected_);
    const QFontMetricsF metrics(font);
    const int side = Symbols::sizeForFont(Type::pixelSize(TextStyle::callout));
    const qreal textWidth = metrics.horizontalAdvance(text());
    const qreal used = side + symbolGap + textWidth;
    const qreal top = preview.bottom() + labelSpacing;
    qreal x = (width() - used) / 2;
    const QColor color = Palette::primary(p);
    Symbols::paint(painter, QRectF(x, top + (metrics.height() - side) / 2, side, side), appearanceCardSymbol(option_),
                   color);
    x += side + symbolGap;
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(x, top, textWidth + 1, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, text());

    if (showsFocusRing(this)) {
        painter.setPen(QPen(Palette::withOpacity(Palette::accent(p), 0.6), 2));
        painter.drawRoundedRect(preview.adjusted(-1.5, -1.5, 1.5, 1.5), previewRadius + 1.5, previewRadius + 1.5);
    }
}
