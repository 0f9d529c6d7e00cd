#pragma once

#include "core/model/DiskInfo.h"

#include <QWidget>

// The hero's headline: the status pill, the free space in large type beside
// "free of <total>", and the status detail. Never compressed or wrapped: its
// size is its ideal size.
class HeroHeadline : public QWidget {
    Q_OBJECT
public:
    explicit HeroHeadline(QWidget *parent = nullptr);

    void setDisk(const DiskInfo &disk);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DiskInfo disk_;
};
