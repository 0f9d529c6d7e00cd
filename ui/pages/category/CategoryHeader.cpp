/*
 * Paints the whole card by hand from the rectangles that layout() works out for a given width. The
 * height queries and paintEvent go through that same function, so the height reported and the card
 * drawn follow the same measurements. setFigures stores ready-made strings, which layout()
 * measures and paintEvent draws. The card starts at the widget's top and is only as tall as its
 * content, so a taller widget leaves space beneath it for the shadow.
 */
#include "ui/pages/category/CategoryHeader.h"

#include "platform/ByteFormat.h"
#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
constexpr int padding = 22;
constexpr int spacing = 18;
constexpr int minimumSpace = 12;
constexpr int tile = 64;
constexpr qreal tileRadius = 16;
constexpr qreal cardRadius = 20;
constexpr int titleGap = 4;
constexpr int figuresGap = 2;
constexpr qreal symbolPoints = 30;
constexpr qreal titlePoints = 24;
constexpr qreal totalPoints = 26;

QFont titleFont()
{
    return Type::system(titlePoints, Weight::bold);
}
QFont blurbFont()
{
    return Type::font(TextStyle::callout);
}
QFont totalFont()
{
    return Type::system(totalPoints, Weight::bold);
}
QFont figuresFont()
{
    return Type::font(TextStyle::caption);
}
// The size is passed along because a string_view need not end in a null character.
QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}
} // namespace

// Rectangles are in widget coordinates and worked out afresh on each call, so there is no cached
// geometry to invalidate when the figures change.
struct CategoryHeader::Layout {
    QRect tile;
    QRect title;
    QRect blurb;
    QRect total;
    QRect figures;
    int height = 0;
};

// The total starts as a formatted zero, so the card has a figure to show before the first
// setFigures call; the items line starts empty.
CategoryHeader::CategoryHeader(Category category, QWidget *parent)
    : QWidget(parent)
    , category_(category)
    , total_(QString::fromStdString(formatBytes(0)))
{
    setObjectName(QStringLiteral("category.header"));
    // Mouse events pass through to whatever lies beneath the card.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CategoryHeader::setFigures(std::int64_t total, const QString &itemsLine)
{
    const QString totalText = QString::fromStdString(formatBytes(total));
    // The comparison is on the formatted text, so a change in bytes too small to show causes no
    // repaint.
    if (totalText == total_ && itemsLine == itemsLine_)
        return;
    total_ = totalText;
    itemsLine_ = itemsLine;
    update();
}

int CategoryHeader::shadowBelow()
{
    // Rounded up, so a fractional extent doesn't lose its last row of pixels.
    return int(
        std::ceil(Shadow::extent(Tokens::categoryHeaderShadowBlur, QPointF(0, Tokens::categoryHeaderShadowOffset))));
}

CategoryHeader::Layout CategoryHeader::layout(int width) const
{
    Layout l;
    const QFontMetrics titleMetrics(titleFont());
    const QFontMetrics blurbMetrics(blurbFont());
    const QFontMetrics totalMetrics(totalFont());
    const QFontMetrics figuresMetrics(figuresFont());

    // The figures take their natural width; the blurb wraps in what is left.
    const int figuresWidth =
        std::max(totalMetrics.horizontalAdvance(total_), figuresMetrics.horizontalAdvance(itemsLine_));
    const int textLeft = padding + tile + spacing;
    // With a width of 600 and figures 120 wide, textLeft is 22 + 64 + 18 = 104 and the text gets
    // 600 - 104 - 18 - 12 - 18 - 120 - 22 = 306. The floor of 40 keeps the wrapping width positive
    // on a very narrow card.
    const int textWidth = std::max(40, width - textLeft - spacing - minimumSpace - spacing - figuresWidth - padding);
    // The height of 10000 is just ample room for measuring. The font, width and wrap flag must
    // match those used to draw the blurb in paintEvent, or its lines would break differently from
    // the height reserved here.
    const QRect blurbBounds =
        blurbMetrics.boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, text(blurb(category_)));
    const int titleHeight = titleMetrics.height();
    const int textHeight = titleHeight + titleGap + blurbBounds.height();
    const int figuresHeight = totalMetrics.height() + figuresGap + figuresMetrics.height();
    // The tallest of the three columns sets the height and each is centred in it. With text 70
    // high and the figures shorter, the card is 2 * 22 + 70 = 114 high and the 64-pixel tile
    // starts at 22 + 3 = 25.
    const int content = std::max({tile, textHeight, figuresHeight});
    l.height = 2 * padding + content;

    l.tile = QRect(padding, padding + (content - tile) / 2, tile, tile);
    const int textTop = padding + (content - textHeight) / 2;
    l.title = QRect(textLeft, textTop, textWidth, titleHeight);
    l.blurb = QRect(textLeft, textTop + titleHeight + titleGap, textWidth, blurbBounds.height());
    const int figuresTop = padding + (content - figuresHeight) / 2;
    const int right = width - padding;
    l.total = QRect(right - figuresWidth, figuresTop, figuresWidth, totalMetrics.height());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the gap: a total
    // at 30 and 32 high has its bottom at 61, so the items line starts at 64.
    l.figures = QRect(right - figuresWidth, l.total.bottom() + 1 + figuresGap, figuresWidth, figuresMetrics.height());
    return l;
}

int CategoryHeader::cardHeight(int width) const
{
    return layout(width).height;
}

QSize CategoryHeader::sizeHint() const
{
    return {600, cardHeight(600)};
}

void CategoryHeader::paintEvent(QPaintEvent *)
{
    const Layout l = layout(width());
    const QRectF card(0, 0, width(), l.height);
    const Tokens::Gradient gradient = Tokens::gradient(category_);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow goes first so that the opaque parts of the card cover it.
    Shadow::paintRoundedRect(painter, card, cardRadius,
                             Palette::withOpacity(gradient.second, Tokens::categoryHeaderShadowOpacity),
                             Tokens::categoryHeaderShadowBlur, QPointF(0, Tokens::categoryHeaderShadowOffset));
    QLinearGradient fill(card.topLeft(), card.bottomRight());
    fill.setColorAt(0, gradient.first);
    fill.setColorAt(1, gradient.second);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(card, cardRadius, cardRadius);

    painter.setBrush(Palette::withOpacity(Qt::white, Tokens::categoryHeaderTileOpacity));
    painter.drawRoundedRect(QRectF(l.tile), tileRadius, tileRadius);
    const int symbol = Symbols::sizeForFont(symbolPoints);
    // QRect::center() rounds down for an even size, so + 1 restores the true middle: a tile from
    // 22 to 85 gives 53, and 54 is 22 + 32. Halving the symbol as a real number keeps an odd size
    // centred too.
    Symbols::paint(
        painter, QRectF(l.tile.center().x() + 1 - symbol / 2.0, l.tile.center().y() + 1 - symbol / 2.0, symbol, symbol),
        icon(category_), Qt::white);

    painter.setPen(Qt::white);
    painter.setFont(titleFont());
    // The title is held to one line and elided when too long, because layout() reserves a single
    // line's height for it, while the blurb below may wrap.
    painter.drawText(l.title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetrics(titleFont()).elidedText(text(title(category_)), Qt::ElideRight, l.title.width()));
    painter.setPen(Palette::withOpacity(Qt::white, Tokens::categoryHeaderBlurbOpacity));
    painter.setFont(blurbFont());
    painter.drawText(l.blurb, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text(blurb(category_)));

    painter.setPen(Qt::white);
    painter.setFont(totalFont());
    // Both figures share a rectangle width taken from the wider one, so right alignment lines up
    // their trailing edges.
    painter.drawText(l.total, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, total_);
    painter.setPen(Palette::withOpacity(Qt::white, Tokens::categoryHeaderFiguresOpacity));
    painter.setFont(figuresFont());
    painter.drawText(l.figures, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, itemsLine_);
}
