#include "platform/qt/AccessSettings.h"

#include "core/model/Access.h"

#include <QMessageBox>
#include <QString>

void Access::openSettings(FolderAccess::Permission permission, QWidget *parent)
{
    // Not modal: the button that asked for it must not block the window.
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Folder access"),
                                QString::fromStdString(permissionExplanation(permission)), QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}
