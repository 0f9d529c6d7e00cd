#include "ui/pages/settings/ThresholdStepperRow.h"

#include "app/ObservedSettings.h"
#include "core/model/Preferences.h"
#include "ui/components/MarkupLabel.h"
#include "ui/pages/settings/StepperButton.h"

#include <QHBoxLayout>

ThresholdStepperRow::ThresholdStepperRow(const ThresholdStepper &stepper, QWidget *parent)
    : QWidget(parent)
    , stepper_(stepper)
    , label_(new MarkupLabel(QString(), Type::font(TextStyle::body), Tones::primary(), this))
    , decrement_(new StepperButton(StepperButton::Kind::decrement, this))
    , increment_(new StepperButton(StepperButton::Kind::increment, this))
{
    const QString name = QString::fromLatin1(stepper.objectName);
    setObjectName(name);
    decrement_->setObjectName(name + QStringLiteral(".decrement"));
    increment_->setObjectName(name + QStringLiteral(".increment"));
    label_->setWordWrap(true);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(label_, 1);
    auto *stepperBox = new QHBoxLayout;
    stepperBox->setSpacing(0);
    stepperBox->addWidget(decrement_);
    stepperBox->addWidget(increment_);
    row->addLayout(stepperBox);

    connect(decrement_, &StepperButton::clicked, this, [this] { press(false); });
    connect(increment_, &StepperButton::clicked, this, [this] { press(true); });
    connect(&ObservedSettings::instance(), &ObservedSettings::changed, this, [this](const QString &key) {
        if (key == QLatin1String(stepper_.key))
            refresh();
    });
    refresh();
}

QString ThresholdStepperRow::labelText() const
{
    return stepper_.label(Preferences::integer(stepper_.key));
}

void ThresholdStepperRow::press(bool up)
{
    const std::int64_t value = Preferences::integer(stepper_.key);
    const std::int64_t next = up ? stepperIncrement(value, stepper_.range) : stepperDecrement(value, stepper_.range);
    Preferences::set(stepper_.key, next);
    refresh();
}

void ThresholdStepperRow::refresh()
{
    const std::int64_t value = Preferences::integer(stepper_.key);
    label_->setMarkup(stepper_.label(value));
    decrement_->setEnabled(stepperCanDecrement(value, stepper_.range));
    increment_->setEnabled(stepperCanIncrement(value, stepper_.range));
}
