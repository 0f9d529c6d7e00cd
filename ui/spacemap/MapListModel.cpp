#include "ui/spacemap/MapListModel.h"

#include "ui/logic/spacemap/LevelSnapshot.h"
#include "ui/logic/spacemap/RowPresentation.h"

MapListModel::MapListModel(const LevelSnapshot &level, QObject *parent)
    : QAbstractListModel(parent)
    , level_(level)
{
}

void MapListModel::setRows(std::vector<Row> rows)
{
    if (rows.size() != rows_.size()) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    rows_ = std::move(rows);
    if (!rows_.empty())
        emit dataChanged(index(0), index(static_cast<int>(rows_.size()) - 1));
}

int MapListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant MapListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const Row &r = row(index.row());
    switch (r.kind) {
    case Kind::entry:
        return r.position < level_.count() ? QString::fromStdString(level_.entry(r.position).name) : QString();
    case Kind::toggle:
        return QStringLiteral("toggle");
    case Kind::empty:
        return RowPresentation::emptyFolderText;
    }
    return {};
}
