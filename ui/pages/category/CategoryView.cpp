#include "ui/pages/category/CategoryView.h"

#include <QLabel>
#include <QVBoxLayout>

CategoryView::CategoryView(AppModel &, Category category, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8(title(category)), this), 0, Qt::AlignCenter);
}
