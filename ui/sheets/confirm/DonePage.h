#pragma once

#include <QPointer>
#include <QWidget>

class AppModel;
class GradientButton;
class SecondaryButton;
class QVariantAnimation;
class QVBoxLayout;
class SymbolView;

// The last page of the confirmation sheet: the stored result as measured on disk, what was
// cleaned, the result card when something is left to do or failed, and the way out. Redraws
// whenever the model rewrites its result.
class DonePage : public QWidget {
    Q_OBJECT
public:
    DonePage(AppModel &model, QWidget *parent = nullptr);
    ~DonePage() override;

    // The button row, kept out of the page so the sheet can pin it below content that scrolls.
    // It goes with the page.
    QWidget *footer() const { return footer_; }

    // Plays the status symbol's one-time bounce.
    void bounce();

    SecondaryButton *viewOverviewButton() const { return viewOverview_; }
    GradientButton *doneButton() const { return done_; }

signals:
    void viewOverviewRequested();
    void doneRequested();

private:
    void rebuild();

    AppModel &model_;
    QVBoxLayout *contentSlot_;
    QWidget *content_ = nullptr;
    SymbolView *status_ = nullptr;
    QVariantAnimation *bounce_;
    QPointer<QWidget> footer_;
    SecondaryButton *viewOverview_;
    GradientButton *done_;
};
