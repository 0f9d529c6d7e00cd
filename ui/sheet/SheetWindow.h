#pragma once

class QWidget;
class SheetHost;

// A window that shows sheets over itself. The main window implements it, so that pages,
// sheets and the Space Map, which live below the window, find the sheet layer of the window
// they are in without knowing what window that is.
class SheetWindow {
public:
    virtual ~SheetWindow() = default;

    // The window's own sheet layer.
    virtual SheetHost *sheetHost() const = 0;

    // The sheet layer of the window `widget` is in; null when that window shows no sheets
    // (a page shown on its own) or `widget` is null.
    static SheetHost *hostFor(const QWidget *widget);

protected:
    SheetWindow() = default;
    SheetWindow(const SheetWindow &) = default;
    SheetWindow &operator=(const SheetWindow &) = default;
};
