#include "ui/pages/settings/AccessRow.h"

#include "ui/components/FileIcon.h"
#include "ui/components/SecondaryButton.h"
#include "ui/components/SymbolView.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/settings/AccessTexts.h"
#include "ui/services/AccessSettings.h"
#include "ui/style/Symbols.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int fileIconSize = 22;
}

AccessRow::AccessRow(const FolderAccess &access, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    const int statusSide = Symbols::sizeForFont(Type::pixelSize(TextStyle::title3));
    row->addWidget(new SymbolView(access.readable ? "checkmark.circle.fill" : "lock.circle.fill", statusSide,
                                  access.readable ? Tones::green() : Tones::orange(), this),
                   0, Qt::AlignVCenter);
    row->addWidget(new FileIcon(access.url, fileIconSize, this), 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(new TextLabel(QString::fromStdString(access.name), Type::font(TextStyle::body, Weight::medium),
                                   Tones::primary(), this));
    texts->addWidget(new TextLabel(accessStatusLine(access.readable, access.permission), Type::font(TextStyle::caption),
                                   access.readable ? Tones::secondary() : Tones::orange(), this));
    row->addLayout(texts, 1);

    if (!access.readable) {
        allow_ = new SecondaryButton(QStringLiteral("Allow\u2026"), {}, SecondaryButton::Size::regular, this);
        allow_->setObjectName(QStringLiteral("settings.permissions.allow.%1").arg(QString::fromStdString(access.name)));
        const FolderAccess::Permission permission = access.permission;
        connect(allow_, &QPushButton::clicked, this,
                [this, permission] { Access::openSettings(permission, Access::Topic::blockedFolder, window()); });
        row->addWidget(allow_, 0, Qt::AlignVCenter);
    }
}
