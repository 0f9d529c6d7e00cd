#include "app/AppearanceApply.h"
#include "app/Report.h"
#include "core/model/Preferences.h"
#include "platform/qt/IniSettingsStore.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <memory>

int main(int argc, char *argv[])
{
    Preferences::registerDefaults();
    Preferences::setStore(std::make_shared<IniSettingsStore>());

    // Report mode runs before any GUI object exists, so it needs no display.
    if (Report::requested(argc, argv))
        Report::printAndExit();

    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    window.raise();
    window.activateWindow();
    applyAppearance();
    return app.exec();
}
