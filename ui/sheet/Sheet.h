#pragma once

#include <QWidget>

class QAbstractButton;
class QAbstractScrollArea;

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
    // The button Return presses where the focus is on no button (the panel itself, a text
    // field); none when Return does nothing there.
    virtual QAbstractButton *defaultButton() const { return nullptr; }
    // Escape on a dismissable sheet. By default it asks to be closed.
    virtual void escapePressed();

signals:
    void dismissRequested();

protected:
    // The height `widget` wants at a width of `width`: its layout's for that width where the
    // layout's height depends on it (wrapped text), else its size hint's.
    static int heightAt(const QWidget *widget, int width);
    // Shows the scroll bar of `area` only when content `contentHeight` tall does not fit into
    // `room`. The area judges by the width it has with its bar up, where wrapped text takes more
    // lines, so a bar once shown would stay in a panel sized to show everything without it.
    static void fitScrollBar(QAbstractScrollArea *area, int contentHeight, int room);
};
