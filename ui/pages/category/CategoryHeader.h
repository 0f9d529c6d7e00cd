#pragma once

#include "core/model/Category.h"

#include <QString>
#include <QWidget>
#include <cstdint>

// The gradient card at the top of a category page: the category's symbol on a light tile, its
// title and blurb, and on the trailing side the category's total and
// "<n> items · <bytes> selected". Painted; it takes no clicks.
class CategoryHeader : public QWidget {
    Q_OBJECT
public:
    explicit CategoryHeader(Category category, QWidget *parent = nullptr);

    void setFigures(std::int64_t total, const QString &itemsLine);
    QString totalText() const { return total_; }
    QString itemsLine() const { return itemsLine_; }

    // The card's height at a width (the blurb wraps).
    int cardHeight(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return cardHeight(width); }
    QSize sizeHint() const override;

    // Room the card's shadow needs below the card.
    static int shadowBelow();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Layout;
    Layout layout(int width) const;

    Category category_;
    QString total_;
    QString itemsLine_;
};
