#include "ui/window/DiskStripView.h"

#include "app/AppModel.h"
#include "ui/logic/sidebar/DiskStrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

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
    volume_ = new QLabel(this);
    volume_->setObjectName(QStringLiteral("sidebar.disk.volume"));
    free_ = new QLabel(this);
    free_->setObjectName(QStringLiteral("sidebar.disk.free"));
    line->addWidget(volume_);
    line->addStretch(1);
    line->addWidget(free_);
    column->addLayout(line);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("sidebar.disk.bar"));
    bar_->setRange(0, 1000);
    bar_->setTextVisible(false);
    bar_->setFixedHeight(7);
    column->addWidget(bar_);

    connect(&model_, &AppModel::diskChanged, this, &DiskStripView::refresh);
    connect(&model_, &AppModel::macInfoChanged, this, &DiskStripView::refresh);
    refresh();
}

void DiskStripView::refresh()
{
    const DiskStrip strip = diskStrip(model_.disk(), model_.macInfo());
    volume_->setText(strip.volume);
    free_->setText(strip.freeText);
    bar_->setValue(qRound(std::clamp(strip.fraction, 0.0, 1.0) * 1000));
}
