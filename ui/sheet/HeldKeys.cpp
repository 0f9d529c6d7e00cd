#include "ui/sheet/HeldKeys.h"

#include "ui/logic/components/KeyHold.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <map>

namespace {

// Set on a widget that acts on Space by itself and should see it once per press.
constexpr const char *oncePerPressProperty = "sorvaneSpaceOncePerPress";

bool confirms(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// Whether a repeat of a held Space is kept from `receiver`: a button (unless it repeats while held
// by design) or a widget that asked for it.
bool takesSpaceOncePerPress(const QObject *receiver)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(receiver))
        return !button->autoRepeat();
    return receiver->property(oncePerPressProperty).toBool();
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
            KeyHold &hold = holds_[key->key()];
            const bool counts = hold.press(key->timestamp(), key->isAutoRepeat());
            // A repeat of Space on a switch or a box would turn it again; one of Return or Enter
            // would press again whatever the focus is on (the window's Return leaves out only
            // the repeats Qt marks).
            const bool once = hold.repeating() && (key->key() != Qt::Key_Space || takesSpaceOncePerPress(watched));
            if (counts && !once)
                return false;
            // Held since before the page appeared, or a repeat: for no one.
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

void HeldKeys::actOncePerPress(QWidget &widget)
{
    widget.setProperty(oncePerPressProperty, true);
}
