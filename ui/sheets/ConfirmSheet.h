#pragma once

#include "core/model/Category.h"
#include "ui/sheet/Sheet.h"
#include "ui/sheets/confirm/ConfirmPage.h"

#include <QPointer>
#include <cstdint>

class AppModel;
class CleaningPage;
class DonePage;
class QScrollArea;
class QVBoxLayout;

// The sheet every clean runs through: the confirm page, then the cleaning page while the
// model cleans in the background, then the done page with the measured result. Built afresh
// at every presentation; the skip-Trash choice starts from "skipTrashByDefault" and is never
// written back. It cannot be closed while cleaning.
class ConfirmSheet : public Sheet {
    Q_OBJECT
public:
    enum class Phase { confirm, cleaning, done };

    ConfirmSheet(AppModel &model, QWidget *parent = nullptr);

    Phase phase() const { return phase_; }
    bool skipTrash() const;
    std::int64_t plannedSize() const { return plannedSize_; }

    // Where the confirm page learns which applications run (the system by default).
    void setRunningApplications(ConfirmPage::RunningList list);

    // The page of the current phase (the others are gone).
    ConfirmPage *confirmPage() const { return confirm_; }
    CleaningPage *cleaningPage() const { return cleaning_; }
    DonePage *donePage() const { return done_; }

    int sheetWidth() const override;
    bool isDismissable() const override;
    QAbstractButton *defaultButton() const override;

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void startClean();
    void cleaningChanged();
    void enterDone();
    void showPage(QWidget *page, QWidget *footer);
    void fadeFrom(const QPixmap &snapshot);
    // The height the footer wants at a width of `width`; none while it is hidden.
    int footerHeight(int width) const;
    void fitScrollBarToContent();

    AppModel &model_;
    Phase phase_ = Phase::confirm;
    bool skipTrash_;
    std::int64_t plannedSize_ = 0;
    bool awaitingClean_ = false;

    QScrollArea *scroll_;
    QWidget *column_;
    QVBoxLayout *pages_;
    QWidget *footerArea_;
    ConfirmPage *confirm_;
    CleaningPage *cleaning_ = nullptr;
    DonePage *done_ = nullptr;
    QWidget *shown_ = nullptr;
    QPointer<QWidget> shownFooter_;
};
