#pragma once

#include <QAbstractItemDelegate>
#include <QPointer>

// The items of a drop-down's open list, drawn by Qt's own delegate for it but on nothing of
// their own: Qt fills each item's row in the window colour, square, over the list's rounded
// card. Everything else (sizes, the highlight, the check mark) stays the inner delegate's.
class PopupListDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    PopupListDelegate(QAbstractItemDelegate *inner, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPointer<QAbstractItemDelegate> inner_;
};
