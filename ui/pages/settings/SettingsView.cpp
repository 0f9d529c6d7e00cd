#include "ui/pages/settings/SettingsView.h"

#include <QLabel>
#include <QVBoxLayout>

SettingsView::SettingsView(AppModel &, UpdateManager &, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Settings"), this), 0, Qt::AlignCenter);
}
