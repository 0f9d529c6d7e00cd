#pragma once

#include <QListView>

// The category page's one scrolling list. Rows are laid out in batches so that a category of
// tens of thousands of items shows its first screen at once; later relayouts (a row expanding,
// the width changing) run in one pass over cached heights so the scroll position holds.
class CategoryListView : public QListView {
    Q_OBJECT
public:
    explicit CategoryListView(QWidget *parent = nullptr);

    // Lays the rows out again after their heights changed, keeping the scroll position.
    void relayoutNow();
    // Lays every row out now, in one pass, keeping the scroll position.
    void layOutAll();

signals:
    // The viewport's width changed: cached row heights are stale.
    void viewportWidthChanged(int width);
    // The viewport's height changed: the rows may fit in it now, or no longer.
    void viewportHeightChanged(int height);
    // Rows moved on screen (scrolling, a layout, a resize): overlays follow.
    void rowsMoved();
    void contextMenuRequested(const QModelIndex &index, const QPoint &globalPos);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void timerEvent(QTimerEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void noteViewportSize();

    int lastWidth_ = -1;
    int lastHeight_ = -1;
};
