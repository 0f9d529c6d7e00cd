/*
 * Registers gallery scenes for the main window with the welcome due, for the welcome sheet alone,
 * and for the update sheet in three outcomes: a release found, none found, and an unreachable
 * feed. The update scenes pass a hand-made result and the version 1.0.0 through
 * describeUpdateCheck.
 */
#include "app/AppModel.h"
#include "core/model/Preferences.h"
#include "tools/gallery/Gallery.h"
#include "ui/logic/update/UpdateCheckOutcome.h"
#include "ui/sheets/UpdateCheckSheet.h"
#include "ui/sheets/WelcomeSheet.h"
#include "ui/window/MainWindow.h"

namespace {

UpdateCycleResult foundRelease()
{
    UpdateItem item;
    item.build = "210";
    item.displayVersion = "2.1";
    item.releaseNotesURL = QUrl("https://example.org/releases/2.1");
    return {item, std::nullopt};
}

} // namespace

// The first run: the window with the welcome sheet over it.
GALLERY_SCENE(welcome_window, 1180, 760)
{
    // The key is absent only while MainWindow is constructed. Setting it straight afterwards keeps
    // later windows from finding the welcome due.
    Preferences::d().remove(Preferences::Key::welcomeSeen);
    auto *window = new MainWindow(env.model, env.updates);
    Preferences::set(Preferences::Key::welcomeSeen, true);
    return window;
}

GALLERY_SCENE(welcome_sheet, 560, 0)
{
    return new WelcomeSheet(env.model);
}

GALLERY_SCENE(update_check_found, 420, 0)
{
    return new UpdateCheckSheet(describeUpdateCheck(foundRelease(), "1.0.0"));
}

GALLERY_SCENE(update_check_up_to_date, 420, 0)
{
    return new UpdateCheckSheet(
        describeUpdateCheck({std::nullopt, UpdateError{UpdateError::noUpdateFound, ""}}, "1.0.0"));
}

GALLERY_SCENE(update_check_failed, 420, 0)
{
    return new UpdateCheckSheet(describeUpdateCheck(
        {std::nullopt, UpdateError{UpdateError::feedUnreachable, "Host example.org not found"}}, "1.0.0"));
}
