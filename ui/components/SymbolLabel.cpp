#include "ui/components/SymbolLabel.h"

#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <optional>

namespace {
// The symbol, drawn in the colour its neighbouring label shows.
class SymbolGlyph : public QWidget {
public:
    SymbolGlyph(std::string_view symbol, const ToneLabel *colorFrom, int side, int height, QWidget *parent)
        : QWidget(parent)
        , symbol_(symbol)
        , colorFrom_(colorFrom)
        , side_(side)
    {
        setFixedSize(side, height);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor color = colorFrom_->palette().color(QPalette::Active, QPalette::WindowText);
        Symbols::paint(painter, QRectF(0, (height() - side_) / 2.0, side_, side_), symbol_, color);
    }

private:
    std::string symbol_;
    const ToneLabel *colorFrom_;
    int side_;
};
} // namespace

SymbolLabel::SymbolLabel(std::string_view symbol, const QString &text, TextStyle style, ToneLabel::Tone tone,
                         QWidget *parent)
    : QWidget(parent)
    , label_(new ToneLabel(text, style, tone, this))
{
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    const QFontMetrics metrics(label_->font());
    const int side = Symbols::sizeForFont(Type::pixelSize(style));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(7);
    auto *glyph = new SymbolGlyph(symbol, label_, side, metrics.height(), this);
    row->addWidget(glyph, 0, Qt::AlignTop);
    row->addWidget(label_, 1);
}

void SymbolLabel::setFixedColor(const QColor &color)
{
    label_->setFixedColor(color);
    update();
}
