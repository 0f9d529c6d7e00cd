/*
 * Shows the model's disk state as two labels over a bar. The constructor builds the widgets and
 * connects two model signals to refresh(), which turns the model's disk and Mac information into
 * one DiskStrip value and copies its parts into the widgets. Nothing is kept between refreshes
 * except the widgets' own contents.
 */
#include "ui/window/DiskStripView.h"

#include "app/AppModel.h"
#include "ui/components/SizeBar.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/sidebar/DiskStrip.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr qreal barHeight = 7;
} // namespace

DiskStripView::DiskStripView(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , model_(model)
{
    setObjectName(QStringLiteral("sidebar.disk"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *line = new QHBoxLayout;
    line->setSpacing(0);
    volume_ = new TextLabel(QString(), Type::font(TextStyle::caption, Weight::semibold), Tones::primary(), this);
    volume_->setObjectName(QStringLiteral("sidebar.disk.volume"));
    volume_->setElideMode(Qt::ElideRight);
    free_ = new TextLabel(QString(), Type::font(TextStyle::caption), Tones::secondary(), this);
    free_->setObjectName(QStringLiteral("sidebar.disk.free"));
    // The stretch gives the name all the spare width, so a long one is cut at its right end and
    // the free text keeps its place.
    line->addWidget(volume_, 1);
    line->addWidget(free_);
    column->addLayout(line);
    bar_ = new SizeBar(1, Tokens::warm, barHeight, this);
    bar_->setObjectName(QStringLiteral("sidebar.disk.bar"));
    column->addWidget(bar_);

    connect(&model_, &AppModel::diskChanged, this, &DiskStripView::refresh);
    connect(&model_, &AppModel::macInfoChanged, this, &DiskStripView::refresh);
    // The signals report only later changes, so the first values are read here, once the labels
    // and the bar that refresh() writes to exist.
    refresh();
}

void DiskStripView::refresh()
{
    const DiskStrip strip = diskStrip(model_.disk(), model_.macInfo());
    volume_->setFullText(strip.volume);
    free_->setFullText(strip.freeText);
    bar_->setFraction(strip.fraction);
    bar_->setColors(strip.tone == DiskStrip::Tone::warm ? Tokens::warm : Tokens::accent);
}
