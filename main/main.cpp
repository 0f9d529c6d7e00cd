#include "app/AppModel.h"
#include "app/CommandLine.h"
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
#include <string>

namespace {

// Prints the usage to standard output; the exit status: 0, or 1 when standard output could not
// take it.
int printUsage()
{
    const std::string text = CommandLine::usage();
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return written && std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    Preferences::registerDefaults();
    Preferences::setStore(std::make_shared<IniSettingsStore>());

    // Report mode and the usage come before any GUI object exists, so they need no display.
    switch (CommandLine::decide(argc, argv).action) {
    case CommandLine::Action::report:
        Report::printAndExit();
    case CommandLine::Action::help:
        return printUsage();
    case CommandLine::Action::window:
    case CommandLine::Action::unknown:
        break;
    }

    HeapReuse::keepLargeBlocks();
    QApplication app(argc, argv);
    // The toolkit has taken its own options (-platform, -style, -display...) out of argv: any
    // argument left is not one the program knows, and the window stays closed.
    if (const CommandLine::Decision left = CommandLine::decide(argc, argv);
        left.action == CommandLine::Action::unknown) {
        const std::string text = CommandLine::unknownArgumentText(left.argument);
        std::fwrite(text.data(), 1, text.size(), stderr);
        return CommandLine::misuseStatus;
    }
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
