#include "ui/pages/settings/SwitchRow.h"

#include "app/ObservedSettings.h"
#include "core/model/Preferences.h"
#include "ui/components/TextLabel.h"
#include "ui/components/ToggleSwitch.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

SwitchRow::SwitchRow(const QString &label, const QString &caption, QWidget *parent)
    : QWidget(parent)
    , switch_(new ToggleSwitch(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *title = new TextLabel(label, Type::font(TextStyle::body), Tones::primary(), this);
    title->setWordWrap(true);
    texts->addWidget(title);
    if (!caption.isEmpty()) {
        auto *under = new TextLabel(caption, Type::font(TextStyle::caption), Tones::secondary(), this);
        under->setWordWrap(true);
        texts->addWidget(under);
    }
    row->addLayout(texts, 1);
    row->addWidget(switch_, 0, Qt::AlignVCenter);
    switch_->setAccessibleName(label);
}

void SwitchRow::bindToSetting(const char *key, const QString &objectName)
{
    switch_->setObjectName(objectName);
    const QString name = QString::fromLatin1(key);
    switch_->setCheckedSilently(Preferences::boolean(key));
    connect(switch_, &ToggleSwitch::toggled, this, [key](bool on) { Preferences::set(key, on); });
    connect(&ObservedSettings::instance(), &ObservedSettings::changed, this, [this, key, name](const QString &changed) {
        if (changed == name)
            switch_->setCheckedSilently(Preferences::boolean(key));
    });
}
