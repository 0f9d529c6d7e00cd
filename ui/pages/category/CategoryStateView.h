#pragma once

#include "core/model/Category.h"

#include <QWidget>

// What a category page shows in place of its list: the scanning indicator while its scan runs
// and nothing was found yet, or the empty state when the scan found nothing.
class CategoryStateView : public QWidget {
    Q_OBJECT
public:
    enum class Kind { scanning, empty };
    CategoryStateView(Kind kind, Category category, QWidget *parent = nullptr);

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};
