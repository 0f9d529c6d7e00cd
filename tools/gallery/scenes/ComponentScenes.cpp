#include "app/update/UpdateManager.h"
#include "core/model/Category.h"
#include "tools/gallery/Gallery.h"
#include "ui/components/BrandMark.h"
#include "ui/components/Card.h"
#include "ui/components/FileIcon.h"
#include "ui/components/FlowLayout.h"
#include "ui/components/GradientButton.h"
#include "ui/components/GradientIcon.h"
#include "ui/components/MarkupLabel.h"
#include "ui/components/SizeBar.h"
#include "ui/components/Spinner.h"
#include "ui/components/Tag.h"
#include "ui/components/TextLabel.h"
#include "ui/components/Tone.h"
#include "ui/components/Wordmark.h"
#include "ui/logic/SafetyPresentation.h"
#include "ui/style/Palette.h"
#include "ui/style/SymbolTable.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/window/BrandHeader.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QWidget *page(QLayout *layout)
{
    auto *widget = new QWidget;
    layout->setContentsMargins(Tokens::pagePadding, Tokens::pagePadding, Tokens::pagePadding, Tokens::pagePadding);
    widget->setLayout(layout);
    return widget;
}

TextLabel *caption(const QString &text)
{
    return new TextLabel(text, Type::font(TextStyle::caption), Tones::secondary());
}

// Every symbol of the table with its name, in the primary colour.
class SymbolSheet : public QWidget {
public:
    QSize sizeHint() const override
    {
        const int count = int(std::size(Symbols::table));
        return {4 * cellWidth, (count + 3) / 4 * cellHeight};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setFont(Type::font(TextStyle::caption2));
        int i = 0;
        for (const Symbols::TableRow &row : Symbols::table) {
            const int x = (i % 4) * cellWidth;
            const int y = (i / 4) * cellHeight;
            Symbols::paint(p, QRectF(x, y + 4, 18, 18), row.name, Palette::primary(palette()));
            p.setPen(Palette::secondary(palette()));
            p.drawText(QRectF(x + 26, y, cellWidth - 28, cellHeight), Qt::AlignVCenter | Qt::AlignLeft,
                       QString::fromLatin1(row.name));
            ++i;
        }
    }

private:
    static constexpr int cellWidth = 250;
    static constexpr int cellHeight = 26;
};

} // namespace

GALLERY_SCENE(components_type, 0, 0)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(6);
    const std::pair<TextStyle, const char *> styles[] = {
        {TextStyle::largeTitle, "Large title"}, {TextStyle::title, "Title"},
        {TextStyle::title2, "Title 2"},         {TextStyle::title3, "Title 3"},
        {TextStyle::headline, "Headline"},      {TextStyle::body, "Body"},
        {TextStyle::callout, "Callout"},        {TextStyle::subheadline, "Subheadline"},
        {TextStyle::footnote, "Footnote"},      {TextStyle::caption, "Caption"},
        {TextStyle::caption2, "Caption 2"},
    };
    for (const auto &[style, name] : styles) {
        auto *row = new QHBoxLayout;
        row->addWidget(new TextLabel(QString::fromLatin1(name) + " · 12.4 GB free", Type::font(style)));
        row->addWidget(new TextLabel(QStringLiteral("secondary"), Type::font(style), Tones::secondary()));
        row->addWidget(new TextLabel(QStringLiteral("tertiary"), Type::font(style), Tones::tertiary()));
        row->addStretch();
        column->addLayout(row);
    }
    column->addWidget(new TextLabel(QStringLiteral("~/Library/Developer/Xcode/DerivedData"),
                                    Type::font(TextStyle::caption), Tones::tertiary()));
    column->addWidget(new MarkupLabel(QStringLiteral("**12** of 40 selected · **1.2 GB** (rich text, <not markup>)"),
                                      Type::font(TextStyle::callout), Tones::secondary()));
    return page(column);
}

GALLERY_SCENE(components_icons, 0, 0)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(10);
    for (qreal size : {22.0, 34.0, 44.0}) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        for (Category category : Categories::all())
            row->addWidget(new GradientIcon(icon(category), Tokens::gradient(category), size));
        row->addStretch();
        column->addLayout(row);
    }
    auto *files = new QHBoxLayout;
    files->addWidget(new FileIcon(env.home, 32));
    files->addWidget(new FileIcon(env.home / "notes.txt", 32));
    files->addWidget(new FileIcon(env.home / "movie.mov", 20));
    files->addWidget(caption(QStringLiteral("FileIcon: folder, file, small")));
    files->addStretch();
    column->addLayout(files);
    return page(column);
}

GALLERY_SCENE(components_symbols, 0, 0)
{
    auto *column = new QVBoxLayout;
    column->addWidget(new SymbolSheet);
    return page(column);
}

GALLERY_SCENE(components_bars_and_tags, 520, 0)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(10);
    const double fractions[] = {0, 0.0001, 0.3, 0.72, 1, 1.7};
    int i = 0;
    for (double fraction : fractions) {
        auto *row = new QHBoxLayout;
        auto *label = caption(QString::number(fraction));
        label->setFixedWidth(50);
        row->addWidget(label);
        row->addWidget(new SizeBar(fraction, Tokens::spaceMapPalette[std::size_t(i)], i % 2 ? 4 : 6));
        ++i;
        column->addLayout(row);
    }
    auto *tags = new QHBoxLayout;
    tags->setSpacing(6);
    for (Safety safety : Safeties::all) {
        const SafetyPresentation &s = presentation(safety);
        tags->addWidget(
            new Tag(QString::fromUtf8(s.label.data(), qsizetype(s.label.size())), Tokens::color(s.color), s.symbol));
    }
    tags->addWidget(new Tag(QStringLiteral("stale"), Tokens::hex(0x2F80ED), "clock"));
    tags->addWidget(new Tag(QStringLiteral("No icon"), Tokens::brandCyan));
    tags->addStretch();
    column->addLayout(tags);
    return page(column);
}

GALLERY_SCENE(components_cards_and_buttons, 620, 0)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(Tokens::sectionSpacing);
    auto *cards = new QHBoxLayout;
    cards->setSpacing(Tokens::sectionSpacing);
    auto *neutral = new Card;
    neutral->contentLayout()->addWidget(new TextLabel(QStringLiteral("Neutral card"), Type::font(TextStyle::headline)));
    neutral->contentLayout()->addWidget(new TextLabel(QStringLiteral("Control background, primary border at 12 %."),
                                                      Type::font(TextStyle::caption), Tones::secondary()));
    cards->addWidget(neutral);
    auto *tinted = new Card(Tokens::safe);
    tinted->contentLayout()->addWidget(new TextLabel(QStringLiteral("Safe"), Type::font(TextStyle::headline)));
    tinted->contentLayout()->addWidget(new TextLabel(QStringLiteral("Tinted: fill and border at 12 %."),
                                                     Type::font(TextStyle::caption), Tones::secondary()));
    cards->addWidget(tinted);
    column->addLayout(cards);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(new GradientButton(QStringLiteral("Clean")));
    auto *sparkles = new GradientButton(QStringLiteral("Clean now"));
    sparkles->setSymbol("sparkles");
    buttons->addWidget(sparkles);
    auto *pressed = new GradientButton(QStringLiteral("Pressed"), Tokens::gradient(Category::systemJunk));
    pressed->setDown(true);
    buttons->addWidget(pressed);
    auto *dimmed = new GradientButton(QStringLiteral("Disabled, dimmed"));
    dimmed->setEnabled(false);
    dimmed->setDrawOpacity(0.5);
    buttons->addWidget(dimmed);
    buttons->addWidget(new Spinner(16));
    buttons->addStretch();
    column->addLayout(buttons);
    return page(column);
}

GALLERY_SCENE(components_flow, 300, 0)
{
    auto *column = new QVBoxLayout;
    column->addWidget(caption(QStringLiteral("FlowLayout, spacing 6, in 252 points")));
    auto *chips = new QWidget;
    auto *flow = new FlowLayout(6, chips);
    for (Category category : Categories::cleanable()) {
        const std::string_view title = ::title(category);
        flow->addWidget(new Tag(QString::fromUtf8(title.data(), qsizetype(title.size())),
                                Tokens::gradient(category).first, icon(category)));
    }
    column->addWidget(chips);
    column->addStretch();
    return page(column);
}

GALLERY_SCENE(components_brand, 0, 0)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(12);
    auto *marks = new QHBoxLayout;
    for (qreal size : {38.0, 64.0, 128.0})
        marks->addWidget(new BrandMark(size), 0, Qt::AlignBottom);
    marks->addWidget(new Wordmark(19), 0, Qt::AlignBottom);
    marks->addStretch();
    column->addLayout(marks);

    auto *headers = new QHBoxLayout;
    auto *plain = new BrandHeader(env.updates);
    plain->setFixedWidth(240);
    headers->addWidget(plain, 0, Qt::AlignTop);
    // A second manager that has found version 2.1, for the badge.
    auto *withUpdate = new UpdateManager(Deployment{.feedURL = "", .publicKey = ""}, std::chrono::hours(24), plain);
    UpdateItem item;
    item.displayVersion = QStringLiteral("2.1");
    withUpdate->didFindValidUpdate(item);
    Gallery::waitUntil([&] { return !withUpdate->availableVersion().isEmpty(); });
    auto *badged = new BrandHeader(*withUpdate);
    badged->setFixedWidth(240);
    headers->addWidget(badged, 0, Qt::AlignTop);
    headers->addStretch();
    column->addLayout(headers);
    return page(column);
}
