#pragma once

#include "core/model/Category.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class AppModel;
class UpdateManager;
class SheetHost;
class Sidebar;
class CleanBar;
class QAbstractButton;
class QSplitter;
class QVBoxLayout;

// The content of one window: the sidebar beside the detail column, whose page follows the
// model's route, with the clean bar under the overview and the category pages. It presents
// the confirmation sheet on the window's sheet host, a fresh one each time.
class ContentView : public QWidget {
    Q_OBJECT
public:
    ContentView(AppModel &model, UpdateManager &updates, SheetHost &sheets, QWidget *parent = nullptr);

    Sidebar *sidebar() const { return sidebar_; }
    CleanBar *cleanBar() const { return cleanBar_; }
    // The page the detail column shows now.
    QWidget *page() const { return page_; }

    // The clean bar's Clean action: a new confirmation sheet.
    void presentConfirmation();
    // The overview's Smart Clean: select the Smart Clean items, then confirm them.
    void smartClean();
    // The button Return presses where the focus is on no button: Clean while the clean bar
    // shows and no sheet is up; null otherwise.
    QAbstractButton *defaultButton() const;

private:
    void showRoute();
    QWidget *buildPage(Category route);

    AppModel &model_;
    UpdateManager &updates_;
    SheetHost &sheets_;
    QSplitter *split_ = nullptr;
    Sidebar *sidebar_ = nullptr;
    QWidget *detail_ = nullptr;
    QVBoxLayout *detailLayout_ = nullptr;
    CleanBar *cleanBar_ = nullptr;
    QPointer<QWidget> page_;
    std::optional<Category> shownRoute_;
};
