#include "ui/style/FocusOrigin.h"

#include "ui/logic/components/KeyboardFocus.h"

#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Kept on the widget, so that a focus handed back finds what it was, and it goes with the widget.
const char *const markProperty = "sorvane.focusFromKeyboard";

bool marked(const QWidget *widget)
{
    return widget->property(markProperty).toBool();
}

void mark(QWidget *widget, bool fromKeyboard)
{
    if (marked(widget) == fromKeyboard)
        return;
    widget->setProperty(markProperty, fromKeyboard);
    widget->update();
}

// The application's, not a widget's: set by every key and mouse press, whoever takes it.
bool keyboardLast = false;

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

class Watcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (auto *widget = qobject_cast<QWidget *>(watched)) {
                const auto reason = static_cast<QFocusEvent *>(event)->reason();
                mark(widget, KeyboardFocus::afterFocusIn(marked(widget), reason,
                                                         widget->window()->testAttribute(Qt::WA_KeyboardFocusChange)));
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            keyboardLast = false;
            // Wherever it lands: a control that takes no focus leaves the focus where it was,
            // and its ring goes all the same.
            if (watched->isWidgetType()) {
                if (QWidget *focus = QApplication::focusWidget())
                    mark(focus, false);
            }
            break;
        case QEvent::KeyPress:
            if (isModifier(static_cast<QKeyEvent *>(event)->key()))
                break;
            keyboardLast = true;
            if (watched == QApplication::focusWidget())
                mark(static_cast<QWidget *>(watched), true);
            break;
        case QEvent::Shortcut:
            // A key that a menu command took (Ctrl+, for Settings) never arrives as a press.
            keyboardLast = true;
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void FocusOrigin::watch()
{
    static QPointer<Watcher> watcher;
    if (watcher || !qApp)
        return;
    watcher = new Watcher(qApp);
    qApp->installEventFilter(watcher);
}

bool FocusOrigin::fromKeyboard(const QWidget *widget)
{
    return widget && widget->hasFocus() && marked(widget);
}

bool FocusOrigin::changed(const QEvent *event)
{
    return event->type() == QEvent::DynamicPropertyChange &&
           static_cast<const QDynamicPropertyChangeEvent *>(event)->propertyName() == markProperty;
}

bool FocusOrigin::keyboardActedLast()
{
    return keyboardLast;
}
