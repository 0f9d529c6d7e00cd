#include "ui/sheets/InteractiveUpdateCheck.h"

#include "app/update/UpdateManager.h"
#include "platform/BundleInfo.h"
#include "ui/logic/update/UpdateCheckOutcome.h"
#include "ui/sheets/UpdateCheckSheet.h"
#include "ui/window/MainWindow.h"
#include "ui/window/SheetHost.h"

#include <memory>

bool InteractiveUpdateCheck::start(UpdateManager &updates, SheetHost &sheets)
{
    if (!updates.isAvailable() || !updates.canCheck())
        return false;
    Updater *updater = updates.controller();
    // One answer per request: the first end of a user check after this one started. The
    // window's host is the context, so a window closed meanwhile shows nothing.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection =
        QObject::connect(updater, &Updater::cycleFinished, &sheets,
                         [&sheets, connection](UpdateCheck check, const UpdateCycleResult &result) {
                             if (check != UpdateCheck::updates)
                                 return;
                             QObject::disconnect(*connection);
                             sheets.present(new UpdateCheckSheet(describeUpdateCheck(result, BundleInfo::version)));
                         });
    updater->checkForUpdates();
    return true;
}

bool InteractiveUpdateCheck::start(UpdateManager &updates, QWidget *origin)
{
    auto *window = origin ? qobject_cast<MainWindow *>(origin->window()) : nullptr;
    if (!window || !window->sheetHost())
        return false;
    return start(updates, *window->sheetHost());
}
