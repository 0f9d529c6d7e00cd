#pragma once

#include <QWidget>

// Popups (menus, a drop-down's list, tooltips) are windows of their own, and the gallery renders
// one widget: laid over a scene, last of its children, this paints every popup that is open
// where it lies over the scene, as the screen shows it. It follows the scene's size, stays above
// the scene's other children and takes no clicks.
class PopupOverlay : public QWidget {
public:
    explicit PopupOverlay(QWidget *scene);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
