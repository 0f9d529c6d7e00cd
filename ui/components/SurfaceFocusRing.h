#pragma once

#include <QWidget>

// The keyboard focus ring of a surface that takes the focus as a whole, such as a list whose
// keys scroll it: a rounded ring along the inside of its edges, over its rows and whatever
// lies on them. It shows only while the surface has the focus from the keyboard (as
// showsFocusRing says), takes no clicks and no focus, and follows the surface's size.
class SurfaceFocusRing : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceFocusRing(QWidget *surface);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();

    QWidget *surface_;
};
