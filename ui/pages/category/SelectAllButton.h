#pragma once

#include "ui/logic/category/CheckState.h"

#include <QAbstractButton>
#include <QColor>

// The selection bar's leading button: the category's check symbol and "Select all" or
// "Deselect all", borderless, its whole label taking clicks.
class SelectAllButton : public QAbstractButton {
    Q_OBJECT
public:
    SelectAllButton(QColor tint, QWidget *parent = nullptr);

    void setState(CheckState state);
    CheckState state() const { return state_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor tint_;
    CheckState state_ = CheckState::none;
};
