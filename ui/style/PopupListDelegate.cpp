#include "ui/style/PopupListDelegate.h"

PopupListDelegate::PopupListDelegate(QAbstractItemDelegate *inner, QObject *parent)
    : QAbstractItemDelegate(parent)
    , inner_(inner)
{
}

void PopupListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!inner_)
        return;
    // The row's fill takes the window colour of the palette it is handed: a transparent one
    // paints nothing.
    QStyleOptionViewItem see(option);
    see.palette.setBrush(QPalette::Window, Qt::transparent);
    inner_->paint(painter, see, index);
}

QSize PopupListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return inner_ ? inner_->sizeHint(option, index) : QSize();
}
