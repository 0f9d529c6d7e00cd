#include "ui/pages/category/TextButton.h"

#include "ui/components/OutsideFocusRing.h"
#include "ui/style/Tokens.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int focusReachH = 5;
constexpr int focusReachV = 3;
constexpr qreal focusRadius = 6;
} // namespace

TextButton::TextButton(const QColor &color, const QFont &font, QWidget *parent)
    : QAbstractButton(parent)
    , color_(color)
{
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    // The button is its text alone: its focus ring goes around it.
    new OutsideFocusRing(this, QMargins(focusReachH, focusReachV, focusReachH, focusReachV), focusRadius);
}

void TextButton::setTitle(const QString &title)
{
    if (title == text())
        return;
    setText(title);
    updateGeometry();
    update();
}

QSize TextButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()), metrics.height()};
}

void TextButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (isDown())
        painter.setOpacity(Tokens::pressedOpacity);
    painter.setPen(color_);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, text());
}
