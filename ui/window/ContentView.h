#pragma once

#include "core/model/Category.h"
#include "ui/logic/window/RouteFocus.h"

#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>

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
//
// A page shown in place of the one that held the focus takes the focus (RouteFocus), and so does
// the page under a sheet that closes when the focus cannot go back where it was (its control
// went, or was hidden or disabled), and so does a page whose control was deleted with the focus:
// a category page's list with its first item current, the Space Map's list, else the page's
// first stop that removes nothing (Smart Clean and "Free it now" take the focus only by Tab or a
// click, RemovingControl); a category with nothing left to clean and no control gives it to the
// sidebar. Ringed when the keyboard made the change.
class ContentView : public QWidget {
    Q_OBJECT
public:
    ContentView(AppModel &model, UpdateManager &updates, SheetHost &sheets, QWidget *parent = nullptr);
    ~ContentView() override;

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
    // What holds `focus` (a widget of this window, or null) as far as a change of page goes.
    RouteFocus::Holder holderOf(const QWidget *focus) const;
    QWidget *buildPage(Category route);
    // Shows the category's page with the item current (a biggest find of the overview).
    void showItem(Category category, const std::string &itemId);
    // Gives the shown page the focus, ringed when `byKeyboard`.
    void enterPage(bool byKeyboard);
    void sheetsPresenting(bool presenting);
    void focusChanged(QWidget *old, QWidget *now);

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
    // The page changed under a sheet that had the focus: the page takes it when the sheet closes,
    // ringed when the keyboard made the change.
    std::optional<bool> enterWhenSheetCloses_;
};
