#pragma once

#include <QAbstractButton>

// One half of a stepper: a minus or a plus on its side of the shared capsule.
class StepperButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind {
        decrement,
        increment,
    };

    explicit StepperButton(Kind kind, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {30, 24}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind kind_;
};
