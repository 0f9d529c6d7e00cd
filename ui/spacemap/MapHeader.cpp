#include "ui/spacemap/MapHeader.h"

#include "platform/ByteFormat.h"
#include "ui/components/GradientIcon.h"
#include "ui/components/TextLabel.h"
#include "ui/spacemap/MapStatusLine.h"
#include "ui/style/Tokens.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

MapHeader::MapHeader(QWidget *parent)
    : QWidget(parent)
    , icon_(new GradientIcon("internaldrive.fill", Tokens::brandCyanBlue, 52, this))
    , title_(new TextLabel({}, Type::system(26, Weight::bold), Tones::primary(), this))
    , subtitle_(new TextLabel({}, Type::font(TextStyle::callout), Tones::secondary(), this))
    , total_(new TextLabel({}, Type::system(26, Weight::bold), Tones::primary(), this))
    , status_(new MapStatusLine(this))
{
    title_->setObjectName(QStringLiteral("spaceMap.title"));
    subtitle_->setObjectName(QStringLiteral("spaceMap.subtitle"));
    total_->setObjectName(QStringLiteral("spaceMap.total"));
    title_->setElideMode(Qt::ElideRight);
    subtitle_->setElideMode(Qt::ElideMiddle);
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto *names = new QVBoxLayout;
    names->setSpacing(3);
    names->addWidget(title_);
    names->addWidget(subtitle_);
    auto *figures = new QVBoxLayout;
    figures->setSpacing(4);
    figures->addWidget(total_, 0, Qt::AlignRight);
    figures->addWidget(status_, 0, Qt::AlignRight);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(icon_, 0, Qt::AlignVCenter);
    layout->addLayout(names, 1);
    layout->addLayout(figures);
}

void MapHeader::set(bool atTop, const QString &title, const QString &subtitle, std::int64_t total,
                    const HeaderText::Status &status)
{
    icon_->setSymbol(atTop ? "internaldrive.fill" : "folder.fill");
    title_->setFullText(title);
    subtitle_->setFullText(subtitle);
    total_->setFullText(QString::fromStdString(formatBytes(total)));
    status_->setStatus(status);
}
