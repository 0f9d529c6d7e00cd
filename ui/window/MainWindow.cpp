#include "ui/window/MainWindow.h"

namespace {
constexpr QSize minimumWindowSize(960, 560);
constexpr QSize defaultWindowSize(1180, 760);
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Sorvane"));
    setMinimumSize(minimumWindowSize);
    resize(defaultWindowSize);
}
