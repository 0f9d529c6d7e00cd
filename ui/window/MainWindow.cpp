#include "ui/window/MainWindow.h"

#include "app/AppModel.h"
#include "app/LaunchAction.h"
#include "app/update/UpdateManager.h"
#include "core/model/Preferences.h"

#include <QAction>
#include <QMenuBar>
#include <QShowEvent>

namespace {
constexpr QSize minimumWindowSize(960, 560);
constexpr QSize defaultWindowSize(1180, 760);
} // namespace

MainWindow::MainWindow(AppModel &model, UpdateManager &updates, QWidget *parent)
    : QMainWindow(parent)
    , model_(model)
    , updates_(updates)
    , welcoming_(Preferences::needsWelcome())
{
    setWindowTitle(QStringLiteral("Sorvane"));
    setMinimumSize(minimumWindowSize);
    resize(defaultWindowSize);
    addCommands();
}

void MainWindow::addCommands()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    QAction *rescan = file->addAction(QStringLiteral("Rescan"));
    rescan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(rescan, &QAction::triggered, this, [this] { model_.scan(); });

    QMenu *application = menuBar()->addMenu(QStringLiteral("Sorvane"));
    QAction *check = application->addAction(QStringLiteral("Check for Updates\u2026"));
    check->setEnabled(updates_.canCheck());
    connect(&updates_, &UpdateManager::canCheckChanged, check, &QAction::setEnabled);
    connect(check, &QAction::triggered, this, [this] {
        if (updates_.isAvailable())
            updates_.controller()->checkForUpdates();
    });
    QAction *settings = application->addAction(QStringLiteral("Settings\u2026"));
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    settings->setMenuRole(QAction::PreferencesRole);
    connect(settings, &QAction::triggered, this, [this] { model_.setRoute(Category::settings); });
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    raise();
    activateWindow();
    runLaunchAction(model_);
}
