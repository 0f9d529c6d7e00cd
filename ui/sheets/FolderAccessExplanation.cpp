#include "ui/sheets/FolderAccessExplanation.h"

#include "core/model/Access.h"
#include "ui/sheet/SheetWindow.h"
#include "ui/sheet/StackedSheetHost.h"
#include "ui/sheets/FolderAccessSheet.h"

#include <QApplication>
#include <QDebug>

void FolderAccessExplanation::show(FolderAccess::Permission permission, Access::Topic topic, QWidget *origin)
{
    SheetHost *sheets = SheetWindow::hostFor(origin ? origin->window() : QApplication::activeWindow());
    if (!sheets) {
        qInfo().noquote() << QString::fromStdString(Access::permissionExplanation(permission, topic));
        return;
    }
    StackedSheetHost::presentOnTop(*sheets, new FolderAccessSheet(permission, topic));
}
