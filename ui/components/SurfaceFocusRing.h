#pragma once

#include <QWidget>

// The keyboard focus ring of a surface that takes the focus as a whole, such as a list whose
// keys scroll it: a rounded ring along the inside of its edges, over its rows and whatever
// lies on them. It shows while the surface has the focus and is driven from the keyboard
// (FocusOrigin): the focus came by Tab (or back to it in a window that has seen Tab), or a key
// was pressed in it since. A click hides the ring, in it or anywhere else, as a surface that big
// ringed for a click would only be in the way. It takes no clicks and no focus, and follows the
// surface's size.
class SurfaceFocusRing : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceFocusRing(QWidget *surface);

    // Whether the surface shows the focus itself for now (a list ringing its current row): the
    // ring around the whole stays hidden meanwhile.
    void setHeldBack(bool held);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();

    QWidget *surface_;
    bool heldBack_ = false;
};
