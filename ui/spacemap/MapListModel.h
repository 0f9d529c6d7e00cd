#pragma once

#include "app/MapNode.h"

#include <QAbstractListModel>
#include <vector>

// The Space Map list's rows: the shown entries biggest first, with what each row paints.
class MapListModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Row {
        MapNode node;
        int color = 0;          // index into the Space Map palette
        double barFraction = 0; // of the largest row
        QString percent;        // of the level
    };
    enum Role { RowRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    // Replaces the rows; a list of the same entries only repaints.
    void setRows(std::vector<Row> rows);
    const Row &row(int index) const { return rows_[static_cast<std::size_t>(index)]; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::vector<Row> rows_;
};
