// The explanation behind every folder-access button, alone and over the welcome sheet that
// offers Full Disk Access (the case where it stacks on another sheet).

#include "app/AppModel.h"
#include "core/model/Preferences.h"
#include "tools/gallery/Gallery.h"
#include "ui/sheet/StackedSheetHost.h"
#include "ui/sheets/FolderAccessSheet.h"
#include "ui/window/MainWindow.h"

GALLERY_SCENE(folder_access_sheet, 440, 0)
{
    return new FolderAccessSheet(FolderAccess::Permission::filesAndFolders, Access::Topic::blockedFolder);
}

GALLERY_SCENE(folder_access_over_welcome, 1180, 760)
{
    Preferences::d().remove(Preferences::Key::welcomeSeen);
    auto *window = new MainWindow(env.model, env.updates);
    Preferences::set(Preferences::Key::welcomeSeen, true);
    StackedSheetHost::presentOnTop(*window->sheetHost(), new FolderAccessSheet(FolderAccess::Permission::fullDiskAccess,
                                                                               Access::Topic::permission));
    return window;
}
