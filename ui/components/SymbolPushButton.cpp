/*
 * Gives a push button an icon drawn from a named symbol in the button's own text colour. The
 * colour is fixed in the pixmap, so palette and enabled changes both draw it anew.
 */
#include "ui/components/SymbolPushButton.h"

#include "ui/style/Symbols.h"
#include "ui/style/TypeScale.h"

#include <QEvent>

SymbolPushButton::SymbolPushButton(const QString &text, std::string_view symbol, QWidget *parent)
    : QPushButton(text, parent)
    , symbol_(symbol)
{
    setFont(Type::font(TextStyle::body));
    setCursor(Qt::PointingHandCursor);
    refreshIcon();
}

void SymbolPushButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        refreshIcon();
}

void SymbolPushButton::refreshIcon()
{
    if (symbol_.empty())
        return;
    const int side = Symbols::sizeForFont(Type::pixelSize(TextStyle::body));
    // Naming the group keeps an enabled button's icon in its active colour even when its window is
    // inactive.
    const QColor color = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    setIcon(QIcon(Symbols::pixmap(symbol_, side, color, devicePixelRatioF())));
    setIconSize(QSize(side, side));
}
