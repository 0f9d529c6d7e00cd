#include "ui/spacemap/FactTile.h"

#include "ui/components/SymbolView.h"
#include "ui/components/TextLabel.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
constexpr int squareSide = 34;
constexpr qreal squareRadius = 9;
constexpr qreal tileRadius = 12;
} // namespace

FactTile::FactTile(QWidget *parent)
    : QWidget(parent)
    , iconSquare_(new QWidget(this))
    , value_(new TextLabel({}, Type::font(TextStyle::title3, Weight::bold), Tones::primary(), this))
    , label_(new TextLabel({}, Type::font(TextStyle::caption), Tones::secondary(), this))
    , info_(new SymbolView("info.circle", Symbols::sizeForFont(Type::pixelSize(TextStyle::body)), Tones::tertiary(),
                           this))
{
    iconSquare_->setFixedSize(squareSide, squareSide);
    iconSquare_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The figure never shortens; the label may be cut at the end when the tile is narrow.
    value_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    label_->setElideMode(Qt::ElideRight);
    label_->setMinimumWidth(0);

    auto *text = new QVBoxLayout;
    text->setSpacing(1);
    text->addWidget(value_);
    text->addWidget(label_);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(iconSquare_, 0, Qt::AlignVCenter);
    layout->addLayout(text, 1);
    layout->addWidget(info_, 0, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FactTile::setFact(const SystemFacts::Fact &fact)
{
    fact_ = fact;
    value_->setFullText(fact.value);
    label_->setFullText(fact.label);
    updateGeometry();
    setToolTip(fact.help);
    info_->setToolTip(fact.help);
    label_->setToolTip(fact.help);
    update();
}

QSize FactTile::sizeHint() const
{
    // The label is laid out as if it needed no width (it shortens itself); the tile counts it
    // whole here.
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    // Rounded up: a label given its width rounded to the nearest pixel may be a fraction short.
    const int label = int(std::ceil(QFontMetricsF(label_->font()).horizontalAdvance(label_->fullText())));
    const int text = std::max(value_->sizeHint().width(), label);
    const int width =
        margins.left() + squareSide + spacing + text + spacing + info_->sizeHint().width() + margins.right();
    return {width, QWidget::sizeHint().height()};
}

void FactTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Palette::withOpacity(Palette::primary(palette()), 0.07), 1));
    painter.setBrush(Palette::controlBackground(palette()));
    painter.drawRoundedRect(tile, tileRadius, tileRadius);

    const QColor tint = Tokens::hex(fact_.color);
    const QRectF square(iconSquare_->geometry());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::withOpacity(tint, 0.14));
    painter.drawRoundedRect(square, squareRadius, squareRadius);
    const qreal side = Symbols::sizeForFont(15);
    Symbols::paint(painter, QRectF(square.center().x() - side / 2, square.center().y() - side / 2, side, side),
                   fact_.symbol.toStdString(), tint);
}
