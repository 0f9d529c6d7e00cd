#pragma once

#include "core/model/FolderAccess.h"

#include <QWidget>

// One blocked folder: a lock, its name and the permission that would open it,
// on an orange capsule; the tooltip gives its location.
class FolderChip : public QWidget {
    Q_OBJECT
public:
    explicit FolderChip(const FolderAccess &folder, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString name_;
    QString kind_;
};
