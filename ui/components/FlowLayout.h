#pragma once

#include <QLayout>
#include <QList>

// Lays its widgets out left to right and starts a new row when the next one would pass the
// right edge, like words in a paragraph (the arithmetic is Flow::measure / Flow::place). Every
// widget gets exactly its sizeHint. Height-for-width: in a box layout the container grows as
// tall as its rows need at the width it is given; its minimum width is the widest child.
class FlowLayout : public QLayout {
    Q_OBJECT
public:
    explicit FlowLayout(qreal spacing, QWidget *parent = nullptr);
    ~FlowLayout() override;

    qreal flowSpacing() const { return spacing_; }

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    qreal spacing_;
    QList<QLayoutItem *> items_;
};
