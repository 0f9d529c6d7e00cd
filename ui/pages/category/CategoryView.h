#pragma once

#include "core/model/Category.h"
#include "core/model/Safety.h"
#include "ui/logic/category/ItemRowLayout.h"
#include "ui/pages/category/CategoryPageData.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <string>

class AppModel;
class BlockedFoldersBanner;
class CategoryHeader;
class CategoryListView;
class CategoryRowsModel;
class CategoryStateView;
class ItemRowDelegate;
class QLineEdit;
class QMenu;
class SafetyHeader;
class SelectionBar;

// The page of one cleanable category: its header card, the blocked-folders banner, and the
// scanning indicator, the empty state or the items grouped by safety under the pinned selection
// bar. It is one list view over flat rows: item rows are painted by ItemRowDelegate, the other
// rows are widgets laid over the list at their rows' places. The page keeps only the rows'
// expanded state; everything else is read from the model, which it changes only through its
// operations (and by whole safety groups through the selection).
class CategoryView : public QWidget {
    Q_OBJECT
public:
    CategoryView(AppModel &model, Category category, QWidget *parent = nullptr);
    ~CategoryView() override;

    Category category() const { return page_.category; }

    // Gives the list the focus for `reason`, with the first item's row current (no row while the
    // page lists no item): where the focus goes when the page opens in place of the one that had
    // it.
    void focusFirstRow(Qt::FocusReason reason);
    // Makes the item's row current and brings it into view, ringed while the keyboard drives the
    // list; nothing when the page does not list the item.
    void makeItemCurrent(const std::string &id);

    // For tests and the gallery.
    CategoryListView *list() const { return list_; }
    CategoryHeader *header() const { return header_; }
    BlockedFoldersBanner *banner() const { return banner_; }
    SelectionBar *selectionBar() const { return bar_; }
    SafetyHeader *safetyHeader(Safety safety) const;
    CategoryStateView *scanningView() const { return scanning_; }
    CategoryStateView *emptyView() const { return empty_; }
    const CategoryPageData &page() const { return page_; }
    // Applies a pending change of the model now (changes are otherwise applied once per frame).
    void flush();
    // Scrolls the item's row into the middle of the list and returns its parts' rectangles in
    // the list viewport's coordinates; all empty when the page does not list the item.
    ItemRowRects revealItem(const std::string &id);
    bool isExpanded(const std::string &id) const;
    // The menu the item's row offers on a secondary click (the caller owns it).
    QMenu *contextMenu(const std::string &id, QWidget *parent = nullptr) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void itemsChanged();
    void scheduleRebuild();
    void rebuild();
    void refreshSelection();
    void relayout();
    void fitScrollBar();
    void placeOverlays();
    int widgetRowHeight(const PageRow &row, int width) const;
    void pressGroupButton(Safety safety);
    void selectAllPressed();
    void openContextMenu(int row, const QPoint &globalPos);
    void openLocationEditor(int row, const QRect &rect);
    void closeLocationEditor();

    AppModel &model_;
    CategoryPageData page_;
    CategoryListView *list_;
    CategoryRowsModel *rows_;
    ItemRowDelegate *delegate_;
    CategoryHeader *header_;
    BlockedFoldersBanner *banner_;
    CategoryStateView *scanning_;
    CategoryStateView *empty_;
    SelectionBar *bar_;
    std::array<SafetyHeader *, 3> safetyHeaders_{};
    // A guarded pointer: the editor may go with the viewport while this view is being torn down.
    QPointer<QLineEdit> locationEditor_;
    QTimer rebuildTimer_;
    QElapsedTimer sinceRebuild_;
    std::size_t knownCount_ = 0; // the model's item count when the pointers were last set
    std::string firstId_;        // the page's first item then
    std::string currentId_;      // the item of the list's current row
    QTimer relayoutTimer_;
    bool built_ = false;
};
