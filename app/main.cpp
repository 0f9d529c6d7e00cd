#include "app/AppModel.h"
#include "app/Report.h"
#include "app/update/UpdateManager.h"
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
    // The two long-lived objects every window shares, for the life of the process.
    AppModel model;
    UpdateManager updates;
    MainWindow window(model, updates);
    window.show();
    return app.exec();
}
