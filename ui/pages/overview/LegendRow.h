#pragma once

#include "core/model/Category.h"

#include <QAbstractButton>
#include <cstdint>

// One row of the breakdown legend: the category's colour dot, its title and the
// bytes found. The whole row is a plain button that opens the category.
class LegendRow : public QAbstractButton {
    Q_OBJECT
public:
    explicit LegendRow(QWidget *parent = nullptr);

    void setSlice(Category category, std::int64_t bytes);
    Category category() const { return category_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Category category_ = Category::caches;
    QString bytes_;
};
