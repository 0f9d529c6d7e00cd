#include "ui/window/MainWindow.h"

#include "app/AppModel.h"
#include "app/LaunchAction.h"
#include "app/update/UpdateManager.h"
#include "core/model/Preferences.h"
#include "ui/components/RemovingControl.h"
#include "ui/components/TabStop.h"
#include "ui/logic/window/Route.h"
#include "ui/logic/window/WindowRound.h"
#include "ui/services/FileIconLookup.h"
#include "ui/services/SystemDesktopServices.h"
#include "ui/sheet/HeldKeys.h"
#include "ui/sheet/ReturnPress.h"
#include "ui/sheet/SheetHost.h"
#include "ui/sheets/FolderAccessExplanation.h"
#include "ui/sheets/InteractiveUpdateCheck.h"
#include "ui/sheets/WelcomeSheet.h"
#include "ui/style/FocusOrigin.h"
#include "ui/style/PaintThreads.h"
#include "ui/window/CleanBar.h"
#include "ui/window/ContentView.h"
#include "ui/window/Sidebar.h"
#include "ui/window/WindowToolbar.h"

#include <QAction>
#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <optional>
#include <vector>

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
    // Result lists show file icons by type; the types are read while the window is built.
    FileIconLookup::loadTypesInBackground();
    // The paint engine's helper threads are made with the window, not in a frame during a scan.
    keepPaintThreads();
    // What the window's keys go by: where each focus came from, and which presses are new.
    FocusOrigin::watch();
    HeldKeys::watch();
    // The desktop services sit below the sheets, so the window hands them the way to explain a
    // folder permission: a sheet over whichever window the asking button is in.
    SystemDesktopServices::setAccessExplainer(&FolderAccessExplanation::show);
    setMinimumSize(minimumWindowSize);
    resize(defaultWindowSize);
    addCommands();
    addToolbar();

    sheets_ = new SheetHost(this);
    content_ = new ContentView(model_, updates_, *sheets_, this);
    setCentralWidget(content_);
    placeSheetHost();
    // Tab follows WindowRound (focusNextPrevChild). The focus chain still decides where the
    // window's first focus goes when it is shown: the first stop after the window, which is the
    // sidebar once Rescan, made before it, follows it. Never Clean or Rescan.
    QWidget::setTabOrder(content_->sidebar(), toolbar_->widgetForAction(rescan_));

    connect(&model_, &AppModel::routeChanged, this, &MainWindow::refreshTitle);
    refreshTitle();

    if (welcoming_) {
        auto *welcome = new WelcomeSheet(model_);
        connect(welcome, &Sheet::dismissRequested, this, [this] { welcoming_ = false; });
        sheets_->present(welcome);
    }
}

void MainWindow::addToolbar()
{
    toolbar_ = new WindowToolbar(this);
    addToolBar(toolbar_);
    setContextMenuPolicy(Qt::NoContextMenu);
    rescan_ = toolbar_->rescan();
    connect(rescan_, &QAction::triggered, this, [this] { model_.scan(); });
    connect(&model_, &AppModel::scanningChanged, this, &MainWindow::refreshRescan);
    connect(&model_, &AppModel::isCleaningChanged, this, &MainWindow::refreshRescan);
    refreshRescan();
}

void MainWindow::addCommands()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    QAction *newWindow = file->addAction(QStringLiteral("New Window"));
    newWindow->setShortcut(QKeySequence::New);
    connect(newWindow, &QAction::triggered, this, [this] { openNewWindow(); });
    // The menu command works also while a scan or a clean runs; a scan already running
    // ignores it.
    QAction *rescan = file->addAction(QStringLiteral("Rescan"));
    rescan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(rescan, &QAction::triggered, this, [this] { model_.scan(); });
    file->addSeparator();
    QAction *quit = file->addAction(QStringLiteral("Quit"));
    quit->setShortcut(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, qApp, [] {
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });

    QMenu *application = menuBar()->addMenu(QStringLiteral("Sorvane"));
    QAction *check = application->addAction(QStringLiteral("Check for Updates\u2026"));
    check->setEnabled(updates_.canCheck());
    connect(&updates_, &UpdateManager::canCheckChanged, check, &QAction::setEnabled);
    // The user's check always ends in a sheet that says how it went.
    connect(check, &QAction::triggered, this, [this] { InteractiveUpdateCheck::start(updates_, *sheets_); });
    QAction *settings = application->addAction(QStringLiteral("Settings\u2026"));
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    settings->setMenuRole(QAction::PreferencesRole);
    connect(settings, &QAction::triggered, this, [this] { model_.setRoute(Category::settings); });
}

MainWindow *MainWindow::openNewWindow()
{
    auto *window = new MainWindow(model_, updates_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void MainWindow::refreshRescan()
{
    rescan_->setEnabled(rescanEnabled(!model_.scanning().empty(), model_.isCleaning()));
}

void MainWindow::refreshTitle()
{
    const QString title = Route::windowTitle(model_.route());
    setWindowTitle(title);
    toolbar_->setTitle(title);
}

void MainWindow::placeSheetHost()
{
    // The sheet layer covers everything under the menu bar, the toolbar included, so nothing
    // of the window beneath takes a click while a sheet is up. The menu commands stay.
    const QWidget *menu = menuWidget();
    const int top = menu && menu->isVisibleTo(this) ? menu->geometry().bottom() + 1 : 0;
    sheets_->setGeometry(0, top, width(), std::max(0, height() - top));
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeSheetHost();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Return reaches the window when nothing with the focus took it: a focused button, chip or
    // row is pressed as Space would press it; elsewhere the Clean button is the window's
    // default, unless a text field is the one that let it through.
    if (ReturnPress::isReturn(event) &&
        ReturnPress::press(QApplication::focusWidget(), content_->defaultButton(), ReturnKey::Place::window)) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // A sheet keeps the focus inside itself (SheetHost); the window being built has no round yet.
    if (!content_ || sheets_->isPresenting())
        return QMainWindow::focusNextPrevChild(next);
    const auto partOf = [this](const QWidget *widget) -> std::optional<WindowRound::Part> {
        const auto within = [widget](const QWidget *part) { return part == widget || part->isAncestorOf(widget); };
        if (within(content_->sidebar()))
            return WindowRound::Part::sidebar;
        if (within(toolbar_))
            return WindowRound::Part::toolbar;
        if (within(content_->cleanBar()))
            return WindowRound::Part::cleanBar;
        if (content_->page() && within(content_->page()))
            return WindowRound::Part::page;
        return std::nullopt;
    };
    QWidget *focus = window()->focusWidget();
    std::vector<QWidget *> widgets;
    std::vector<WindowRound::Place> places;
    int from = -1;
    for (QWidget *widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        const std::optional<WindowRound::Part> part = partOf(widget);
        if (!part)
            continue;
        if (widget == focus)
            from = static_cast<int>(widgets.size());
        widgets.push_back(widget);
        places.push_back({*part, TabStop::accepts(widget, window()), RemovingControl::isMarked(widget)});
    }
    // Qt also asks for the next stop when the focus widget is being hidden or disabled.
    const bool leaving = focus && (!focus->isVisible() || !focus->isEnabled());
    const int to = WindowRound::next(places, from, next, leaving);
    if (to < 0)
        return false;
    widgets[static_cast<std::size_t>(to)]->setFocus(leaving ? Qt::OtherFocusReason
                                                    : next  ? Qt::TabFocusReason
                                                            : Qt::BacktabFocusReason);
    return true;
}

MainWindow::~MainWindow()
{
    model_.setWindowShown(this, false);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The model's background work leaves the window's thread a core while the window is up.
    model_.setWindowShown(this, true);
    placeSheetHost();
    if (event->spontaneous())
        return;
    raise();
    activateWindow();
    runLaunchAction(model_);
}

void MainWindow::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    model_.setWindowShown(this, false);
}
