#include "ui/pages/settings/LargeFileRow.h"

#include "app/ObservedSettings.h"
#include "core/model/Preferences.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/settings/LargeFileChoices.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

LargeFileRow::LargeFileRow(QWidget *parent)
    : QWidget(parent)
    , picker_(new QComboBox(this))
{
    picker_->setObjectName(QStringLiteral("settings.largeFileMB"));
    picker_->setFont(Type::font(TextStyle::body));
    for (const LargeFileChoice &choice : largeFileChoices())
        picker_->addItem(choice.label, QVariant::fromValue<qlonglong>(choice.megabytes));
    picker_->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new TextLabel(QStringLiteral("A file is \u201clarge\u201d from"), Type::font(TextStyle::body),
                                 Tones::primary(), this),
                   1);
    row->addWidget(picker_);

    connect(picker_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            Preferences::set(Preferences::Key::largeFileMB, std::int64_t(picker_->itemData(index).toLongLong()));
    });
    connect(&ObservedSettings::instance(), &ObservedSettings::changed, this, [this](const QString &key) {
        if (key == QLatin1String(Preferences::Key::largeFileMB))
            refresh();
    });
    refresh();
}

void LargeFileRow::refresh()
{
    const QSignalBlocker block(picker_);
    const auto index = largeFileChoiceIndex(Preferences::integer(Preferences::Key::largeFileMB));
    picker_->setCurrentIndex(index ? int(*index) : -1);
}
