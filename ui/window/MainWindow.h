#pragma once

#include <QMainWindow>

class AppModel;
class UpdateManager;

// One window onto the shared model and update manager. Every window of the process shows
// the same model, so the same page.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(AppModel &model, UpdateManager &updates, QWidget *parent = nullptr);

    // Whether the welcome sheet is to be shown, read when the window's content was built.
    bool welcoming() const { return welcoming_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addCommands();

    AppModel &model_;
    UpdateManager &updates_;
    bool welcoming_ = false;
};
