/*
 * Shows what the selection will remove and passes on the user's decision. The constructor builds
 * the lasting parts (header, switch, buttons) and rebuild() sets their state and replaces the body
 * of breakdown, cards and warning. Model signals reach rebuild() through scheduleRebuild(), which
 * merges them; the switch and setRunningApplications() call it directly. The page cleans nothing
 * itself: cancelling, cleaning, opening a category and changing the switch leave as signals.
 */
#include "ui/sheets/confirm/ConfirmPage.h"

#include "app/AppModel.h"
#include "ui/components/GradientButton.h"
#include "ui/components/GradientIcon.h"
#include "ui/components/RemovingControl.h"
#include "ui/components/SecondaryButton.h"
#include "ui/components/SymbolLabel.h"
#include "ui/components/TextLabel.h"
#include "ui/components/ToggleSwitch.h"
#include "ui/logic/confirm/ActionGroups.h"
#include "ui/logic/confirm/ConfirmTexts.h"
#include "ui/sheets/confirm/ActionGroupCard.h"
#include "ui/sheets/confirm/CategoryBreakdown.h"
#include "ui/style/TypeScale.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Converts the colour pair that the text logic returns into the gradient type the button takes.
Tokens::Gradient gradientOf(std::pair<RgbColor, RgbColor> colors)
{
    return {Tokens::color(colors.first), Tokens::color(colors.second)};
}

} // namespace

// The footer is created without a parent and is not in this page's layout, so the page deletes it
// itself.
ConfirmPage::~ConfirmPage()
{
    delete footer_;
}

ConfirmPage::ConfirmPage(AppModel &model, bool skipTrash, QWidget *parent)
    : QWidget(parent)
    , model_(model)
    , skipTrash_(skipTrash)
    , running_([] { return RunningApplications::list(); })
{
    setObjectName("confirm.page.confirm");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    // Header.
    auto *header = new QHBoxLayout;
    header->setSpacing(14);
    header->addWidget(new GradientIcon("sparkles", Tokens::accent, 44), 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    // Equal stretches above and below keep the two lines centred beside the taller icon.
    texts->setSpacing(2);
    texts->addStretch(1);
    title_ = new TextLabel(QString(), Type::font(TextStyle::title2, Weight::bold));
    title_->setObjectName("confirm.title");
    subtitle_ = new TextLabel(QString(), Type::font(TextStyle::body), Tones::secondary());
    subtitle_->setObjectName("confirm.subtitle");
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    texts->addStretch(1);
    header->addLayout(texts, 1);
    layout->addLayout(header);

    // Breakdown, cards and warning: rebuilt as a whole.
    bodySlot_ = new QVBoxLayout;
    bodySlot_->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bodySlot_);

    // The skip-Trash switch.
    switchRow_ = new QWidget;
    auto *switchLayout = new QHBoxLayout(switchRow_);
    switchLayout->setContentsMargins(0, 0, 0, 0);
    switchLayout->setSpacing(12);
    auto *switchTexts = new QVBoxLayout;
    switchTexts->setSpacing(2);
    switchTexts->addWidget(new TextLabel(QStringLiteral("Skip the Trash and delete personal files right away"),
                                         Type::font(TextStyle::body)));
    auto *switchNote =
        new TextLabel(QStringLiteral("Frees all the space immediately. Deleted files cannot be restored."),
                      Type::font(TextStyle::caption), Tones::secondary());
    switchNote->setWordWrap(true);
    switchTexts->addWidget(switchNote);
    switchLayout->addLayout(switchTexts, 1);
    switch_ = new ToggleSwitch;
    switch_->setObjectName("confirm.skipTrash");
    switch_->setAccessibleName(QStringLiteral("Skip the Trash and delete personal files right away"));
    // Set before the connection below, so the starting value is not announced as a change.
    switch_->setChecked(skipTrash_);
    switchLayout->addWidget(switch_, 0, Qt::AlignVCenter);
    layout->addWidget(switchRow_);
    connect(switch_, &QAbstractButton::toggled, this, [this](bool on) {
        // Skips a toggle that brings no new value. Otherwise the field is stored first, because
        // rebuild() reads skipTrash_ and not the switch.
        if (on == skipTrash_)
            return;
        skipTrash_ = on;
        emit skipTrashChanged(on);
        rebuild();
    });

    // Buttons.
    footer_ = new QWidget;
    auto *buttons = new QHBoxLayout(footer_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(Tokens::defaultSpacing);
    buttons->addStretch(1);
    cancel_ = new SecondaryButton(QStringLiteral("Cancel"), {}, SecondaryButton::Size::large);
    cancel_->setObjectName("confirm.cancel");
    cleanNow_ = new GradientButton(QStringLiteral("Clean now"));
    cleanNow_->setObjectName("confirm.cleanNow");
    RemovingControl::mark(cleanNow_);
    cleanNow_->setSymbol("sparkles");
    cleanNow_->setAutoDefault(false);
    buttons->addWidget(cancel_, 0, Qt::AlignVCenter);
    buttons->addWidget(cleanNow_, 0, Qt::AlignVCenter);
    connect(cancel_, &SecondaryButton::clicked, this, &ConfirmPage::cancelRequested);
    // Checks the button's state once more, so the conditions that rebuild() sets also hold for the
    // signal.
    connect(cleanNow_, &GradientButton::clicked, this, [this] {
        if (cleanNow_->isEnabled())
            emit cleanRequested();
    });

    // The four signals must share one signature, or the braced list has no common type. Each can
    // change something rebuild() shows: the items, the free space or whether cleaning is allowed.
    for (auto signal :
         {&AppModel::selectionChanged, &AppModel::itemsChanged, &AppModel::diskChanged, &AppModel::isCleaningChanged})
        connect(&model_, signal, this, &ConfirmPage::scheduleRebuild);
    // Comes last because it uses the labels, the body slot, the switch row and the button made
    // above.
    rebuild();
}

// Replaces the source and rebuilds at once, so the warning matches it on return. An empty function
// is allowed and counts as no running applications.
void ConfirmPage::setRunningApplications(RunningList list)
{
    running_ = std::move(list);
    rebuild();
}

void ConfirmPage::scheduleRebuild()
{
    // Model signals come in bursts; one redraw per turn of the event loop is enough.
    if (rebuildPending_)
        return;
    rebuildPending_ = true;
    // The page is the timer's context, so nothing runs if it is destroyed first. The flag is
    // cleared before the rebuild: a signal that arrives during it then schedules another pass
    // instead of being lost.
    QTimer::singleShot(0, this, [this] {
        rebuildPending_ = false;
        rebuild();
    });
}

// Works from one copy of the selection, so title, breakdown, cards, warning and button agree with
// each other. The body is built anew each time rather than compared with the old one, so pointers
// to its widgets do not last beyond a rebuild.
void ConfirmPage::rebuild()
{
    const std::vector<CleanupItem> selected = model_.selectedItems();
    title_->setFullText(ConfirmTexts::title(selected));
    subtitle_->setFullText(ConfirmTexts::subtitle(selected, model_.disk().available));

    // The first pass has no body yet. Later the old one is hidden and detached at once, so it
    // neither shows nor takes up space, but its deletion waits for the event loop: a chip inside
    // it may still be handling the click that led here.
    if (body_) {
        bodySlot_->removeWidget(body_);
        body_->hide();
        body_->setParent(nullptr);
        body_->deleteLater();
    }
    body_ = new QWidget;
    auto *body = new QVBoxLayout(body_);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(16);

    auto *breakdown = new CategoryBreakdown(selected);
    connect(breakdown, &CategoryBreakdown::open, this, &ConfirmPage::categoryRequested);
    body->addWidget(breakdown);

    // The switch affects the grouping, which is why toggling it needs a full rebuild and not just
    // a new button colour. Without groups the cards' layout is left out, so no extra spacing
    // appears.
    const std::vector<ActionGroup> groups = ActionGroups::group(selected, skipTrash_);
    if (!groups.empty()) {
        auto *cards = new QVBoxLayout;
        cards->setSpacing(10);
        for (const ActionGroup &group : groups)
            cards->addWidget(new ActionGroupCard(group));
        body->addLayout(cards);
    }

    // The running applications are looked up again on each rebuild. One that starts or quits in
    // between changes the warning at the next rebuild, not by itself.
    const std::vector<std::string> blockers =
        Cleaner::runningBlockers(selected, running_ ? running_() : std::vector<RunningApplication>{});
    if (const auto warning = ConfirmTexts::blockerWarning(blockers)) {
        auto *label = new SymbolLabel("xmark.app.fill", *warning, Type::font(TextStyle::body), Tones::orange());
        label->setObjectName("confirm.blockers");
        body->addWidget(label);
    }
    bodySlot_->addWidget(body_);

    // Hidden, the switch keeps its value, and the clean still gets it.
    switchRow_->setVisible(ConfirmTexts::offersSkipTrash(selected));

    cleanNow_->setColors(gradientOf(ConfirmTexts::cleanNowColors(skipTrash_)));
    // Nothing to clean, or a clean started elsewhere still running: this page's clean would
    // end showing a result that is not its own.
    const bool canClean = ConfirmTexts::canClean(selected) && !model_.isCleaning();
    cleanNow_->setEnabled(canClean);
    // The button is faded here by hand to match its state: 0.45 when cleaning is not possible,
    // full opacity otherwise.
    cleanNow_->setDrawOpacity(canClean ? 1.0 : 0.45);
}
