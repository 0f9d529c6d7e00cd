#include "ui/pages/category/LocationEditor.h"

#include "ui/style/TypeScale.h"

#include <QKeyEvent>

LocationEditor::LocationEditor(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    setObjectName(QStringLiteral("item.location"));
    setReadOnly(true);
    setFont(Type::monospaced(TextStyle::caption));
    setCursorPosition(0);
}

void LocationEditor::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A context menu of its own (Copy) takes the focus for a while; keep the field then.
    if (event->reason() != Qt::PopupFocusReason)
        deleteLater();
}

void LocationEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        deleteLater();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
