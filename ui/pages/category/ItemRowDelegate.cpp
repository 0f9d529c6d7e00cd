#include "ui/pages/category/ItemRowDelegate.h"

#include "app/AppModel.h"
#include "platform/ByteFormat.h"
#include "ui/components/FileIcon.h"
#include "ui/components/GradientIcon.h"
#include "ui/components/SizeBar.h"
#include "ui/components/Tag.h"
#include "ui/logic/SafetyPresentation.h"
#include "ui/logic/category/ItemRowText.h"
#include "ui/logic/category/LocationLine.h"
#include "ui/logic/category/PageRows.h"
#include "ui/logic/text/RelativeDate.h"
#include "ui/pages/category/CategoryPageData.h"
#include "ui/services/DesktopServices.h"
#include "ui/spacemap/AppIconCache.h"
#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <cmath>

namespace {

constexpr int bulletSide = 5;
constexpr int bulletGap = 6;
constexpr int explanationCacheSize = 2000; // laid-out explanations kept for painting
constexpr int rowTextCacheSize = 400;      // rows whose elided texts are kept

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

QTextLayout *layoutText(const QString &text, const QFont &font, int width)
{
    auto *layout = new QTextLayout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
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
    heights_.assign(page_.rows.size(), -1);
    explanationHeights_.clear();
    explanationLayouts_.clear();
    rowTexts_.clear();
}

void ItemRowDelegate::resetRows()
{
    heights_.assign(page_.rows.size(), -1);
    rowTexts_.clear();
    pressed_ = QPersistentModelIndex();
    // Rows keep their expanded state only while their item is still listed.
    std::unordered_set<std::string> kept;
    for (const CleanupItem &item : page_.items) {
        if (expanded_.count(item.id) > 0)
            kept.insert(item.id);
    }
    expanded_ = std::move(kept);
}

void ItemRowDelegate::resetStyle(const QStyle *style)
{
    style_ = ItemRowStyle::make(style);
    heights_.assign(page_.rows.size(), -1);
    explanationHeights_.clear();
    explanationLayouts_.clear();
    rowTexts_.clear();
    tagWidths_.clear();
}

int ItemRowDelegate::explanationHeight(const QString &text) const
{
    if (text.isEmpty())
        return 0;
    if (auto found = explanationHeights_.constFind(text); found != explanationHeights_.constEnd())
        return *found;
    const int textWidth = itemTextWidth(width_ - 2 * pageSidePadding, 0, style_.metrics);
    QTextLayout *layout = layoutText(text, style_.explanation, textWidth);
    const int height = int(std::ceil(layout->boundingRect().height()));
    explanationHeights_.insert(text, height);
    explanationLayouts_.insert(text, layout);
    return height;
}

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
    QIcon icon;
    if (key.endsWith(QStringLiteral(".app")))
        icon = QIcon(QPixmap::fromImage(AppIconCache::icon(path)));
    else
        icon = DesktopServices::current().fileIcon(path);
    icons_.insert(key, icon);
    return icon;
}

QRect ItemRowDelegate::cardRect(std::size_t row, const QRect &rowRect) const
{
    const RowInsets insets = pageRowInsets(page_.rows, row);
    return QRect(rowRect.left() + pageSidePadding, rowRect.top() + insets.top, width_ - 2 * pageSidePadding,
                 rowRect.height() - insets.top - insets.bottom);
}

const ItemRowDelegate::RowTexts &ItemRowDelegate::texts(std::size_t row) const
{
    if (RowTexts *cached = rowTexts_.object(int(row)))
        return *cached;
    const CleanupItem &item = page_.items[page_.rows[row].item];
    auto t = std::make_unique<RowTexts>();

    const QString title = qstring(item.title);
    t->content.titleWidth = advance(style_.title, title);
    if (item.isStale) {
        t->tagTexts.push_back(staleTagText(item.category));
        t->tagColors.push_back(Tokens::stale);
        t->tagIcons.push_back("clock");
    }
    const SafetyPresentation &safety = presentation(item.safety);
    t->tagTexts.push_back(view(safety.label));
    t->tagColors.push_back(Tokens::color(safety.color));
    t->tagIcons.push_back(safety.symbol.data());
    t->tagTexts.push_back(actionTagText(item.action.kind));
    t->tagColors.push_back(QColor()); // the secondary colour of the palette in effect
    t->tagIcons.push_back(nullptr);
    for (std::size_t i = 0; i < t->tagTexts.size(); ++i)
        t->content.tagWidths.push_back(tagWidth(t->tagTexts[i], t->tagIcons[i] != nullptr));

    t->content.explanationHeight = explanationHeight(qstring(item.explanation));
    const DetailsShown shown = detailsShown(item.details.size(), isExpanded(item.id));
    t->content.detailLines = shown.lines;
    t->detailsButton = shown.button;
    t->content.detailsButtonWidth = shown.button.isEmpty() ? 0 : advance(style_.detail, shown.button);

    const QString path = qstring(item.path);
    t->content.pathWidth = advance(style_.path, path);
    if (item.lastUsed) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(item.lastUsed->time_since_epoch());
        t->lastUsed = lastUsedSuffix(relativeDate(QDateTime::fromMSecsSinceEpoch(ms.count(), Qt::UTC)));
        t->content.lastUsedWidth = advance(style_.detail, t->lastUsed);
    }
    t->size = qstring(formatBytes(item.size));
    t->content.sizeTextWidth = advance(style_.size, t->size);

    // Elide for the widths the layout gives at the current width.
    const ItemRowRects rects =
        itemRowLayout(style_.metrics, t->content, QRect(0, 0, width_ - 2 * pageSidePadding, 1000));
    t->title = QFontMetrics(style_.title).elidedText(title, Qt::ElideRight, rects.title.width());
    t->path = QFontMetrics(style_.path).elidedText(path, Qt::ElideMiddle, rects.path.width());
    const QFontMetrics detailMetrics(style_.detail);
    const int detailWidth = rects.text.width() - bulletSide - bulletGap;
    for (std::size_t line = 0; line < shown.lines; ++line)
        t->details.push_back(detailMetrics.elidedText(qstring(item.details[line]), Qt::ElideMiddle, detailWidth));

    const RowTexts &result = *t;
    rowTexts_.insert(int(row), t.release());
    return result;
}

ItemRowRects ItemRowDelegate::itemRects(std::size_t row, const QRect &rowRect) const
{
    return itemRowLayout(style_.metrics, texts(row).content, cardRect(row, rowRect));
}

QSize ItemRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const auto row = static_cast<std::size_t>(index.row());
    if (row >= page_.rows.size())
        return {0, 0};
    if (heights_.size() != page_.rows.size())
        heights_.assign(page_.rows.size(), -1);
    if (heights_[row] >= 0)
        return {0, heights_[row]};

    const PageRow &pageRow = page_.rows[row];
    const RowInsets insets = pageRowInsets(page_.rows, row);
    int content = 0;
    if (pageRow.kind == PageRowKind::item) {
        const CleanupItem &item = page_.items[pageRow.item];
        ItemRowContent measured;
        measured.explanationHeight = explanationHeight(qstring(item.explanation));
        const DetailsShown shown = detailsShown(item.details.size(), isExpanded(item.id));
        measured.detailLines = shown.lines;
        measured.detailsButtonWidth = shown.button.isEmpty() ? 0 : 1;
        content = itemRowHeight(style_.metrics, measured);
    } else if (widgetRowHeight_) {
        content = widgetRowHeight_(pageRow, width_);
    }
    heights_[row] = insets.top + content + insets.bottom;
    return {0, heights_[row]};
}

void ItemRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto row = static_cast<std::size_t>(index.row());
    if (row >= page_.rows.size() || page_.rows[row].kind != PageRowKind::item)
        return;
    paintItem(*painter, option, row);
}

void ItemRowDelegate::paintItem(QPainter &painter, const QStyleOptionViewItem &option, std::size_t row) const
{
    const CleanupItem &item = page_.items[page_.rows[row].item];
    const RowTexts &t = texts(row);
    const ItemRowRects r = itemRowLayout(style_.metrics, t.content, cardRect(row, option.rect));
    const QPalette &palette = option.palette;
    const bool selected = model_.selection().count(item.id) > 0;
    const Tokens::Gradient gradient = Tokens::gradient(item.category);
    const QColor accent = gradient.first;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Card: filled, then a 1-pixel outline inside its edge.
    const QRectF card = QRectF(r.card).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setBrush(selected ? Palette::withOpacity(accent, Tokens::rowSelectedFillOpacity)
                              : Palette::controlBackground(palette));
    painter.setPen(QPen(selected ? Palette::withOpacity(accent, Tokens::rowSelectedBorderOpacity)
                                 : Palette::withOpacity(Palette::primary(palette), Tokens::rowBorderOpacity),
                        1));
    painter.drawRoundedRect(card, ItemRowGeometry::radius - 0.5, ItemRowGeometry::radius - 0.5);

    // Checkbox, drawn by the platform style.
    QStyleOptionButton check;
    check.rect = r.checkbox;
    check.palette = palette;
    check.state = QStyle::State_Enabled | (selected ? QStyle::State_On : QStyle::State_Off);
    const QWidget *widget = option.widget;
    (widget ? widget->style() : QApplication::style())
        ->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, &painter, widget);

    // Icon.
    if (item.iconPath) {
        FileIcon::paint(painter, QRectF(r.icon), fileIcon(*item.iconPath));
    } else {
        GradientIcon::paint(painter, QRectF(r.icon), icon(item.category), gradient);
    }

    // Title line.
    painter.setPen(Palette::primary(palette));
    painter.setFont(style_.title);
    painter.drawText(r.title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, t.title);
    for (std::size_t i = 0; i < r.tags.size(); ++i) {
        const QColor color = t.tagColors[i].isValid() ? t.tagColors[i] : Palette::secondary(palette);
        Tag::paint(painter, r.tags[i].topLeft(), t.tagTexts[i], color,
                   t.tagIcons[i] ? std::string_view(t.tagIcons[i]) : std::string_view());
    }

    // Explanation, wrapped.
    if (r.explanation.height() > 0) {
        painter.setPen(Palette::secondary(palette));
        explanationLayout(qstring(item.explanation)).draw(&painter, r.explanation.topLeft());
    }

    // Details: a bullet in the category colour before each line.
    painter.setFont(style_.detail);
    for (std::size_t line = 0; line < r.details.size(); ++line) {
        const QRect &lineRect = r.details[line];
        const QRectF bullet(lineRect.left(), lineRect.center().y() - bulletSide / 2.0 + 0.5, bulletSide, bulletSide);
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawEllipse(bullet);
        painter.setPen(Palette::secondary(palette));
        painter.drawText(lineRect.adjusted(bulletSide + bulletGap, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, t.details[line]);
    }
    if (r.detailsButton.isValid()) {
        painter.setPen(palette.color(QPalette::Link));
        painter.drawText(r.detailsButton, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, t.detailsButton);
    }

    // Location line.
    painter.setPen(Palette::tertiary(palette));
    painter.setFont(style_.path);
    painter.drawText(r.path, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, t.path);
    if (r.lastUsed.isValid()) {
        painter.setFont(style_.detail);
        painter.drawText(r.lastUsed, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, t.lastUsed);
    }

    // Size and its bar.
    painter.setPen(Palette::primary(palette));
    painter.setFont(style_.size);
    painter.drawText(r.sizeText, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, t.size);
    SizeBar::paint(painter, QRectF(r.sizeBar), barFraction(item.size, page_.maxSize), gradient, palette);

    painter.restore();
}

bool ItemRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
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

    switch (type) {
    case QEvent::MouseButtonPress:
        pressed_ = rects.card.contains(pos) ? QPersistentModelIndex(index) : QPersistentModelIndex();
        return true;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is a click of its own, except on the location,
        // where it makes the text selectable instead.
        if (rects.path.contains(pos)) {
            pressed_ = QPersistentModelIndex();
            emit locationActivated(index.row(), rects.path);
        } else {
            pressed_ = rects.card.contains(pos) ? QPersistentModelIndex(index) : QPersistentModelIndex();
        }
        return true;
    default:
        break;
    }

    // Release: a click is a press and a release on the same row's card. It toggles the item
    // once, wherever it lands (the checkbox included), except on the details button.
    const bool clicked = pressed_.isValid() && pressed_ == index && rects.card.contains(pos);
    pressed_ = QPersistentModelIndex();
    if (!clicked)
        return true;
    const CleanupItem &item = page_.items[page_.rows[row].item];
    if (rects.detailsButton.isValid() && rects.detailsButton.contains(pos)) {
        if (!expanded_.erase(item.id))
            expanded_.insert(item.id);
        heights_[row] = -1;
        rowTexts_.remove(int(row));
        emit rowResized(index.row());
        return true;
    }
    model_.toggle(item);
    return true;
}
