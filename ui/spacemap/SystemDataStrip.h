#pragma once

#include "core/model/MacInfo.h"

#include <QWidget>
#include <array>

class FactTile;

// The top level's row of three fact tiles: the purgeable space, the local snapshots and the
// swap on disk, sharing the row's width.
class SystemDataStrip : public QWidget {
    Q_OBJECT
public:
    explicit SystemDataStrip(QWidget *parent = nullptr);
    void setInfo(const MacInfo &info);

private:
    std::array<FactTile *, 3> tiles_;
};
