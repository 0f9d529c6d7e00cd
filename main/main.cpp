#include "app/AppModel.h"
#include "app/IniSettingsStore.h"
#include "app/Report.h"
#include "app/update/UpdateManager.h"
#include "core/model/Preferences.h"
#include "platform/BundleInfo.h"
#include "platform/HeapReuse.h"
#include "ui/components/BrandMark.h"
#include "ui/style/Style.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char *argv[])
{
    Preferences::registerDefaults();
    Preferences::setStore(std::make_shared<IniSettingsStore>());

    // Report mode runs before any GUI object exists, so it needs no display.
    if (Report::requested(argc, argv))
        Report::printAndExit();

    HeapReuse::keepLargeBlocks();
    QApplication app(argc, argv);
    // The installed desktop entry carries the bundle identifier as its name; Wayland desktops
    // match the window to it (and so to its icon) by this name.
    QGuiApplication::setDesktopFileName(
        QString::fromUtf8(BundleInfo::identifier.data(), static_cast<qsizetype>(BundleInfo::identifier.size())));
    Style::install();
    QApplication::setWindowIcon(BrandMark::applicationIcon());
    // The two long-lived objects every window shares, for the life of the process.
    AppModel model;
    UpdateManager updates;
    MainWindow window(model, updates);
    window.show();
    const int status = app.exec();
    // Quitting ends the process now. Scans and Space Map walks still running are not waited
    // for: nothing of theirs is kept at exit, settings are written as they change and the
    // Space Map cache when a folder's measuring ends.
    std::fflush(nullptr);
    std::_Exit(status);
}
