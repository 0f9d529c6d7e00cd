#pragma once

#include <QWidget>

class QAbstractButton;

// The content of a modal sheet shown over one window by its SheetHost. The host draws the
// dimmed backdrop and the panel behind the sheet; the sheet lays out its own content inside
// the width it asks for and asks to be closed with `dismissRequested`.
class Sheet : public QWidget {
    Q_OBJECT
public:
    explicit Sheet(QWidget *parent = nullptr);

    // The panel's width in pixels; Tokens::sheetWidth unless a sheet says otherwise.
    virtual int sheetWidth() const;
    // Whether Escape and clicks outside the panel may close the sheet. Asked at the moment
    // of the key or click, so a sheet may refuse for a while (during a clean, say).
    virtual bool isDismissable() const { return true; }
    // The button Return presses; none when Return does nothing here.
    virtual QAbstractButton *defaultButton() const { return nullptr; }
    // Escape on a dismissable sheet. By default it asks to be closed.
    virtual void escapePressed();

signals:
    void dismissRequested();
};
