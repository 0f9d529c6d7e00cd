#pragma once

#include "core/model/Category.h"

#include <QWidget>
#include <map>

class AppModel;
class UpdateManager;
class SidebarRow;
class SettingsRow;
class DiskStripView;
class QScrollArea;

// The window's navigation column: the brand header, the screens in three sections with each
// scan category's total or spinner, and pinned at the foot the free-space strip and the
// Settings row. Choosing a row sets the model's route; the highlight follows the route from
// wherever it changes, and the list scrolls to keep the highlighted row in view (a short window
// cannot show them all). Up and Down move through the rows while the sidebar has the focus, Home
// and End go to the first and the last (sidebarRowForKey); a sidebar driven from the keyboard
// (the focus came by Tab, or one of those keys was pressed in it) rings its highlighted row, as a
// list shows its current row. A click on a row takes the ring away.
class Sidebar : public QWidget {
    Q_OBJECT
public:
    Sidebar(AppModel &model, UpdateManager &updates, QWidget *parent = nullptr);

    SidebarRow *row(Category category) const;
    SettingsRow *settingsRow() const { return settingsRow_; }
    QScrollArea *list() const { return scroll_; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void choose(Category category);
    void refreshTrailing();
    void refreshHighlight();
    void revealHighlighted();
    void refreshFocusShown();

    AppModel &model_;
    std::map<Category, SidebarRow *> rows_;
    std::map<Category, QWidget *> sectionHeaders_; // the header above each row's section
    SettingsRow *settingsRow_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    DiskStripView *disk_ = nullptr;
    bool fromKeyboard_ = false;
};
