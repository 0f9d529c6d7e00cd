/*
 * Paints a rounded, optionally tinted background behind a padded vertical layout. The widget
 * stores only the tint; paintEvent() passes it with the current palette to the static
 * paintBackground(), so colours are worked out at each paint.
 */
#include "ui/components/Card.h"

#include "ui/style/Palette.h"
#include "ui/style/RoundedFill.h"
#include "ui/style/Tokens.h"

#include <QPainter>
#include <QVBoxLayout>

Card::Card(std::optional<QColor> tint, QWidget *parent)
    : QWidget(parent)
    , tint_(tint)
    , layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(Tokens::cardPadding, Tokens::cardPadding, Tokens::cardPadding, Tokens::cardPadding);
    layout_->setSpacing(Tokens::defaultSpacing);
}

void Card::setTint(std::optional<QColor> tint)
{
    tint_ = tint;
    update();
}

// Without a tint the fill falls back to the control background as it is, while the border falls
// back to the primary colour, still thinned to the tint opacity.
void Card::paintBackground(QPainter &painter, const QRectF &rect, std::optional<QColor> tint, const QPalette &palette)
{
    // Cards are large: their corners are copied and their straight parts filled (filling the
    // rounded shape is most of what painting them costs).
    RoundedFill::paintCard(painter, rect, int(Tokens::cardRadius),
                           tint ? Palette::withOpacity(*tint, Tokens::tintFillOpacity)
                                : Palette::controlBackground(palette),
                           Palette::withOpacity(tint ? *tint : Palette::primary(palette), Tokens::tintFillOpacity));
}

void Card::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBackground(painter, QRectF(rect()), tint_, palette());
}

// Adding the content to the layout makes the card its parent. Without a parent of its own, the
// card is the caller's to delete.
Card *card(QWidget *content, std::optional<QColor> tint, QWidget *parent)
{
    auto *wrapper = new Card(tint, parent);
    wrapper->contentLayout()->addWidget(content);
    return wrapper;
}
