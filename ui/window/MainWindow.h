#pragma once

#include "ui/sheet/SheetWindow.h"

#include <QMainWindow>

class AppModel;
class UpdateManager;
class ContentView;
class SheetHost;
class WindowToolbar;
class QAction;

// One window onto the shared model and update manager. Every window of the process shows
// the same model, so the same page; each has its own sheets. Its title is the shown page's.
class MainWindow : public QMainWindow, public SheetWindow {
    Q_OBJECT
public:
    MainWindow(AppModel &model, UpdateManager &updates, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Whether the welcome sheet is up: due when the window's content was built, over once
    // "Start Scan" closed it.
    bool welcoming() const { return welcoming_; }

    ContentView *content() const { return content_; }
    SheetHost *sheetHost() const override { return sheets_; }
    QAction *rescanAction() const { return rescan_; }

    // Opens another window onto the same model and update manager.
    MainWindow *openNewWindow();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Tab goes round the window as it reads (WindowRound), whatever order the widgets were made in.
    bool focusNextPrevChild(bool next) override;

private:
    void addToolbar();
    void addCommands();
    void refreshRescan();
    void refreshTitle();
    void placeSheetHost();

    AppModel &model_;
    UpdateManager &updates_;
    bool welcoming_ = false;
    ContentView *content_ = nullptr;
    SheetHost *sheets_ = nullptr;
    WindowToolbar *toolbar_ = nullptr;
    QAction *rescan_ = nullptr;
};
