/*
 * Answers the list view's questions about the page's rows straight from the page data it
 * references, which must outlive it. Rows may change only between the two rebuild calls, whose
 * reset makes the view drop its old indexes.
 */
#include "ui/pages/category/CategoryRowsModel.h"
#include "ui/pages/category/CategoryPageData.h"

CategoryRowsModel::CategoryRowsModel(const CategoryPageData &page, QObject *parent)
    : QAbstractListModel(parent)
    , page_(page)
{
}

void CategoryRowsModel::beginRebuild()
{
    beginResetModel();
}

void CategoryRowsModel::endRebuild()
{
    endResetModel();
}

int CategoryRowsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : static_cast<int>(page_.rows.size());
}

QVariant CategoryRowsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::AccessibleTextRole || !index.isValid())
        return {};
    const PageRow &row = page_.rows[static_cast<std::size_t>(index.row())];
    if (row.kind != PageRowKind::item)
        return {};
    // row.item is a position in page_.items, not a row number.
    return QString::fromStdString(page_.items[row.item]->title);
}

Qt::ItemFlags CategoryRowsModel::flags(const QModelIndex &index) const
{
    // Enabled so that the delegate sees clicks; never selectable: the selection is the model's.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
