#include "ui/components/SecondaryButton.h"

#include "ui/components/FocusRing.h"
#include "ui/style/ButtonField.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {

struct Metrics {
    int paddingH;
    int extraHeight; // above and below the label, the lip included
    int minWidth;
    qreal radius;
};

Metrics metricsFor(SecondaryButton::Size size)
{
    switch (size) {
    case SecondaryButton::Size::small:
        return {Tokens::secondaryButtonSmallPaddingH,
                2 * Tokens::secondaryButtonSmallPaddingV + Tokens::secondaryButtonLip, 0,
                Tokens::secondaryButtonSmallRadius};
    case SecondaryButton::Size::large:
        // The gradient button's padding, so the two stand equally tall side by side; the lip
        // lies inside it.
        return {Tokens::buttonPaddingH, 2 * Tokens::buttonPaddingV, Tokens::secondaryButtonMinWidth,
                Tokens::secondaryButtonLargeRadius};
    case SecondaryButton::Size::regular:
        break;
    }
    return {Tokens::secondaryButtonPaddingH, 2 * Tokens::secondaryButtonPaddingV + Tokens::secondaryButtonLip,
            Tokens::secondaryButtonMinWidth, Tokens::secondaryButtonRadius};
}

QFont fontFor(SecondaryButton::Size size)
{
    return Type::font(size == SecondaryButton::Size::small ? TextStyle::caption : TextStyle::body, Weight::medium);
}

} // namespace

SecondaryButton::SecondaryButton(const QString &text, std::string_view symbol, Size size, QWidget *parent)
    : QPushButton(text, parent)
    , symbol_(symbol)
    , size_(size)
{
    setFont(fontFor(size));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setAutoDefault(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int SecondaryButton::symbolSide() const
{
    return Symbols::sizeForFont(font().pixelSize());
}

QSize SecondaryButton::sizeHint() const
{
    const Metrics m = metricsFor(size_);
    const QFontMetricsF metrics(font());
    qreal width = metrics.horizontalAdvance(text());
    if (!symbol_.empty())
        width += symbolSide() + (text().isEmpty() ? 0 : Tokens::secondaryButtonSymbolGap);
    const qreal height = std::max<qreal>(metrics.height(), symbol_.empty() ? 0 : symbolSide());
    return {std::max(int(std::ceil(width)) + 2 * m.paddingH, m.minWidth), int(std::ceil(height)) + m.extraHeight};
}

void SecondaryButton::paintEvent(QPaintEvent *)
{
    const Metrics m = metricsFor(size_);
    const QColor primary = Palette::primary(palette());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(Tokens::disabledOpacity);
    const QRectF field = ButtonField::paint(painter, QRectF(rect()), m.radius, palette(),
                                            {.enabled = isEnabled(),
                                             .hovered = underMouse(),
                                             .pressed = isDown(),
                                             .isDefault = isDefault(),
                                             .focusRing = showsFocusRing(this)});

    // The label, centred as one piece: the symbol, the gap, the text.
    const QFontMetricsF metrics(font());
    const qreal textWidth = metrics.horizontalAdvance(text());
    const int side = symbolSide();
    const qreal used =
        textWidth + (symbol_.empty() ? 0 : side + (text().isEmpty() ? 0 : Tokens::secondaryButtonSymbolGap));
    const QRectF content = field.adjusted(m.paddingH, 0, -m.paddingH, 0);
    qreal x = std::max(content.left(), content.center().x() - used / 2);
    if (!symbol_.empty()) {
        Symbols::paint(painter, QRectF(x, content.center().y() - side / 2.0, side, side), symbol_, primary);
        x += side + Tokens::secondaryButtonSymbolGap;
    }
    painter.setFont(font());
    painter.setPen(primary);
    const QString shown = metrics.elidedText(text(), Qt::ElideRight, content.right() - x + 1);
    painter.drawText(QRectF(x, field.top(), content.right() - x + 1, field.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     shown);
}
