#include "ui/spacemap/MapListModel.h"

#include "ui/logic/spacemap/LevelSnapshot.h"
#include "ui/logic/spacemap/RowPresentation.h"

#include <algorithm>

MapListModel::MapListModel(const LevelSnapshot &level, QObject *parent)
    : QAbstractListModel(parent)
    , level_(level)
{
}

void MapListModel::setRows(std::vector<Row> rows)
{
    const int before = static_cast<int>(rows_.size());
    const int after = static_cast<int>(rows.size());
    int special = -1;
    for (int i = 0; i < after && special < 0; ++i) {
        if (rows[static_cast<std::size_t>(i)].kind != Kind::entry)
            special = i;
    }

    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        rows_.resize(static_cast<std::size_t>(after));
        endRemoveRows();
    }
    const int kept = std::min(before, after);
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        rows_ = std::move(rows);
        special_ = special;
        endInsertRows();
    } else {
        rows_ = std::move(rows);
        special_ = special;
    }
    if (kept > 0)
        emit dataChanged(index(0), index(kept - 1));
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
