#include "ui/sheets/UpdateCheckSheet.h"

#include "ui/components/GradientButton.h"
#include "ui/components/SecondaryButton.h"
#include "ui/components/SymbolView.h"
#include "ui/components/TextLabel.h"
#include "ui/services/DesktopServices.h"
#include "ui/style/Tokens.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int symbolSize = 40;

SymbolView *outcomeSymbol(UpdateCheckOutcome::Kind kind, QWidget *parent)
{
    switch (kind) {
    case UpdateCheckOutcome::Kind::found:
        return new SymbolView("arrow.down.circle.fill", symbolSize, Tones::fixed(Tokens::accentStart), parent);
    case UpdateCheckOutcome::Kind::upToDate:
        return new SymbolView("checkmark.circle.fill", symbolSize, Tones::green(), parent);
    case UpdateCheckOutcome::Kind::failed:
        break;
    }
    return new SymbolView("exclamationmark.triangle.fill", symbolSize, Tones::orange(), parent);
}
} // namespace

UpdateCheckSheet::UpdateCheckSheet(const UpdateCheckOutcome &outcome, QWidget *parent)
    : Sheet(parent)
{
    setObjectName(QStringLiteral("updateCheck"));
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(28, 26, 28, 18);
    stack->setSpacing(8);
    stack->addWidget(outcomeSymbol(outcome.kind, this), 0, Qt::AlignHCenter);
    stack->addSpacing(4);

    auto *title = new TextLabel(outcome.title, Type::font(TextStyle::title3, Weight::semibold), Tones::primary(), this);
    title->setObjectName(QStringLiteral("updateCheck.title"));
    title->setAlignment(Qt::AlignHCenter);
    title->setWordWrap(true);
    stack->addWidget(title);
    auto *message = new TextLabel(outcome.message, Type::font(TextStyle::callout), Tones::secondary(), this);
    message->setObjectName(QStringLiteral("updateCheck.message"));
    message->setAlignment(Qt::AlignHCenter);
    message->setWordWrap(true);
    stack->addWidget(message);
    stack->addSpacing(8);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    if (outcome.kind == UpdateCheckOutcome::Kind::found && !outcome.page.isEmpty()) {
        auto *later = new SecondaryButton(QStringLiteral("Later"), {}, SecondaryButton::Size::large, this);
        later->setObjectName(QStringLiteral("updateCheck.later"));
        connect(later, &SecondaryButton::clicked, this, &Sheet::dismissRequested);
        buttons->addWidget(later, 0, Qt::AlignVCenter);
        default_ = new GradientButton(QStringLiteral("Open Download Page"), this);
        default_->setObjectName(QStringLiteral("updateCheck.openPage"));
        const QUrl page = outcome.page;
        connect(default_, &GradientButton::clicked, this, [this, page] {
            DesktopServices::current().openUrl(page);
            emit dismissRequested();
        });
    } else {
        default_ = new GradientButton(QStringLiteral("OK"), this);
        default_->setObjectName(QStringLiteral("updateCheck.ok"));
        connect(default_, &GradientButton::clicked, this, &Sheet::dismissRequested);
    }
    buttons->addWidget(default_, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    stack->addLayout(buttons);
}

QAbstractButton *UpdateCheckSheet::defaultButton() const
{
    return default_;
}
