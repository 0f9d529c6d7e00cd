#pragma once

#include "core/model/Category.h"

#include <QAbstractButton>
#include <cstdint>

// One category of the selection as a capsule: the category's tile, its title and
// "<count> · <size>". The whole chip is the click target.
class BreakdownChip : public QAbstractButton {
    Q_OBJECT
public:
    BreakdownChip(Category category, int count, std::int64_t size, QWidget *parent = nullptr);

    Category category() const { return category_; }
    QString figures() const { return figures_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Category category_;
    QString title_;
    QString figures_;
};
