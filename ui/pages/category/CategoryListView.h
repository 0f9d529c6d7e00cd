#pragma once

#include "ui/components/RowRing.h"

#include <QListView>
#include <functional>

class SurfaceFocusRing;

// The category page's one scrolling list. Rows are laid out in batches so that a category of
// tens of thousands of items shows its first screen at once; later relayouts (a row expanding,
// the width changing) run in one pass over cached heights so the scroll position holds.
//
// By keyboard the list has a current row, one of the rows that can be current (the items; the
// header card, banner and spacers are stepped over): the arrows, Home, End and the page keys
// move it and keep it in view below the pinned bar, Space asks for its box to be ticked, Right
// and Left for its details to open and close, and the Menu key or Shift+F10 for its menu at the
// row. Return is left to the window, whose default button acts on what is ticked. The current
// row is ringed while the list has the focus and the keyboard drives it (FocusOrigin); a click
// makes the clicked row current without a ring, and a click anywhere else (a quick pick, a
// group's button) takes the ring away. While no row can be current, a ring around the whole list
// shows that its keys scroll it (the scanning state); the empty state is no stop at all.
class CategoryListView : public QListView {
    Q_OBJECT
public:
    explicit CategoryListView(QWidget *parent = nullptr);

    // Lays the rows out again after their heights changed, keeping the scroll position.
    void relayoutNow();
    // Lays every row out now, in one pass, keeping the scroll position.
    void layOutAll();

    // Which rows can be current, and the shape a row's ring goes around (its card) in the row's
    // rectangle.
    void setRowRules(std::function<bool(int row)> canBeCurrent, std::function<QRect(int row, const QRect &)> ringShape);
    // The height at the viewport's top that the pinned bar hides: a row is in view below it.
    void setCoveredTop(int height) { coveredTop_ = height; }
    // The current row; -1 when none.
    int currentRow() const { return current_; }
    // Makes `row` current as it is (after the rows were built anew), without moving the view.
    void setCurrentRow(int row);
    // Scrolls the current row into view with its ring, clear of the pinned bar.
    void showCurrentRow();
    // Whether the page shows its empty state: nothing for the keys here until another scan, so
    // the list is no stop and rings nothing (a ring around "Nothing to clean here" would say
    // that something there takes keys). With the focus, it lets it go, for the window to place
    // (ContentView).
    void setEmptyState(bool empty);
    // The row drawn with the ring; -1 when none.
    int ringedRow() const;
    // Where the ring of `row` is drawn, in viewport coordinates; empty for a row that cannot be
    // current or is not laid out.
    QRect ringArea(int row) const;

signals:
    // The viewport's width changed: cached row heights are stale.
    void viewportWidthChanged(int width);
    // The viewport's height changed: the rows may fit in it now, or no longer.
    void viewportHeightChanged(int height);
    // Rows moved on screen (scrolling, a layout, a resize): overlays follow.
    void rowsMoved();
    void contextMenuRequested(const QModelIndex &index, const QPoint &globalPos);
    // The keys asked for the current row's box to be ticked or cleared, or for its details to
    // open or close.
    void toggleRequested(int row);
    // Another row is current (-1: none), by a key, a click or setCurrentRow().
    void currentRowChanged(int row);
    void expandRequested(int row, bool expand);

public slots:
    void reset() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void timerEvent(QTimerEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void noteViewportSize();
    bool canBeCurrent(int row) const;
    // Moves the current row by a key; false when no row can be current.
    bool step(int key);
    void revealRow(int row);
    bool rowInView(int row) const;
    int firstRowInView() const;
    // Shows the ring where it belongs now, repainting only where it was and where it goes.
    void refreshRing();
    // The keyboard drives the list: it has the focus, and no click came since a key or Tab.
    bool keyboardDriven() const;
    void openCurrentMenu();

    int lastWidth_ = -1;
    int lastHeight_ = -1;
    std::function<bool(int)> canBeCurrent_;
    std::function<QRect(int, const QRect &)> ringShape_;
    int coveredTop_ = 0;
    bool emptyState_ = false;
    int current_ = -1;
    int announced_ = -1; // the current row last told by currentRowChanged()
    RowRing ring_;
    SurfaceFocusRing *surfaceRing_ = nullptr;
};
