/*
 * Shows a running clean as a ring, a position line and a bar. The model's cleanProgressChanged
 * signal leads to redraw(), which reads the current progress and updates all three. The title
 * stands apart: it changes through setPlannedSize() alone, so the owner has to call that for each
 * clean. The page keeps a reference to the model, which must outlive it.
 */
#include "ui/sheets/confirm/CleaningPage.h"

#include "app/AppModel.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/confirm/CleaningProgressTexts.h"
#include "ui/sheets/confirm/CleaningRing.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include "ui/components/SizeBar.h"

#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// A progress bar drawn like the window's other bars: a faint capsule track and a capsule fill.
class CapsuleProgressBar : public QProgressBar {
public:
    CapsuleProgressBar()
    {
        setTextVisible(false);
        setFixedHeight(6);
    }

protected:
    // Replaces the style's own drawing. An empty range gives a fraction of 0 instead of a division
    // by zero; a value of 3 in 0 to 12 gives 0.25. The conversion to double comes before the
    // subtraction, so integer limits cannot overflow.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const double span = double(maximum()) - double(minimum());
        const double fraction = span > 0 ? (double(value()) - double(minimum())) / span : 0.0;
        SizeBar::paint(painter, QRectF(rect()), fraction, {Tokens::accentStart, Tokens::accentStart}, palette());
    }
};

} // namespace

CleaningPage::CleaningPage(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , model_(model)
{
    setObjectName("confirm.page.cleaning");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 20, 0, 20);
    layout->setSpacing(18);

    ring_ = new CleaningRing;
    layout->addWidget(ring_, 0, Qt::AlignHCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    // Size 0 stands in until setPlannedSize() supplies the real one.
    title_ = new TextLabel(CleaningProgressTexts::title(0), Type::font(TextStyle::title2, Weight::bold));
    title_->setObjectName("confirm.cleaning.title");
    title_->setAlignment(Qt::AlignHCenter);
    position_ = new TextLabel(QString(), Type::font(TextStyle::body), Tones::secondary());
    position_->setObjectName("confirm.cleaning.position");
    position_->setAlignment(Qt::AlignHCenter);
    position_->setElideMode(Qt::ElideMiddle);
    texts->addWidget(title_);
    texts->addWidget(position_);
    layout->addLayout(texts);

    bar_ = new CapsuleProgressBar;
    bar_->setObjectName("confirm.cleaning.bar");
    layout->addWidget(bar_);

    // A word joiner keeps "/Applications" in one piece when the line wraps.
    QString noteText = CleaningProgressTexts::note();
    noteText.replace(QStringLiteral(" /Applications"), QStringLiteral(" /\u2060Applications"));
    auto *note = new TextLabel(noteText, Type::font(TextStyle::caption), Tones::secondary());
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignHCenter);
    layout->addWidget(note);

    connect(&model_, &AppModel::cleanProgressChanged, this, &CleaningPage::redraw);
    // Fills the position line, ring and bar from the model's present state, so the page does not
    // wait for the first signal.
    redraw();
}

void CleaningPage::setPlannedSize(std::int64_t plannedSize)
{
    title_->setFullText(CleaningProgressTexts::title(plannedSize));
}

// Reads the progress afresh at each signal rather than adding up steps, so a repeated call does no
// harm.
void CleaningPage::redraw()
{
    const CleanProgress &progress = model_.cleanProgress();
    ring_->setFraction(CleaningProgressTexts::ringFraction(progress));
    position_->setFullText(CleaningProgressTexts::positionLine(progress));
    // The range goes first because QProgressBar ignores a value outside its range: with an old
    // maximum of 4, setting 7 before the new maximum of 9 would be lost.
    bar_->setRange(0, CleaningProgressTexts::barMaximum(progress));
    bar_->setValue(CleaningProgressTexts::barValue(progress));
}
