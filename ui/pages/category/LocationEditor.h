#pragma once

#include <QLineEdit>

// The location of an item row as selectable text: a read-only field laid over the painted
// location after a double-click. It goes away when it loses focus or on Escape.
class LocationEditor : public QLineEdit {
    Q_OBJECT
public:
    LocationEditor(const QString &text, QWidget *parent);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
