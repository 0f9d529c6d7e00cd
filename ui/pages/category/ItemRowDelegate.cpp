/*
 * Lays out, paints and hit-tests the item rows of a category list. sizeHint() measures just what
 * affects a row's height, while texts() shapes and elides the row's strings the first time it is
 * painted or clicked, and caches them by row number. paintItem() and editorEvent() both place a
 * row through cardRect() and itemRowLayout() with the same cached content, so clicks land on what
 * was drawn. Row numbers, the viewport width and the fonts all feed the caches, so resetRows(),
 * setWidth() or resetStyle() must follow a change to them before the next measure or paint.
 */
#include "ui/pages/category/ItemRowDelegate.h"

#include "app/AppModel.h"
#include "platform/ByteFormat.h"
#include "ui/components/FileIcon.h"
#include "ui/components/SizeBar.h"
#include "ui/components/Tag.h"
#include "ui/logic/SafetyPresentation.h"
#include "ui/logic/category/ItemRowText.h"
#include "ui/logic/category/LocationLine.h"
#include "ui/logic/category/PageRows.h"
#include "ui/logic/text/RelativeDate.h"
#include "ui/pages/category/CategoryPageData.h"
#include "ui/services/AppIconCache.h"
#include "ui/services/DesktopServices.h"
#include "ui/style/PaintRatio.h"
#include "ui/style/Palette.h"
#include "ui/style/RoundedFill.h"
#include "ui/style/ShapedText.h"
#include "ui/style/Tokens.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr int bulletSide = 5;
constexpr int bulletGap = 6;
constexpr int explanationCacheSize = 2000; // laid-out explanations kept for painting
constexpr int rowTextCacheSize = 400;      // rows whose elided texts are kept

// Rounded up, so a box of this width holds the whole text: 41.2 pixels become 42.
int advance(const QFont &font, const QString &text)
{
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

QString qstring(const std::string &text)
{
    return QString::fromStdString(text);
}

QString view(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

ShapedText shaped(const QString &text, const QFont &font)
{
    return ShapedText(text, font);
}

// `top` composited over the opaque `below`.
QColor over(const QColor &top, const QColor &below)
{
    // Each channel is a weighted mean: white at alpha 0.25 over black gives 0.25. The result has
    // full alpha, which is right just because `below` is opaque.
    const qreal a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + below.redF() * (1 - a), top.greenF() * a + below.greenF() * (1 - a),
                            top.blueF() * a + below.blueF() * (1 - a));
}

int shapedWidth(const ShapedText &text)
{
    return int(std::ceil(text.width()));
}

// Draws shaped text in `rect`, centred vertically; right-aligned when asked.
void drawLine(QPainter &painter, const QRect &rect, const ShapedText &text, bool right = false)
{
    // QRect::right() is left + width - 1, so 1 is added to reach the true edge: in a box at 10
    // that is 50 wide, a text of 20 starts at 40.
    const qreal x = right ? rect.right() + 1 - text.width() : rect.left();
    text.draw(painter, QPointF(x, rect.top() + (rect.height() - text.height()) / 2));
}

// Breaks the text into lines of `width`, stacked from y 0, so the caller can read the height from
// the bounding rectangle and draw the layout at any point. The caller owns the result; here both
// callers hand it to a QCache.
QTextLayout *layoutText(const QString &text, const QFont &font, int width)
{
    auto *layout = new QTextLayout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    // Keeps the shaped glyphs after endLayout(), so repeated paints don't shape the text again.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal y = 0;
    // createLine() gives an invalid line once the text is used up, which ends the loop.
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // The width decides which words the line takes, so it is set before the height is read for
        // the next line's position.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

} // namespace

ItemRowDelegate::ItemRowDelegate(AppModel &model, const CategoryPageData &page, QObject *parent)
    : QAbstractItemDelegate(parent)
    , model_(model)
    , page_(page)
    , style_(ItemRowStyle::make(QApplication::style()))
    , explanationLayouts_(explanationCacheSize)
    , rowTexts_(rowTextCacheSize)
{
}

// Heights measured with the former function, or without one, no longer hold, so every row is
// measured again.
void ItemRowDelegate::setWidgetRowHeight(std::function<int(const PageRow &, int)> height)
{
    widgetRowHeight_ = std::move(height);
    heights_.assign(page_.rows.size(), -1);
}

void ItemRowDelegate::setWidth(int width)
{
    if (width == width_)
        return;
    width_ = width;
    // The explanation caches are keyed by text alone, not by width, so they must be emptied here
    // or they would return line breaks of the old width. Tag widths, icons and pixmaps don't
    // depend on the viewport and stay.
    heights_.assign(page_.rows.size(), -1);
    explanationHeights_.clear();
    explanationLayouts_.clear();
    rowTexts_.clear();
}

void ItemRowDelegate::resetRows()
{
    // What is keyed by row number goes, since a number may now stand for another item. What is
    // keyed by text or path, such as explanation heights, is still right and is kept.
    heights_.assign(page_.rows.size(), -1);
    rowTexts_.clear();
    // A press made before the change must not pair with a release after it.
    pressed_ = QPersistentModelIndex();
    // Rows keep their expanded state only while their item is still listed.
    std::unordered_set<std::string> kept;
    for (const CleanupItem *item : page_.items) {
        if (expanded_.count(item->id) > 0)
            kept.insert(item->id);
    }
    expanded_ = std::move(kept);
}

void ItemRowDelegate::widgetRowResized(std::size_t row)
{
    // A height of -1 has not been asked for since it was last dropped, so the next sizeHint()
    // measures it anyway. This also merges several calls in a row into one signal.
    if (row >= heights_.size() || heights_[row] < 0)
        return;
    heights_[row] = -1;
    emit rowResized(int(row));
}

void ItemRowDelegate::resetStyle(const QStyle *style)
{
    // The new fonts and metrics come first; everything measured or drawn with the old ones then
    // goes. The icons stay, as they are keyed by path alone.
    style_ = ItemRowStyle::make(style);
    heights_.assign(page_.rows.size(), -1);
    explanationHeights_.clear();
    explanationLayouts_.clear();
    rowTexts_.clear();
    tagWidths_.clear();
    pixmaps_.clear();
}

int ItemRowDelegate::explanationHeight(const QString &text) const
{
    // An empty explanation takes no height, though a laid-out empty text would still have one
    // line.
    if (text.isEmpty())
        return 0;
    if (auto found = explanationHeights_.constFind(text); found != explanationHeights_.constEnd())
        return *found;
    // Must be the same width as in explanationLayout(), or the height reserved here would not fit
    // the lines drawn there.
    const int textWidth = itemTextWidth(width_ - 2 * pageSidePadding, 0, style_.metrics);
    QTextLayout *layout = layoutText(text, style_.explanation, textWidth);
    const int height = int(std::ceil(layout->boundingRect().height()));
    // Heights are kept without a limit while the layouts, which are larger, are bounded by the
    // cache. A row whose layout was evicted therefore keeps its height and has its text laid out
    // again when painted.
    explanationHeights_.insert(text, height);
    // The cache takes ownership and may delete layouts when it is full, so the height is read
    // before this.
    explanationLayouts_.insert(text, layout);
    return height;
}

// The reference holds until the entry is evicted or the cache cleared, so draw with it at once and
// don't store it.
const QTextLayout &ItemRowDelegate::explanationLayout(const QString &text) const
{
    if (QTextLayout *cached = explanationLayouts_.object(text))
        return *cached;
    const int textWidth = itemTextWidth(width_ - 2 * pageSidePadding, 0, style_.metrics);
    QTextLayout *layout = layoutText(text, style_.explanation, textWidth);
    explanationLayouts_.insert(text, layout);
    return *layout;
}

int ItemRowDelegate::tagWidth(const QString &text, bool hasIcon) const
{
    // The same text has two widths, with and without an icon; the control character keeps their
    // keys apart.
    const QString key = hasIcon ? text + QLatin1Char('\x01') : text;
    if (auto found = tagWidths_.constFind(key); found != tagWidths_.constEnd())
        return *found;
    const int width = Tag::sizeFor(text, hasIcon).width();
    tagWidths_.insert(key, width);
    return width;
}

QIcon ItemRowDelegate::fileIcon(const std::string &path) const
{
    const QString key = qstring(path);
    if (auto found = icons_.constFind(key); found != icons_.constEnd())
        return *found;
    if (key.endsWith(QStringLiteral(".app"))) {
        // The bundle's own icon is read on a worker; until it is in, the row shows the file
        // manager's icon and is drawn again when the page hears that the icon arrived.
        const QImage image = AppIconCache::find(path);
        if (image.isNull())
            return DesktopServices::current().fileIcon(path);
        const QIcon icon(QPixmap::fromImage(image));
        icons_.insert(key, icon);
        return icon;
    }
    const QIcon icon = DesktopServices::current().fileIcon(path);
    icons_.insert(key, icon);
    return icon;
}

QRect ItemRowDelegate::cardRect(std::size_t row, const QRect &rowRect) const
{
    // The insets depend on the row's place in the list and are taken off its height: a row of 100
    // with insets of 4 and 8 holds a card of 88. The card's width comes from width_, not from
    // `rowRect`, so it agrees with the width the texts were elided for.
    const RowInsets insets = pageRowInsets(page_.rows, row);
    return QRect(rowRect.left() + pageSidePadding, rowRect.top() + insets.top, width_ - 2 * pageSidePadding,
                 rowRect.height() - insets.top - insets.bottom);
}

// Works in three passes: shape every text at its natural width, lay the row out with those widths,
// then shape again the texts that got less room. The row must be an item row, which is not checked
// here. The reference holds until the entry leaves the cache.
const ItemRowDelegate::RowTexts &ItemRowDelegate::texts(std::size_t row) const
{
    if (RowTexts *cached = rowTexts_.object(int(row)))
        return *cached;
    const CleanupItem &item = *page_.items[page_.rows[row].item];
    auto t = std::make_unique<RowTexts>();

    // Each text is shaped once; its natural width comes from that, and only a text that does
    // not fit is shaped again, elided.
    const QString title = qstring(item.title);
    t->title = shaped(title, style_.title);
    t->content.titleWidth = shapedWidth(t->title);
    // The tag vectors run in parallel, one entry in each per tag, in the order stale, safety,
    // action. Push to all of them together, as paintItem() reads them by one index.
    if (item.isStale) {
        t->tagTexts.push_back(staleTagText(item.category));
        t->tagColors.push_back(Tokens::stale);
        t->tagIcons.push_back("clock");
    }
    const SafetyPresentation &safety = presentation(item.safety);
    t->tagTexts.push_back(view(safety.label));
    t->tagColors.push_back(Tokens::safetyColor(item.safety));
    // Just the pointer is kept, so the characters must outlive the cache entry; paintItem() reads
    // them up to a terminating zero.
    t->tagIcons.push_back(safety.symbol.data());
    t->tagTexts.push_back(actionTagText(item.action.kind));
    t->tagColors.push_back(QColor()); // the secondary colour of the palette in effect
    t->tagIcons.push_back(nullptr);
    for (std::size_t i = 0; i < t->tagTexts.size(); ++i)
        t->content.tagWidths.push_back(tagWidth(t->tagTexts[i], t->tagIcons[i] != nullptr));

    // The explanation height and detail lines come from the same calls as in sizeHint(). If the
    // two differed, the row would be laid out for another height than the list gave it.
    t->content.explanationHeight = explanationHeight(qstring(item.explanation));
    const DetailsShown shown = detailsShown(item.details.size(), isExpanded(item.id));
    t->content.detailLines = shown.lines;
    t->content.detailsButtonWidth = shown.button.isEmpty() ? 0 : advance(style_.detail, shown.button);

    const QString path = qstring(item.path);
    t->path = shaped(path, style_.path);
    t->content.pathWidth = shapedWidth(t->path);
    if (item.lastUsed) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(item.lastUsed->time_since_epoch());
        t->lastUsed =
            shaped(lastUsedSuffix(relativeDate(QDateTime::fromMSecsSinceEpoch(ms.count(), Qt::UTC))), style_.detail);
        t->content.lastUsedWidth = shapedWidth(t->lastUsed);
    }
    t->size = shaped(qstring(formatBytes(item.size)), style_.size);
    t->content.sizeTextWidth = shapedWidth(t->size);
    if (!shown.button.isEmpty())
        t->detailsButton = shaped(shown.button, style_.detail);

    // Elide what the layout at the current width cuts short.
    const ItemRowRects rects =
        itemRowLayout(style_.metrics, t->content, QRect(0, 0, width_ - 2 * pageSidePadding, 1000));
    // Only widths are read from this trial layout, so its origin at 0 and its height of 1000 need
    // not match the row's real place.
    if (t->content.titleWidth > rects.title.width())
        t->title =
            shaped(QFontMetrics(style_.title).elidedText(title, Qt::ElideRight, rects.title.width()), style_.title);
    if (t->content.pathWidth > rects.path.width()) {
        t->path = shaped(QFontMetrics(style_.path).elidedText(path, Qt::ElideMiddle, rects.path.width()), style_.path);
        // Shortened in the middle, the location ends before its box does: the last use follows
        // the text drawn, and a click beside it is a click on the row.
        t->content.pathWidth = shapedWidth(t->path);
    }
    // The bullet and its gap take 5 + 6 = 11 pixels, so a text column of 300 leaves 289 for the
    // detail. paintItem() shifts the text by the same sum.
    const int detailWidth = rects.text.width() - bulletSide - bulletGap;
    for (std::size_t line = 0; line < shown.lines; ++line) {
        const QString detail = qstring(item.details[line]);
        ShapedText text = shaped(detail, style_.detail);
        if (shapedWidth(text) > detailWidth)
            text = shaped(QFontMetrics(style_.detail).elidedText(detail, Qt::ElideMiddle, detailWidth), style_.detail);
        t->details.push_back(std::move(text));
    }

    // Taken before release(), which leaves `t` null. The cache owns the object from then on; it
    // may evict older rows but not this one, whose cost of 1 is within the limit.
    const RowTexts &result = *t;
    rowTexts_.insert(int(row), t.release());
    return result;
}

int ItemRowDelegate::minimumItemRowHeight() const
{
    // Empty content has no explanation, details or button, which leaves the parts that each item
    // row has.
    return itemRowHeight(style_.metrics, ItemRowContent{});
}

ItemRowRects ItemRowDelegate::itemRects(std::size_t row, const QRect &rowRect) const
{
    // The same card and content that paintItem() uses, so the rectangles match the pixels on
    // screen.
    return itemRowLayout(style_.metrics, texts(row).content, cardRect(row, rowRect));
}

QSize ItemRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const auto row = static_cast<std::size_t>(index.row());
    if (row >= page_.rows.size())
        return {0, 0};
    // The rows may have changed in number before resetRows() was called; resizing here keeps the
    // index below within bounds.
    if (heights_.size() != page_.rows.size())
        heights_.assign(page_.rows.size(), -1);
    if (heights_[row] >= 0)
        return {0, heights_[row]};

    // Fills in just what the height needs and leaves the title, path and tags unshaped. The list
    // can then ask for the height of every row without the cost of texts(), which is put off until
    // a row is painted or clicked.
    const PageRow &pageRow = page_.rows[row];
    const RowInsets insets = pageRowInsets(page_.rows, row);
    int content = 0;
    if (pageRow.kind == PageRowKind::item) {
        const CleanupItem &item = *page_.items[pageRow.item];
        ItemRowContent measured;
        measured.explanationHeight = explanationHeight(qstring(item.explanation));
        const DetailsShown shown = detailsShown(item.details.size(), isExpanded(item.id));
        measured.detailLines = shown.lines;
        // The 1 says that there is a button; its real width would need the text measured, and
        // texts() does that.
        measured.detailsButtonWidth = shown.button.isEmpty() ? 0 : 1;
        content = itemRowHeight(style_.metrics, measured);
    } else if (widgetRowHeight_) {
        content = widgetRowHeight_(pageRow, width_);
    }
    // The insets are part of the row's height and cardRect() takes them off again: content of 80
    // with insets of 4 and 8 is stored as 92.
    heights_[row] = insets.top + content + insets.bottom;
    return {0, heights_[row]};
}

void ItemRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto row = static_cast<std::size_t>(index.row());
    // The other rows are covered by their own widgets, so nothing is drawn for them.
    if (row >= page_.rows.size() || page_.rows[row].kind != PageRowKind::item)
        return;
    paintItem(*painter, option, row);
}

void ItemRowDelegate::paintItem(QPainter &painter, const QStyleOptionViewItem &option, std::size_t row) const
{
    const CleanupItem &item = *page_.items[page_.rows[row].item];
    const qreal dpr = paintRatio(painter);
    const RowTexts &t = texts(row);
    const ItemRowRects r = itemRowLayout(style_.metrics, t.content, cardRect(row, option.rect));
    const QPalette &palette = option.palette;
    // Selection is read from the model at each paint and not cached, so a toggle needs a repaint
    // but no cache reset.
    const bool selected = model_.selection().count(item.id) > 0;
    const Tokens::Gradient gradient = Tokens::gradient(item.category);
    const QColor accent = gradient.first;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Card: a fill with a 1-pixel outline inside its edge, its corners copied and its straight
    // parts filled as rectangles. Cards lie on the window background, so both colours are made
    // opaque over it: an opaque fill is blended faster.
    const QColor background = Palette::windowBackground(palette);
    const QColor fill = over(selected ? Palette::withOpacity(accent, Tokens::rowSelectedFillOpacity)
                                      : Palette::controlBackground(palette),
                             background);
    // Blended over the fill, not the window background, because the outline lies on the card.
    const QColor border = over(selected ? Palette::withOpacity(accent, Tokens::rowSelectedBorderOpacity)
                                        : Palette::withOpacity(Palette::primary(palette), Tokens::rowBorderOpacity),
                               fill);
    RoundedFill::paintCard(painter, r.card, ItemRowGeometry::radius, fill, border);
    // The lighter text levels, made opaque over the card too: glyphs in an opaque colour are
    // blended several times faster than in a translucent one.
    const QColor secondaryText = over(Palette::secondary(palette), fill);
    const QColor tertiaryText = over(Palette::tertiary(palette), fill);

    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // Checkbox (the platform style's), icon and tags: drawn once per look, then copied.
    painter.drawPixmap(r.checkbox.topLeft(),
                       pixmaps_.checkbox(selected, r.checkbox.size(), palette, style, widget, dpr));
    if (item.iconPath) {
        FileIcon::paint(painter, QRectF(r.icon), fileIcon(*item.iconPath));
    } else {
        // The tile can reach beyond the icon by `margin` on each side, so it is drawn that much up
        // and left: with a margin of 3, an icon at (20, 10) has its tile at (17, 7).
        int margin = 0;
        const QPixmap tile = pixmaps_.gradientIcon(item.category, r.icon.width(), dpr, &margin);
        painter.drawPixmap(r.icon.topLeft() - QPoint(margin, margin), tile);
    }

    // Title line.
    painter.setPen(Palette::primary(palette));
    painter.setFont(style_.title);
    drawLine(painter, r.title, t.title);
    for (std::size_t i = 0; i < r.tags.size(); ++i) {
        // An invalid colour stands for the palette's secondary one and is resolved here, so the
        // cached row holds no palette colour.
        const QColor color = t.tagColors[i].isValid() ? t.tagColors[i] : Palette::secondary(palette);
        painter.drawPixmap(r.tags[i].topLeft(),
                           pixmaps_.tag(t.tagTexts[i], color,
                                        t.tagIcons[i] ? std::string_view(t.tagIcons[i]) : std::string_view(), dpr));
    }

    // Explanation, wrapped.
    if (r.explanation.height() > 0) {
        painter.setPen(secondaryText);
        explanationLayout(qstring(item.explanation)).draw(&painter, r.explanation.topLeft());
    }

    // Details: a bullet in the category colour before each line.
    painter.setFont(style_.detail);
    for (std::size_t line = 0; line < r.details.size(); ++line) {
        const QRect &lineRect = r.details[line];
        const QRectF bullet(lineRect.left(), lineRect.center().y() - bulletSide / 2.0 + 0.5, bulletSide, bulletSide);
        // Set again for each line, since drawing the previous line's text left a pen that would
        // outline the bullet.
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawEllipse(bullet);
        painter.setPen(secondaryText);
        drawLine(painter, lineRect.adjusted(bulletSide + bulletGap, 0, 0, 0), t.details[line]);
    }
    if (r.detailsButton.isValid()) {
        painter.setPen(palette.color(QPalette::Link));
        drawLine(painter, r.detailsButton, t.detailsButton);
    }

    // Location line.
    painter.setPen(tertiaryText);
    painter.setFont(style_.path);
    drawLine(painter, r.path, t.path);
    if (r.lastUsed.isValid()) {
        painter.setFont(style_.detail);
        drawLine(painter, r.lastUsed, t.lastUsed);
    }

    // Size and its bar.
    painter.setPen(Palette::primary(palette));
    painter.setFont(style_.size);
    drawLine(painter, r.sizeText, t.size, true);
    SizeBar::paint(painter, QRectF(r.sizeBar), barFraction(item.size, page_.maxSize), gradient, palette);

    painter.restore();
}

bool ItemRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    // Returns true for each left-button press, release and double click on an item row, whether or
    // not it counts as a click, so the view takes them as handled. Other events and rows give
    // false.
    const auto row = static_cast<std::size_t>(index.row());
    if (row >= page_.rows.size() || page_.rows[row].kind != PageRowKind::item)
        return false;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QPoint pos = mouse->position().toPoint();
    const ItemRowRects rects = itemRects(row, option.rect);

    // The location's text is there to be selected: a click on it is never a click on the row, so
    // selecting the path (a double click, then a drag) leaves what is picked for cleaning alone.
    const bool onCard = rects.card.contains(pos) && !rects.path.contains(pos);
    switch (type) {
    case QEvent::MouseButtonPress:
        // A press outside the card or on the location clears the mark, so its release can't count
        // as a click.
        pressed_ = onCard ? QPersistentModelIndex(index) : QPersistentModelIndex();
        return true;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is a click of its own, except on the location,
        // where it makes the text selectable instead.
        if (rects.path.contains(pos)) {
            pressed_ = QPersistentModelIndex();
            emit locationActivated(index.row(), rects.path);
        } else {
            // A double click arrives as press, release, double click, release. Marking the row
            // again here makes the second release a click too, so the item is toggled twice.
            pressed_ = rects.card.contains(pos) ? QPersistentModelIndex(index) : QPersistentModelIndex();
        }
        return true;
    default:
        break;
    }

    // Release: a click is a press and a release on the same row's card. It toggles the item
    // once, wherever it lands (the checkbox included), except on the details button and the
    // location's text.
    const bool clicked = pressed_.isValid() && pressed_ == index && onCard;
    // Cleared on every release, clicked or not, and before the model is changed.
    pressed_ = QPersistentModelIndex();
    if (!clicked)
        return true;
    const CleanupItem &item = *page_.items[page_.rows[row].item];
    // The button lies on the card, so it is tested first; otherwise opening the details would also
    // toggle the item.
    if (rects.detailsButton.isValid() && rects.detailsButton.contains(pos)) {
        setExpanded(row, !isExpanded(item.id));
        return true;
    }
    model_.toggle(item);
    return true;
}

bool ItemRowDelegate::setExpanded(std::size_t row, bool expanded)
{
    if (row >= page_.rows.size() || page_.rows[row].kind != PageRowKind::item)
        return false;
    const CleanupItem &item = *page_.items[page_.rows[row].item];
    // Asks for the button of the closed state: an item whose details all show without one has
    // nothing to open, and is refused before the state changes.
    if (detailsShown(item.details.size(), false).button.isEmpty() || isExpanded(item.id) == expanded)
        return false;
    if (expanded)
        expanded_.insert(item.id);
    else
        expanded_.erase(item.id);
    // The height and the texts go before the signal, because a listener may measure at once and
    // would get the old values. The height list can still be empty or shorter if no row has been
    // measured since the rows changed.
    if (row < heights_.size())
        heights_[row] = -1;
    rowTexts_.remove(int(row));
    emit rowResized(int(row));
    return true;
}
