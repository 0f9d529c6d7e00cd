#include "ui/pages/settings/UpdateStatusPanel.h"

#include "app/update/UpdateManager.h"
#include "ui/components/GradientButton.h"
#include "ui/components/PlainButton.h"
#include "ui/components/SymbolLabel.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/settings/UpdateStatusChoice.h"
#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStackedLayout>

namespace {
constexpr qreal radius = 10;

QWidget *rowOf(std::initializer_list<QWidget *> widgets, int spacing, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *w : widgets) {
        w->setParent(row);
        layout->addWidget(w, 0, Qt::AlignVCenter);
    }
    return row;
}
} // namespace

UpdateStatusPanel::UpdateStatusPanel(UpdateManager &updates, QWidget *parent)
    : QWidget(parent)
    , updates_(updates)
    , pages_(new QStackedLayout)
{
    setObjectName(QStringLiteral("settings.about.updateStatus"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    outer_ = new QHBoxLayout(this);
    outer_->setContentsMargins(14, 8, 14, 8);
    outer_->addLayout(pages_);

    found_ = new SymbolLabel("arrow.down.circle.fill", QString(), Type::font(TextStyle::callout, Weight::semibold),
                             Tones::fixed(Tokens::brandRed));
    found_->label()->setWordWrap(false);
    updateNow_ = new GradientButton(QStringLiteral("Update Now"));
    updateNow_->setObjectName(QStringLiteral("settings.about.updateNow"));
    connect(updateNow_, &GradientButton::clicked, this, [this] {
        if (updates_.isAvailable())
            emit updateNowRequested();
    });
    pages_->addWidget(rowOf({found_, updateNow_}, 12, this));

    auto *checking = new SymbolLabel("arrow.triangle.2.circlepath", QStringLiteral("Checking for updates\u2026"),
                                     Type::font(TextStyle::callout), Tones::secondary());
    checking->label()->setWordWrap(false);
    checking->setObjectName(QStringLiteral("settings.about.checking"));
    pages_->addWidget(rowOf({checking}, 0, this));

    auto *upToDate = new SymbolLabel("checkmark.circle.fill", QStringLiteral("You're up to date"),
                                     Type::font(TextStyle::callout), Tones::green());
    upToDate->label()->setWordWrap(false);
    checkAgain_ = new PlainButton(QStringLiteral("Check Again"), {}, Tones::accent());
    checkAgain_->setFont(Type::font(TextStyle::callout));
    checkAgain_->setObjectName(QStringLiteral("settings.about.checkAgain"));
    connect(checkAgain_, &PlainButton::clicked, &updates_, &UpdateManager::probe);
    pages_->addWidget(rowOf({upToDate, checkAgain_}, 10, this));

    connect(&updates_, &UpdateManager::availableVersionChanged, this, &UpdateStatusPanel::refresh);
    connect(&updates_, &UpdateManager::isProbingChanged, this, &UpdateStatusPanel::refresh);
    connect(&updates_, &UpdateManager::canCheckChanged, this, &UpdateStatusPanel::refresh);
    refresh();
}

void UpdateStatusPanel::refresh()
{
    switch (chooseUpdateStatus(updates_.availableVersion(), updates_.isProbing())) {
    case UpdateStatusKind::found:
        found_->label()->setFullText(updateFoundText(updates_.availableVersion()));
        pages_->setCurrentIndex(0);
        break;
    case UpdateStatusKind::checking:
        pages_->setCurrentIndex(1);
        break;
    case UpdateStatusKind::upToDate:
        pages_->setCurrentIndex(2);
        break;
    }
    updateNow_->setEnabled(updates_.canCheck());
    checkAgain_->setEnabled(updates_.canCheck());
    // The panel takes the size of the content shown now, not of the largest page.
    for (int i = 0; i < pages_->count(); ++i) {
        QWidget *page = pages_->widget(i);
        page->setSizePolicy(i == pages_->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                            i == pages_->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    updateGeometry();
    adjustSize();
}

void UpdateStatusPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::withOpacity(Palette::quaternary(palette()), 0.5));
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
}
