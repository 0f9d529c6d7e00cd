#pragma once

#include <QStyledItemDelegate>

// Paints one Space Map row: the entry's symbol in its colour, its name and share of the level,
// the bar (or what stands for it while unmeasured, blocked or managed) and the size column.
class MapRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int rowHeight = 52;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
