#pragma once

#include "core/model/Access.h"
#include "core/model/FolderAccess.h"
#include "ui/sheet/Sheet.h"

class GradientButton;

// Why a folder cannot be read and how to give Sorvane access to it: what the "Allow…" and
// "Give Full Disk Access…" buttons show, since Linux has no privacy settings to open. A small
// sheet over the window; "OK", Escape or a click outside close it.
class FolderAccessSheet : public Sheet {
    Q_OBJECT
public:
    FolderAccessSheet(FolderAccess::Permission permission, Access::Topic topic, QWidget *parent = nullptr);

    int sheetWidth() const override { return 440; }
    QAbstractButton *defaultButton() const override;

private:
    GradientButton *ok_ = nullptr;
};
