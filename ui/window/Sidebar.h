#pragma once

#include "core/model/Category.h"

#include <QWidget>
#include <map>

class AppModel;
class UpdateManager;
class SidebarRow;
class SettingsRow;
class DiskStripView;

// The window's navigation column: the brand header, the screens in three sections with each
// scan category's total or spinner, and pinned at the foot the free-space strip and the
// Settings row. Choosing a row sets the model's route; the highlight follows the route from
// wherever it changes. Up and Down move through the rows while the sidebar has the focus.
class Sidebar : public QWidget {
    Q_OBJECT
public:
    Sidebar(AppModel &model, UpdateManager &updates, QWidget *parent = nullptr);

    SidebarRow *row(Category category) const;
    SettingsRow *settingsRow() const { return settingsRow_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void choose(Category category);
    void refreshTrailing();
    void refreshHighlight();

    AppModel &model_;
    std::map<Category, SidebarRow *> rows_;
    SettingsRow *settingsRow_ = nullptr;
    DiskStripView *disk_ = nullptr;
};
