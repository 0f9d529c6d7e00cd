#pragma once

#include "ui/components/RowRing.h"
#include "ui/logic/spacemap/RowLayout.h"
#include "ui/logic/spacemap/RowStack.h"

#include <QAbstractItemView>
#include <QPointer>
#include <cstddef>
#include <optional>
#include <string>

class MapListModel;
class MapRowDelegate;
struct MapRowContext;
class QVariantAnimation;
class SurfaceFocusRing;

// The Space Map's scrolling surface: one item view whose rows are the folder list, with the
// page's top part (header, navigation, banner, strip, treemap) laid over the viewport above
// the first row and scrolled with it. Entry rows share one height and the smaller items toggle
// or the empty-folder text has its own, so rows are placed by arithmetic (RowStack) and a level
// of a hundred thousand entries takes new rows without being laid out again. Only rows in the
// visible area are painted. Clicks are hit-tested here by the delegate's own row geometry.
//
// By keyboard the list has a current row (an entry or the smaller items toggle): the arrows,
// Home, End and the page keys move it and keep it in view with its ring, Return opens it as a
// click would (on a blocked folder, which cannot open, it presses the row's "Allow…"), Right and
// Left open and close the smaller items from their toggle (what opens comes into view under
// it), and the Menu key or Shift+F10 show its menu at the row. It is ringed while the list has
// the focus and the keyboard drives it (FocusOrigin); a click makes the clicked row current
// without a ring, and a click anywhere else takes the ring away. An entry moved to the Trash
// hands the current row to its neighbour once the folder is listed again.
class MapListView : public QAbstractItemView {
    Q_OBJECT
public:
    MapListView(MapListModel &model, MapRowContext &context, QWidget *parent = nullptr);

    // The widget shown above the rows; it takes the viewport's width and its own height.
    void setTopWidget(QWidget *top);
    int topHeight() const { return topHeight_; }
    MapRowDelegate *rowDelegate() const { return delegate_; }

    // The cell of a row in viewport coordinates (also for tests that click rows).
    QRect rowRect(int row) const;
    // Where the "Allow…" button of an entry row sits, in viewport coordinates.
    QRect allowButtonRect(int row) const;
    // Where an entry row's name, tags and note symbol sit, in viewport coordinates.
    RowLayout::NameLine nameLine(int row) const;

    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &point) const override;
    // Scrolls the row into view, the top part counted.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    // Starts or stops the loading band's sweep, as the visible rows need it.
    void updateShimmer();
    // The row drawn as hovered; -1 when none (for tests).
    int hoveredRow() const { return hoveredRow_; }
    // The current row; -1 when none.
    int currentRow() const { return current_; }
    // The row drawn with the ring; -1 when none.
    int ringedRow() const;
    // Where the ring of `row` is drawn, in viewport coordinates; empty for a row that has none.
    QRect ringArea(int row) const;
    // Another folder is shown: no row is current, and when the keyboard drives the list the first
    // row becomes current as soon as there is one.
    void restartRows();
    // The entry at `position` of the shown level is being moved to the Trash, after which the
    // folder is listed anew: then its neighbour in the rows as they are now (the next row, else
    // the one before) is current, found again by what it shows, or the entry itself where the
    // move failed and it is listed again. An entry that is no row (in the closed smaller items)
    // leaves the current row on what it shows. Until the user moves the current row or the level
    // has settled, the current row follows that row while the new listing fills in and reorders.
    void entryLeaving(std::size_t position);

signals:
    void entryClicked(std::size_t position);
    void allowClicked(std::size_t position);
    void toggleClicked();
    void entryMenuRequested(std::size_t position, const QPoint &globalPosition);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &) const override { return false; }
    void setSelection(const QRect &, QItemSelectionModel::SelectionFlags) override {}
    QRegion visualRegionForSelection(const QItemSelection &) const override { return {}; }
    void updateGeometries() override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void scrollContentsBy(int dx, int dy) override;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void placeTop();
    // Takes the rows' heights anew: after the rows changed, or the width (the empty-folder text
    // wraps), or the fonts.
    void restack();
    int rowAt(const QPoint &point) const;
    void setHoveredRow(int row);
    // Takes the hovered row from where the pointer is now. Hover events come only when the
    // pointer moves, but rows also move under a still pointer: a scroll, another folder's rows,
    // the top part changing height.
    void followPointer();
    bool rowNeedsShimmer(int row) const;
    // The rows in the viewport, first and last (last < first when none is).
    std::pair<int, int> visibleRows() const;
    bool canBeCurrent(int row) const;
    // Whether the row is a folder the system won't let Sorvane read: it shows "Allow…" in
    // place of its size.
    bool isBlocked(int row) const;
    // Moves the current row by a key; false when no row can be current.
    bool step(int key);
    // Scrolls `row` into view with its ring, and then what lies under it down to `followingEnd`
    // (in viewport coordinates) as far as it fits.
    void reveal(int row, std::optional<int> followingEnd = std::nullopt);
    // Shows the ring where it belongs now, repainting only where it was and where it goes.
    void refreshRing();
    // The keyboard drives the list: it has the focus, and no click came since a key or Tab.
    bool keyboardDriven() const;
    // The current row's menu, at the row.
    void openCurrentMenu();
    // The current row after the rows changed: still one that can be, the first of a new folder,
    // or the one that takes a removed entry's place.
    void followRows();

    // What a row shows, to find it again once the rows are listed anew: an entry by its id, or the
    // smaller items toggle.
    struct RowKey {
        bool toggle = false;
        std::string id;
    };
    std::optional<RowKey> keyOf(int row) const;
    bool shows(int row, const RowKey &key) const;
    // The row that shows `key` now; -1 when none does.
    int rowOf(const RowKey &key) const;
    // The current row once a removed entry's folder is listed anew (entryLeaving).
    void followLeaving();

    MapListModel &model_;
    MapRowContext &context_;
    MapRowDelegate *delegate_;
    QPointer<QWidget> top_;
    int topHeight_ = 0;
    RowStack stack_;
    int pressedRow_ = -1;
    int hoveredRow_ = -1;
    // Where the pointer is over the viewport, from the last hover event; none once it has left.
    // The viewport stays put while its rows move, so this holds until the pointer moves again.
    std::optional<QPoint> pointer_;
    QVariantAnimation *shimmer_;
    SurfaceFocusRing *surfaceRing_ = nullptr;
    int current_ = -1;
    bool firstWanted_ = false; // a new folder's first row becomes current once it is there
    bool revealFirst_ = false; // and comes into view then
    bool openingByKey_ = false;
    RowRing ring_;
    // An entry on its way to the Trash, from entryLeaving() until its folder's new listing has
    // settled or the user moves the current row.
    struct Leaving {
        RowKey removed;
        std::optional<RowKey> follow; // its neighbour, or itself once it is listed again
        int removedRow = -1;
        bool dropped = false; // the old listing has gone
        bool looked = false;  // the new listing was looked through for the entry itself
    };
    std::optional<Leaving> leaving_;
};
