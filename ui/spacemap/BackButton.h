#pragma once

#include <QAbstractButton>

// The Space Map's back button: a chevron on a 28-point circle, fainter while there is nowhere
// to go back to.
class BackButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit BackButton(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {28, 28}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};
