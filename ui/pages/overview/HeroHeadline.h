#pragma once

#include "core/model/DiskInfo.h"

#include <QWidget>
#include <memory>

// The hero's headline: the status pill, the free space in large type beside
// "free of <total>", and the status detail. Never compressed or wrapped: its
// size is its ideal size.
class HeroHeadline : public QWidget {
    Q_OBJECT
public:
    explicit HeroHeadline(QWidget *parent = nullptr);
    ~HeroHeadline() override;

    void setDisk(const DiskInfo &disk);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Shaped;
    const Shaped &shaped() const;

    DiskInfo disk_;
    mutable std::unique_ptr<Shaped> shaped_; // what disk_ shows, shaped; none until asked for
};
