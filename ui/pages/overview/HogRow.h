#pragma once

#include "core/model/CleanupItem.h"

#include <QAbstractButton>
#include <QIcon>

// One of the biggest finds: its icon (the file's own when it has one, else its
// category's), title with a safety tag, a bar against the largest find, and its
// size in an 80-point column. The whole row is a plain button that opens the
// item's category at the item.
class HogRow : public QAbstractButton {
    Q_OBJECT
public:
    explicit HogRow(QWidget *parent = nullptr);

    void setRow(const CleanupItem &item, double fraction);
    Category category() const { return category_; }
    const std::string &itemId() const { return itemId_; }
    double fraction() const { return fraction_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::string itemId_;
    Category category_ = Category::caches;
    Safety safety_ = Safety::safe;
    QString size_;
    double fraction_ = 0;
    std::optional<std::string> iconPath_;
    QIcon fileIcon_;
};
