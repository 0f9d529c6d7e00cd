#include "ui/pages/settings/SettingsTabBar.h"

#include "ui/pages/settings/SettingsTabSegment.h"
#include "ui/style/Palette.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {
constexpr qreal trackRadius = 8;
}

SettingsTabBar::SettingsTabBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("settings.tabs"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (SettingsTab tab : allSettingsTabs) {
        auto *segment = new SettingsTabSegment(tab, this);
        connect(segment, &SettingsTabSegment::clicked, this, [this, tab] { emit chosen(tab); });
        row->addWidget(segment);
        segments_.push_back(segment);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCurrent(SettingsTab::general);
}

void SettingsTabBar::setCurrent(SettingsTab tab)
{
    current_ = tab;
    for (SettingsTabSegment *segment : segments_)
        segment->setSelected(segment->tab() == tab);
}

void SettingsTabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::withOpacity(Palette::primary(palette()), Palette::isDark(palette()) ? 0.10 : 0.06));
    painter.drawRoundedRect(QRectF(rect()), trackRadius, trackRadius);
}
