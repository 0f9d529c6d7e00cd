#include "ui/sheets/confirm/DonePage.h"

#include "app/AppModel.h"
#include "ui/components/GradientButton.h"
#include "ui/components/ResultCard.h"
#include "ui/components/SecondaryButton.h"
#include "ui/components/SymbolView.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/confirm/DoneTexts.h"
#include "ui/sheets/confirm/CleanedListCard.h"
#include "ui/style/Motion.h"
#include "ui/style/TypeScale.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QVariantAnimation>

DonePage::DonePage(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , model_(model)
    , bounce_(new QVariantAnimation(this))
{
    setObjectName("confirm.page.done");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    contentSlot_ = new QVBoxLayout;
    contentSlot_->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(contentSlot_);

    // The way out is there even without a stored result.
    footer_ = new QWidget;
    auto *buttons = new QHBoxLayout(footer_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(Tokens::defaultSpacing);
    viewOverview_ = new SecondaryButton(QStringLiteral("View Overview"), {}, SecondaryButton::Size::large);
    viewOverview_->setObjectName("done.viewOverview");
    done_ = new GradientButton(QStringLiteral("Done"));
    done_->setSymbol("checkmark");
    done_->setObjectName("done.done");
    done_->setAutoDefault(false);
    buttons->addWidget(viewOverview_, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    buttons->addWidget(done_, 0, Qt::AlignVCenter);
    connect(viewOverview_, &SecondaryButton::clicked, this, &DonePage::viewOverviewRequested);
    connect(done_, &GradientButton::clicked, this, &DonePage::doneRequested);

    bounce_->setStartValue(1.0);
    bounce_->setKeyValueAt(0.35, 1.22);
    bounce_->setKeyValueAt(0.7, 0.94);
    bounce_->setEndValue(1.0);
    bounce_->setEasingCurve(QEasingCurve::OutQuad);
    connect(bounce_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (status_)
            status_->setScale(value.toReal());
    });

    connect(&model_, &AppModel::lastResultChanged, this, &DonePage::rebuild);
    rebuild();
}

DonePage::~DonePage()
{
    delete footer_;
}

void DonePage::bounce()
{
    bounce_->stop();
    Motion::start(bounce_, 600);
}

void DonePage::rebuild()
{
    if (content_) {
        contentSlot_->removeWidget(content_);
        content_->hide();
        content_->setParent(nullptr);
        content_->deleteLater();
        content_ = nullptr;
        status_ = nullptr;
    }
    const std::optional<CleanResult> &result = model_.lastResult();
    if (!result)
        return;

    content_ = new QWidget;
    auto *layout = new QVBoxLayout(content_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    auto *header = new QHBoxLayout;
    header->setSpacing(14);
    const bool succeeded = DoneTexts::succeeded(*result);
    status_ = new SymbolView(succeeded ? "checkmark.circle.fill" : "exclamationmark.circle.fill", 44,
                             succeeded ? Tones::fixed(Tokens::success) : Tones::orange());
    status_->setObjectName(succeeded ? "done.status.ok" : "done.status.failed");
    header->addWidget(status_, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *headline = new TextLabel(DoneTexts::headline(*result), Type::font(TextStyle::title, Weight::bold));
    headline->setObjectName("done.headline");
    auto *freeSpace = new TextLabel(DoneTexts::freeSpaceLine(*result), Type::font(TextStyle::body), Tones::secondary());
    freeSpace->setObjectName("done.freeSpace");
    freeSpace->setWordWrap(true);
    texts->addWidget(headline);
    texts->addWidget(freeSpace);
    header->addLayout(texts, 1);
    layout->addLayout(header);

    layout->addWidget(new CleanedListCard(*result));

    if (DoneTexts::showsResultCard(*result)) {
        // The card hides itself when it has nothing to say; the page decides whether it is due.
        auto *slot = new QWidget;
        auto *slotLayout = new QVBoxLayout(slot);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        slotLayout->addWidget(new ResultCard(model_, false, slot));
        layout->addWidget(slot);
    }
    contentSlot_->addWidget(content_);
}
