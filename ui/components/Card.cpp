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

namespace {

struct CardLook {
    QColor fill;
    QColor border;
};

void drawCard(QPainter &painter, const QRectF &rect, const void *look)
{
    const auto &card = *static_cast<const CardLook *>(look);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(card.fill);
    painter.drawRoundedRect(rect, Tokens::cardRadius, Tokens::cardRadius);
    // The 1-pixel line lies inside the shape: its centre is half a pixel in from the edge.
    painter.setPen(QPen(card.border, 1));
    painter.setBrush(Qt::NoBrush);
    const QRectF inner = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(inner, Tokens::cardRadius - 0.5, Tokens::cardRadius - 0.5);
    painter.restore();
}

} // namespace

void Card::paintBackground(QPainter &painter, const QRectF &rect, std::optional<QColor> tint, const QPalette &palette)
{
    CardLook card;
    card.fill = tint ? Palette::withOpacity(*tint, Tokens::tintFillOpacity) : Palette::controlBackground(palette);
    card.border = Palette::withOpacity(tint ? *tint : Palette::primary(palette), Tokens::tintFillOpacity);
    // A card of whole pixels has its corners copied and its straight parts filled (cards are
    // large; filling their rounded shape is most of what painting them costs).
    if (rect == QRectF(rect.toRect())) {
        RoundedFill::paint(painter, rect.toRect(), int(Tokens::cardRadius), &drawCard, &card,
                           (quint64(card.fill.rgba()) << 32) | card.border.rgba());
        return;
    }
    drawCard(painter, rect, &card);
}

void Card::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBackground(painter, QRectF(rect()), tint_, palette());
}

Card *card(QWidget *content, std::optional<QColor> tint, QWidget *parent)
{
    auto *wrapper = new Card(tint, parent);
    wrapper->contentLayout()->addWidget(content);
    return wrapper;
}
