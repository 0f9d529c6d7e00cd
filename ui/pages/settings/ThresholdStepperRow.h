#pragma once

#include "ui/logic/settings/ThresholdStepper.h"

#include <QWidget>

class MarkupLabel;
class StepperButton;

// One threshold of the Cleaning tab: its label with the number and unit in bold, and a
// stepper that writes the setting after every press. A stored value outside the range is
// shown as it is until a press moves it to the nearer bound.
class ThresholdStepperRow : public QWidget {
    Q_OBJECT
public:
    explicit ThresholdStepperRow(const ThresholdStepper &stepper, QWidget *parent = nullptr);

    StepperButton *decrementButton() const { return decrement_; }
    StepperButton *incrementButton() const { return increment_; }
    QString labelText() const;

private:
    void refresh();
    void press(bool up);

    ThresholdStepper stepper_;
    MarkupLabel *label_;
    StepperButton *decrement_;
    StepperButton *increment_;
};
