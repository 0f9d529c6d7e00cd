#pragma once

#include <QWidget>

class UpdateManager;
class QHBoxLayout;
class QStackedLayout;
class SymbolLabel;
class GradientButton;
class PlainButton;

// The About tab's small update panel: the version found with "Update Now", "Checking for
// updates…" while a silent check runs, or "You're up to date" with "Check Again". A found
// version wins over a running check. Redrawn whenever the update manager's state changes.
class UpdateStatusPanel : public QWidget {
    Q_OBJECT
public:
    explicit UpdateStatusPanel(UpdateManager &updates, QWidget *parent = nullptr);

signals:
    // "Update Now": the user's own check, whose outcome the window shows.
    void updateNowRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    UpdateManager &updates_;
    QHBoxLayout *outer_;
    QStackedLayout *pages_;
    SymbolLabel *found_;
    GradientButton *updateNow_;
    PlainButton *checkAgain_;
};
