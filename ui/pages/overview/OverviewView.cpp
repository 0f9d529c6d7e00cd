#include "ui/pages/overview/OverviewView.h"

#include <QLabel>
#include <QVBoxLayout>

OverviewView::OverviewView(AppModel &, std::function<void(Category)>, std::function<void()>, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Overview"), this), 0, Qt::AlignCenter);
}
