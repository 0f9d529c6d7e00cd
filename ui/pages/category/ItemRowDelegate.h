#pragma once

#include "ui/logic/category/ItemRowLayout.h"
#include "ui/pages/category/ItemRowStyle.h"
#include "ui/pages/category/RowPixmaps.h"
#include "ui/style/ShapedText.h"

#include <QAbstractItemDelegate>
#include <QCache>
#include <QHash>
#include <QIcon>
#include <QPersistentModelIndex>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class AppModel;
struct CategoryPageData;
struct PageRow;

// Paints the rows of a category page's list and hit-tests clicks on them. Item rows are drawn
// here; the other rows (header card, banner, selection bar, safety headers, scanning and empty
// states) are widgets laid over the list, and this delegate only reserves their height.
//
// Heights come from the pure itemRowHeight(); the one text that needs measuring, the wrapped
// explanation, is measured once per distinct text and width. What a paint needs beyond that
// (elided texts, tag sizes) is cached per row for the current width.
class ItemRowDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    ItemRowDelegate(AppModel &model, const CategoryPageData &page, QObject *parent = nullptr);

    // The height of a row that holds a widget, for a viewport `width` wide.
    void setWidgetRowHeight(std::function<int(const PageRow &row, int width)> height);
    // The viewport's width: every cached height and text of another width is dropped.
    void setWidth(int width);
    int width() const { return width_; }
    // The page's rows changed: all caches go.
    void resetRows();
    // The widget of a row changed its height (the header card's text wrapped anew): its
    // cached height goes, and rowResized() asks for a new layout.
    void widgetRowResized(std::size_t row);
    // The palette or fonts changed.
    void resetStyle(const QStyle *style);

    bool isExpanded(const std::string &id) const { return expanded_.count(id) > 0; }
    // Opens or closes the details of an item row that has the button for them; rowResized()
    // follows when the row changed. False when it did not (no such button, or already so).
    bool setExpanded(std::size_t row, bool expanded);
    // The least height an item row takes, its spacing included.
    int minimumItemRowHeight() const;

    // The rectangles of an item row placed at `rowRect` (the list's visual rect of the row).
    ItemRowRects itemRects(std::size_t row, const QRect &rowRect) const;
    // The card of a row placed at `rowRect`.
    QRect cardRect(std::size_t row, const QRect &rowRect) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    // A row's expanded state flipped: its height changed.
    void rowResized(int row);
    // The location text of a row was double-clicked: it should become selectable text there.
    void locationActivated(int row, const QRect &rect);

private:
    // A row's texts, shaped once for the current width (elided where they must be).
    struct RowTexts {
        ItemRowContent content;
        ShapedText title;
        ShapedText path;
        ShapedText lastUsed;
        ShapedText size;
        ShapedText detailsButton;
        std::vector<ShapedText> details;
        std::vector<QString> tagTexts;
        std::vector<QColor> tagColors;
        std::vector<const char *> tagIcons;
    };

    const RowTexts &texts(std::size_t row) const;
    int explanationHeight(const QString &text) const;
    const QTextLayout &explanationLayout(const QString &text) const;
    int tagWidth(const QString &text, bool hasIcon) const;
    QIcon fileIcon(const std::string &path) const;
    void paintItem(QPainter &painter, const QStyleOptionViewItem &option, std::size_t row) const;

    AppModel &model_;
    const CategoryPageData &page_;
    std::function<int(const PageRow &, int)> widgetRowHeight_;
    ItemRowStyle style_;
    int width_ = 0;
    std::unordered_set<std::string> expanded_;

    mutable std::vector<int> heights_; // per row for width_; -1 until measured
    mutable QHash<QString, int> explanationHeights_;
    mutable QCache<QString, QTextLayout> explanationLayouts_;
    mutable QCache<int, RowTexts> rowTexts_;
    mutable QHash<QString, int> tagWidths_;
    mutable QHash<QString, QIcon> icons_;
    mutable RowPixmaps pixmaps_;

    QPersistentModelIndex pressed_;
};
