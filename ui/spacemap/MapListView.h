#pragma once

#include "ui/logic/spacemap/RowLayout.h"

#include <QListView>
#include <QPointer>
#include <cstddef>

class MapListModel;
class MapRowDelegate;
struct MapRowContext;
class QVariantAnimation;

// The Space Map's scrolling surface: one list view whose rows are the folder list, with the
// page's top part (header, navigation, banner, strip, treemap) laid over the viewport above
// the first row and scrolled with it. Only rows near the visible area are ever painted.
// Clicks are hit-tested here by the delegate's own row geometry.
class MapListView : public QListView {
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

    // Scrolls the row into view, the top part counted.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    // Starts or stops the loading band's sweep, as the visible rows need it.
    void updateShimmer();

signals:
    void entryClicked(std::size_t position);
    void allowClicked(std::size_t position);
    void toggleClicked();
    void entryMenuRequested(std::size_t position, const QPoint &globalPosition);

protected:
    int verticalOffset() const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void placeTop();
    bool rowNeedsShimmer(int row) const;
    int firstVisibleRow() const;

    MapListModel &model_;
    MapRowContext &context_;
    MapRowDelegate *delegate_;
    QPointer<QWidget> top_;
    int topHeight_ = 0;
    int pressedRow_ = -1;
    QVariantAnimation *shimmer_;
};
