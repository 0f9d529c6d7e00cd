#include "ui/sheets/WelcomeSheet.h"

#include "app/AppModel.h"
#include "core/model/Preferences.h"
#include "ui/logic/welcome/StartScan.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WelcomeSheet::WelcomeSheet(AppModel &model, QWidget *parent)
    : Sheet(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(new QLabel(QStringLiteral("Welcome to Sorvane"), this));
    start_ = new QPushButton(QStringLiteral("Start Scan"), this);
    start_->setObjectName(QStringLiteral("welcome.startScan"));
    layout->addWidget(start_, 0, Qt::AlignCenter);
    connect(start_, &QPushButton::clicked, this, [this, &model] {
        runStartScan({
            [] { Preferences::set(Preferences::Key::welcomeSeen, true); },
            [this] { emit dismissRequested(); },
            [&model] { return model.hasScanned(); },
            [&model] { return !model.scanning().empty(); },
            [&model] { model.scan(); },
        });
    });
}

QAbstractButton *WelcomeSheet::defaultButton() const
{
    return start_;
}
