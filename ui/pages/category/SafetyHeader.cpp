#include "ui/pages/category/SafetyHeader.h"

#include "ui/components/SymbolView.h"
#include "ui/logic/SafetyPresentation.h"
#include "ui/logic/category/SafetyHeaderText.h"
#include "ui/pages/category/TextButton.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int spacing = 8;
constexpr int paddingH = 4;
constexpr qreal letterSpacing = 0.6;

QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

// A label whose text takes one colour, whatever the appearance.
void tint(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, color);
    label->setPalette(palette);
}

// Painted at the ratio of the screen it is on, not the one it was built for.
SymbolView *symbolView(std::string_view name, const QColor &color, QWidget *parent)
{
    return new SymbolView(name, Symbols::sizeForFont(Type::pixelSize(TextStyle::caption)), Tones::fixed(color), parent);
}
} // namespace

SafetyHeader::SafetyHeader(Safety safety, QWidget *parent)
    : QWidget(parent)
    , safety_(safety)
    , figures_(new QLabel(this))
    , button_(new TextButton(Tokens::safetyColor(safety), Type::font(TextStyle::caption, Weight::bold), this))
{
    const SafetyPresentation &look = presentation(safety);
    const QColor color = Tokens::safetyColor(safety);
    const QString id = QString::fromLatin1(safety == Safety::safe      ? "safe"
                                           : safety == Safety::caution ? "caution"
                                                                       : "review");
    setObjectName(QStringLiteral("safetyHeader.") + id);
    button_->setObjectName(QStringLiteral("safetyHeader.") + id + QStringLiteral(".button"));

    QFont font = Type::font(TextStyle::caption, Weight::bold);
    auto *title = new QLabel(SafetyHeaderText::title(safety), this);
    QFont spaced = font;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    title->setFont(spaced);
    tint(title, color);
    figures_->setFont(font);
    tint(figures_, Palette::secondaryOf(color));

    SymbolView *info = symbolView("info.circle", Palette::secondaryOf(color), this);
    info->setToolTip(text(look.description));
    info->setObjectName(QStringLiteral("safetyHeader.") + id + QStringLiteral(".info"));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(paddingH, 0, paddingH, 0);
    row->setSpacing(spacing);
    SymbolView *symbol = symbolView(look.symbol, color, this);
    symbol->setObjectName(QStringLiteral("safetyHeader.") + id + QStringLiteral(".symbol"));
    row->addWidget(symbol);
    row->addWidget(title);
    row->addWidget(figures_);
    row->addWidget(info);
    row->addStretch(1);
    row->addWidget(button_);

    connect(button_, &QAbstractButton::clicked, this, [this] { emit buttonPressed(safety_); });
}

void SafetyHeader::setGroup(std::size_t count, std::int64_t bytes, bool allSelected)
{
    figures_->setText(SafetyHeaderText::figures(count, bytes));
    button_->setTitle(SafetyHeaderText::button(safety_, allSelected));
}

QString SafetyHeader::buttonTitle() const
{
    return button_->text();
}
