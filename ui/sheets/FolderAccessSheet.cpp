#include "ui/sheets/FolderAccessSheet.h"

#include "core/model/Access.h"
#include "ui/components/GradientButton.h"
#include "ui/components/SymbolView.h"
#include "ui/components/TextLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int symbolSize = 40;
}

FolderAccessSheet::FolderAccessSheet(FolderAccess::Permission permission, Access::Topic topic, QWidget *parent)
    : Sheet(parent)
{
    setObjectName(QStringLiteral("folderAccess"));
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(28, 26, 28, 18);
    stack->setSpacing(8);
    stack->addWidget(new SymbolView("lock.circle.fill", symbolSize, Tones::orange(), this), 0, Qt::AlignHCenter);
    stack->addSpacing(4);

    auto *title = new TextLabel(QStringLiteral("Folder access"), Type::font(TextStyle::title3, Weight::semibold),
                                Tones::primary(), this);
    title->setObjectName(QStringLiteral("folderAccess.title"));
    title->setAlignment(Qt::AlignHCenter);
    stack->addWidget(title);
    auto *message = new TextLabel(QString::fromStdString(Access::permissionExplanation(permission, topic)),
                                  Type::font(TextStyle::callout), Tones::secondary(), this);
    message->setObjectName(QStringLiteral("folderAccess.message"));
    message->setAlignment(Qt::AlignHCenter);
    message->setWordWrap(true);
    stack->addWidget(message);
    stack->addSpacing(8);

    ok_ = new GradientButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("folderAccess.ok"));
    connect(ok_, &GradientButton::clicked, this, &Sheet::dismissRequested);
    stack->addWidget(ok_, 0, Qt::AlignHCenter);
}

QAbstractButton *FolderAccessSheet::defaultButton() const
{
    return ok_;
}
