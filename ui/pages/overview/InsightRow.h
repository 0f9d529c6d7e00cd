#pragma once

#include "app/Insight.h"

#include <QAbstractButton>

// One advice line: its symbol, the wrapped text and a chevron on a rounded tint
// of its colour. The whole row is a plain button that opens the insight's
// category.
class InsightRow : public QAbstractButton {
    Q_OBJECT
public:
    explicit InsightRow(QWidget *parent = nullptr);

    void setInsight(const Insight &insight);
    Category category() const { return category_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF textRect(double width) const;

    Category category_ = Category::overview;
    std::string icon_;
    RgbColor color_;
};
