/*
 * Shows which computer the program runs on, in one of two states. Without details it shows a name
 * and a waiting line; with them, a subtitle and chips replace that line. setInfo() switches
 * between the two on every call, but rebuilds the subtitle and chips only when the details differ
 * from the last ones received.
 */
#include "ui/pages/overview/MacIdentity.h"

#include "ui/components/FlowLayout.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/overview/MacIdentityText.h"
#include "ui/pages/overview/ComputerPicture.h"
#include "ui/pages/overview/FactChip.h"
#include "ui/style/TypeScale.h"

#include <QHBoxLayout>
#include <QSysInfo>
#include <QVBoxLayout>

MacIdentity::MacIdentity(QWidget *parent)
    : QWidget(parent)
    , name_(new TextLabel({}, Type::system(20, Weight::bold)))
    , placeholder_(new TextLabel(QStringLiteral("Reading computer details…"), Type::font(TextStyle::callout),
                                 Tones::secondary()))
    , subtitle_(new TextLabel({}, Type::font(TextStyle::callout), Tones::secondary()))
    , chips_(new QWidget)
{
    setObjectName("overview.macIdentity");
    name_->setObjectName("overview.macName");
    // rebuildChips() gets at this layout through chips_->layout(), so it must stay the one
    // installed on chips_.
    auto *chipRow = new FlowLayout(6, chips_);
    chipRow->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(new ComputerPicture, 0, Qt::AlignVCenter);
    auto *column = new QVBoxLayout;
    column->setSpacing(6);
    column->addWidget(name_);
    column->addWidget(placeholder_);
    column->addWidget(subtitle_);
    column->addWidget(chips_);
    row->addLayout(column, 1);
    // Starts in the waiting state, so the subtitle and chips are hidden from the outset.
    setInfo(std::nullopt);
}

void MacIdentity::setInfo(const std::optional<MacInfo> &info)
{
    // The host's own name stands in until the probe answers.
    name_->setFullText(Overview::macName(info, info ? QString() : QSysInfo::machineHostName()));
    placeholder_->setVisible(!info);
    subtitle_->setVisible(info.has_value());
    chips_->setVisible(info.has_value());
    // Comes after the visibility changes, which each call needs. Empty info leaves info_ and the
    // chips as they were, so if the same details return, they only have to be shown again.
    if (!info || info == info_)
        return;
    info_ = info;
    subtitle_->setFullText(Overview::macSubtitle(*info));
    rebuildChips(*info);
}

void MacIdentity::rebuildChips(const MacInfo &info)
{
    QLayout *layout = chips_->layout();
    // takeAt() hands the item over to the caller, and deleting a layout item does not delete its
    // widget, so both are deleted here.
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const Overview::MacSpec &spec : Overview::macSpecs(info))
        layout->addWidget(new FactChip(spec.symbol, spec.text));
}
