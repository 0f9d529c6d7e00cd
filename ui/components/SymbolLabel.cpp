/*
 * Sets a symbol beside a wrapping text label, sizing the symbol from the font and lining it up
 * with the first line.
 */
#include "ui/components/SymbolLabel.h"

#include "ui/components/SymbolView.h"
#include "ui/components/TextLabel.h"
#include "ui/style/Symbols.h"

#include <QFontMetrics>
#include <QHBoxLayout>

SymbolLabel::SymbolLabel(std::string_view symbol, const QString &text, QFont font, Tone tone, QWidget *parent)
    : QWidget(parent)
{
    // A font sized in points reports a pixel size of -1, so the point size is used then.
    const int side = Symbols::sizeForFont(font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF());
    symbol_ = new SymbolView(symbol, side, tone, this);
    label_ = new TextLabel(text, font, tone, this);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The symbol is centred on the first line of text.
    const int lineHeight = QFontMetrics(font).height();
    auto *symbolColumn = new QVBoxLayout;
    // With a line height of 20 and a symbol of 14, the top margin is 3; a symbol taller than the
    // line gets 0 instead of a negative margin.
    symbolColumn->setContentsMargins(0, std::max(0, (lineHeight - side) / 2), 0, 0);
    symbolColumn->addWidget(symbol_);
    symbolColumn->addStretch(1);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addLayout(symbolColumn);
    row->addWidget(label_, 1);
}
