#include "ui/sheets/InteractiveUpdateCheck.h"

#include "app/update/UpdateManager.h"
#include "platform/BundleInfo.h"
#include "ui/logic/update/UpdateCheckOutcome.h"
#include "ui/sheet/SheetHost.h"
#include "ui/sheet/SheetWindow.h"
#include "ui/sheets/UpdateCheckSheet.h"

#include <memory>

bool InteractiveUpdateCheck::start(UpdateManager &updates, SheetHost &sheets)
{
    if (!updates.isAvailable())
        return false;
    Updater *updater = updates.controller();
    // A check that cannot start now (one runs) is refused by the updater; listening then
    // would answer a later request too.
    if (!updater->canCheckForUpdates()) {
        updater->checkForUpdates();
        return false;
    }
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
    if (SheetHost *sheets = SheetWindow::hostFor(origin))
        return start(updates, *sheets);
    // Outside a main window (a page shown on its own) there is nowhere to show the outcome;
    // the check still runs.
    if (!updates.isAvailable())
        return false;
    updates.controller()->checkForUpdates();
    return true;
}
