#include "ui/window/BrandHeader.h"

#include "app/update/UpdateManager.h"
#include "app/update/Updater.h"
#include "platform/BundleInfo.h"
#include "ui/components/BrandMark.h"
#include "ui/components/TextLabel.h"
#include "ui/components/Tone.h"
#include "ui/components/UpdateBadge.h"
#include "ui/components/Wordmark.h"
#include "ui/logic/brand/BrandGeometry.h"
#include "ui/sheets/InteractiveUpdateCheck.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

std::optional<std::string> programVersion()
{
    if (BundleInfo::version.empty())
        return std::nullopt;
    return std::string(BundleInfo::version);
}

} // namespace

BrandHeader::BrandHeader(UpdateManager &updates, QWidget *parent)
    : QWidget(parent)
    , updates_(updates)
    , badge_(new UpdateBadge(this))
    , column_(new QVBoxLayout)
    , badgeSpace_(new QSpacerItem(0, 3, QSizePolicy::Fixed, QSizePolicy::Fixed))
{
    auto *mark = new BrandMark(Tokens::brandMarkHeaderSize, this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 4, 16, 10);
    row->setSpacing(11);
    row->addWidget(mark, 0, Qt::AlignVCenter);

    QVBoxLayout *column = column_;
    column->setSpacing(1);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new Wordmark(19, this), 0, Qt::AlignLeft);
    auto *subtitle = new TextLabel(QString::fromStdString(BrandHeaderText::subtitle(programVersion())),
                                   Type::font(TextStyle::caption), Tones::secondary(), this);
    subtitle->setObjectName(QStringLiteral("brand.subtitle"));
    column->addWidget(subtitle, 0, Qt::AlignLeft);
    column->addSpacerItem(badgeSpace_);
    badge_->setObjectName(QStringLiteral("brand.updateBadge"));
    badge_->setToolTip(QStringLiteral("A new version of Sorvane is available"));
    column->addWidget(badge_, 0, Qt::AlignLeft);
    row->addLayout(column);
    row->addStretch(1);

    // The same check as "Check for Updates…": its outcome shows in a sheet over this window.
    connect(badge_, &QAbstractButton::clicked, this, [this] { InteractiveUpdateCheck::start(updates_, this); });
    connect(&updates_, &UpdateManager::availableVersionChanged, this, &BrandHeader::refresh);
    refresh();
}

void BrandHeader::refresh()
{
    const auto text = BrandHeaderText::badge(updates_.availableVersion().toStdString());
    badge_->setText(text ? QString::fromStdString(*text) : QString());
    badge_->setVisible(text.has_value());
    // The 3 points above the badge come and go with it.
    badgeSpace_->changeSize(0, text ? 3 : 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    column_->invalidate();
}
