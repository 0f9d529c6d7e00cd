#include "ui/sheet/HeldKeys.h"

#include "ui/logic/components/KeyHold.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <map>

namespace {

bool confirms(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// The widget a key event goes to first, as the window hands it on: the keyboard grabber, an open
// popup, else the focus widget. The event then climbs its parents, and the filter sees it at
// each: a press is counted by its first receiver only.
bool isFirstReceiver(const QObject *watched)
{
    const QWidget *first = QWidget::keyboardGrabber();
    if (!first) {
        if (const QWidget *popup = QApplication::activePopupWidget())
            first = popup->focusWidget() ? popup->focusWidget() : popup;
    }
    if (!first)
        first = QApplication::focusWidget();
    if (first)
        return watched == first;
    // No focus anywhere: the key goes to the window.
    const auto *widget = qobject_cast<const QWidget *>(watched);
    return widget && widget->isWindow();
}

class Watcher : public QObject {
public:
    using QObject::QObject;

    void pageAppeared()
    {
        for (auto &[key, hold] : holds_)
            hold.pageAppeared();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyRelease: {
            // Seen again as it climbs, it says the same each time; and it may reach a widget
            // that no longer has the focus (the one its press took away from).
            const auto *key = static_cast<QKeyEvent *>(event);
            if (confirms(key->key()))
                holds_[key->key()].release(key->timestamp());
            return false;
        }
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (!confirms(key->key()) || !isFirstReceiver(watched))
                return false;
            if (holds_[key->key()].press(key->timestamp(), key->isAutoRepeat()))
                return false;
            // Held since before the page appeared: for no one.
            key->accept();
            return true;
        }
        case QEvent::ApplicationStateChange:
            if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
                for (auto &[key, hold] : holds_)
                    hold.forget();
            }
            return false;
        default:
            return false;
        }
    }

private:
    std::map<int, KeyHold> holds_;
};

QPointer<Watcher> &watcher()
{
    static QPointer<Watcher> instance;
    return instance;
}

} // namespace

void HeldKeys::watch()
{
    if (watcher() || !qApp)
        return;
    watcher() = new Watcher(qApp);
    qApp->installEventFilter(watcher());
}

void HeldKeys::pageAppeared()
{
    if (watcher())
        watcher()->pageAppeared();
}
