#include "ui/spacemap/SpaceMapView.h"

#include <QLabel>
#include <QVBoxLayout>

SpaceMapView::SpaceMapView(AppModel &, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Space Map"), this), 0, Qt::AlignCenter);
}
