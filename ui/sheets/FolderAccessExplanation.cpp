#include "ui/sheets/FolderAccessExplanation.h"

#include "core/model/Access.h"
#include "ui/sheets/FolderAccessSheet.h"
#include "ui/sheets/StackedSheetHost.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <QDebug>

void FolderAccessExplanation::show(FolderAccess::Permission permission, QWidget *origin)
{
    QWidget *window = origin ? origin->window() : QApplication::activeWindow();
    auto *main = qobject_cast<MainWindow *>(window);
    if (!main || !main->sheetHost()) {
        qInfo().noquote() << QString::fromStdString(Access::permissionExplanation(permission));
        return;
    }
    StackedSheetHost::presentOnTop(*main->sheetHost(), new FolderAccessSheet(permission));
}
