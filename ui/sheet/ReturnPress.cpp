#include "ui/sheet/ReturnPress.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool pressable(const QAbstractButton *button)
{
    return button && button->isEnabled() && button->isVisible();
}

} // namespace

bool ReturnPress::isReturn(const QKeyEvent *event)
{
    const bool key = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    return key && !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

ReturnKey::Focus ReturnPress::focusOf(const QWidget *focus)
{
    if (!focus)
        return ReturnKey::Focus::other;
    if (qobject_cast<const QAbstractButton *>(focus))
        return ReturnKey::Focus::button;
    if (qobject_cast<const QLineEdit *>(focus) || qobject_cast<const QTextEdit *>(focus) ||
        qobject_cast<const QPlainTextEdit *>(focus) || qobject_cast<const QAbstractSpinBox *>(focus))
        return ReturnKey::Focus::textField;
    const auto *combo = qobject_cast<const QComboBox *>(focus);
    return combo && combo->isEditable() ? ReturnKey::Focus::textField : ReturnKey::Focus::other;
}

bool ReturnPress::press(QWidget *focus, QAbstractButton *defaultButton, ReturnKey::Place place)
{
    QAbstractButton *button = nullptr;
    switch (ReturnKey::target(focusOf(focus), place)) {
    case ReturnKey::Press::focused:
        button = qobject_cast<QAbstractButton *>(focus);
        break;
    case ReturnKey::Press::defaultButton:
        button = defaultButton;
        break;
    case ReturnKey::Press::nothing:
        break;
    }
    if (!pressable(button))
        return false;
    button->click();
    return true;
}
