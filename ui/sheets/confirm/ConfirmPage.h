#pragma once

#include "core/model/Category.h"
#include "platform/RunningApplications.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class AppModel;
class GradientButton;
class SecondaryButton;
class TextLabel;
class ToggleSwitch;
class QVBoxLayout;

// The first page of the confirmation sheet: what will happen to each selected item, grouped
// by the way it is removed, with the skip-Trash switch and the buttons. Redraws from the model
// whenever the selection, the items or the volume figures change.
class ConfirmPage : public QWidget {
    Q_OBJECT
public:
    using RunningList = std::function<std::vector<RunningApplication>()>;

    ConfirmPage(AppModel &model, bool skipTrash, QWidget *parent = nullptr);
    ~ConfirmPage() override;

    // The button row, kept out of the page so the sheet can pin it below content that scrolls.
    // It goes with the page.
    QWidget *footer() const { return footer_; }

    bool skipTrash() const { return skipTrash_; }
    // Where the running applications come from (the system by default).
    void setRunningApplications(RunningList list);

    SecondaryButton *cancelButton() const { return cancel_; }
    GradientButton *cleanNowButton() const { return cleanNow_; }
    ToggleSwitch *skipTrashSwitch() const { return switch_; }

signals:
    void skipTrashChanged(bool skipTrash);
    void cancelRequested();
    void cleanRequested();
    void categoryRequested(Category category);

private:
    void scheduleRebuild();
    void rebuild();

    AppModel &model_;
    bool skipTrash_;
    RunningList running_;
    bool rebuildPending_ = false;

    TextLabel *title_;
    TextLabel *subtitle_;
    QVBoxLayout *bodySlot_;
    QWidget *body_ = nullptr;
    QWidget *switchRow_;
    QPointer<QWidget> footer_;
    ToggleSwitch *switch_;
    SecondaryButton *cancel_;
    GradientButton *cleanNow_;
};
