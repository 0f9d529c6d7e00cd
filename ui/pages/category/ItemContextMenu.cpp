/*
 * Builds an item's context menu, whose actions pass copied values to DesktopServices when
 * triggered, so they don't refer back to the item.
 */
#include "ui/pages/category/ItemContextMenu.h"

#include "ui/services/DesktopServices.h"

#include <QMenu>
#include <system_error>

QMenu *ItemContextMenu::make(const CleanupItem &item, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("item.menu"));
    if (const auto location = item.revealURL()) {
        std::error_code error;
        // The error_code overload doesn't throw when the file system query fails; a failure counts
        // as not existing, and the reveal action is left out.
        if (std::filesystem::exists(*location, error)) {
            QAction *reveal = menu->addAction(QStringLiteral("Reveal in File Manager"));
            reveal->setObjectName(QStringLiteral("item.reveal"));
            const std::filesystem::path path = *location;
            QObject::connect(reveal, &QAction::triggered, menu,
                             [path] { DesktopServices::current().revealInFileManager(path); });
        }
    }
    QAction *copy = menu->addAction(QStringLiteral("Copy Path"));
    copy->setObjectName(QStringLiteral("item.copyPath"));
    // Copied into the lambda, so the item may go before the click.
    const QString shown = QString::fromStdString(item.path);
    QObject::connect(copy, &QAction::triggered, menu, [shown] { DesktopServices::current().copyText(shown); });
    return menu;
}
