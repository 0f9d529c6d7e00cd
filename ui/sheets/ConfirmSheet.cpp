#include "ui/sheets/ConfirmSheet.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ConfirmSheet::ConfirmSheet(AppModel &, QWidget *parent)
    : Sheet(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(new QLabel(QStringLiteral("Clean"), this));
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("confirm.cancel"));
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    connect(cancel_, &QPushButton::clicked, this, &Sheet::dismissRequested);
}
