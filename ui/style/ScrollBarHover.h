#pragma once

#include <QObject>

class QScrollBar;
class QVariantAnimation;
class QWidget;

// How far a scroll bar's handle has widened, from 0 (thin) to 1 (wide): it widens while the
// pointer is over the bar or the handle is being dragged, and narrows again after, over
// Tokens::scrollHandleWidenMs. Attached to a bar by the application style when it polishes
// the bar, so no view has to ask for it.
class ScrollBarHover : public QObject {
    Q_OBJECT
public:
    static void attach(QScrollBar *bar);
    static void detach(QScrollBar *bar);
    // The bar's current widening; a bar without one follows whether the pointer is over it.
    static qreal progress(const QWidget *bar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ScrollBarHover(QScrollBar *bar);
    void follow(bool pointerInside);

    QScrollBar *bar_;
    QVariantAnimation *animation_;
    qreal progress_ = 0;
    bool wide_ = false;
};
