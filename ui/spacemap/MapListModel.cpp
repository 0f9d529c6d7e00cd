#include "ui/spacemap/MapListModel.h"

#include "ui/logic/spacemap/LevelSnapshot.h"
#include "ui/logic/spacemap/RowPresentation.h"
#include "ui/logic/spacemap/SmallEntries.h"

#include <algorithm>

MapListModel::MapListModel(const LevelSnapshot &level, QObject *parent)
    : QAbstractListModel(parent)
    , level_(level)
{
}

void MapListModel::refresh(bool showSmall)
{
    Shape shape;
    shape.main = level_.mainCount();
    shape.toggle = level_.smallCount() > 0;
    shape.small = showSmall ? std::min(level_.smallCount(), SmallEntries::rowCap) : 0;
    shape.empty = level_.listed() && level_.count() == 0;

    const int before = shape_.count();
    const int after = shape.count();
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        shape_ = shape;
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        shape_ = shape;
        endInsertRows();
    }
    shape_ = shape;
    if (const int kept = std::min(before, after); kept > 0)
        emit dataChanged(index(0), index(kept - 1));
}

MapListModel::Row MapListModel::row(int index) const
{
    if (shape_.empty)
        return {Kind::empty, 0};
    const auto at = static_cast<std::size_t>(index);
    if (at < shape_.main)
        return {Kind::entry, level_.mainPosition(at)};
    if (shape_.toggle && at == shape_.main)
        return {Kind::toggle, 0};
    return {Kind::entry, level_.smallPosition(at - shape_.main - 1)};
}

int MapListModel::specialRow() const
{
    if (shape_.empty)
        return 0;
    return shape_.toggle ? static_cast<int>(shape_.main) : -1;
}

int MapListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : shape_.count();
}

QVariant MapListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const Row r = row(index.row());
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
