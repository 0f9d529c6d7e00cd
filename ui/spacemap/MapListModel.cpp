#include "ui/spacemap/MapListModel.h"

namespace {
bool sameEntries(const std::vector<MapListModel::Row> &a, const std::vector<MapListModel::Row> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].node.id() != b[i].node.id())
            return false;
    }
    return true;
}
} // namespace

void MapListModel::setRows(std::vector<Row> rows)
{
    if (sameEntries(rows, rows_)) {
        rows_ = std::move(rows);
        if (!rows_.empty())
            emit dataChanged(index(0), index(static_cast<int>(rows_.size()) - 1));
        return;
    }
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int MapListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant MapListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &r = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole)
        return QString::fromStdString(r.node.name);
    if (role == Qt::ToolTipRole && r.node.note)
        return QString::fromStdString(*r.node.note);
    return {};
}
