#pragma once

#include "core/model/Category.h"
#include "core/model/CleanupItem.h"

#include <QWidget>
#include <vector>

class BreakdownChip;

// Where the selected items come from: a caption and one chip per category, largest first, in
// a flow that wraps whole chips. Clicking a chip asks to open that category.
class CategoryBreakdown : public QWidget {
    Q_OBJECT
public:
    explicit CategoryBreakdown(const std::vector<CleanupItem> &items, QWidget *parent = nullptr);

    std::vector<BreakdownChip *> chips() const { return chips_; }

signals:
    void open(Category category);

private:
    std::vector<BreakdownChip *> chips_;
};
