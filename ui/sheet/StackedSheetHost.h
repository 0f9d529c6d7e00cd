#pragma once

#include "ui/sheet/SheetHost.h"

// A sheet layer over another layer's sheet, for a sheet that answers a button of the sheet
// already up (the welcome's "Open Full Disk Access Settings…"): the window's own layer would
// keep it waiting until that sheet closes. It covers the layer beneath and follows its size,
// dims what is there once more, and goes away when its sheet closes or the sheet beneath goes.
class StackedSheetHost : public SheetHost {
    Q_OBJECT
public:
    // Presents `sheet` (taking ownership) over whatever `below` shows: on `below` itself
    // when it shows nothing, else over its top-most stacked layer.
    static void presentOnTop(SheetHost &below, Sheet *sheet);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit StackedSheetHost(SheetHost &below);
};
