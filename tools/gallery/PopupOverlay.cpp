#include "tools/gallery/PopupOverlay.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

PopupOverlay::PopupOverlay(QWidget *scene)
    : QWidget(scene)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(scene->rect());
    raise();
    scene->installEventFilter(this);
}

bool PopupOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // A window raises itself as it is shown: the overlay goes back on top once all are shown.
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void PopupOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (QWidget *top : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = top->windowType();
        if (top->isVisible() && (type == Qt::Popup || type == Qt::ToolTip))
            top->render(&painter, top->mapToGlobal(QPoint()) - mapToGlobal(QPoint()), QRegion(), QWidget::DrawChildren);
    }
}
