#include "app/AppearanceApply.h"
#include "core/model/Preferences.h"
#include "platform/qt/IniSettingsStore.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <memory>

int main(int argc, char *argv[])
{
    Preferences::registerDefaults();
    Preferences::setStore(std::make_shared<IniSettingsStore>());

    QApplication app(argc, argv);
    applyAppearance();
    MainWindow window;
    window.show();
    return app.exec();
}
