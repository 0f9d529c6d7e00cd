#pragma once

#include "ui/logic/overview/DonutGeometry.h"
#include "ui/style/Tokens.h"

#include <QWidget>
#include <cstdint>
#include <vector>

// A ring chart: one sector per value, clockwise from the top, each filled top
// to bottom with its own gradient, gaps of constant width between neighbours
// and rounded corners; two lines of text in the hole. Pressing a sector emits
// its index.
class Donut : public QWidget {
    Q_OBJECT
public:
    explicit Donut(int side = 150, QWidget *parent = nullptr);

    // Sizes and colours in the same order; a size of 0 or less gets no sector.
    void setSlices(const std::vector<std::int64_t> &sizes, const std::vector<Tokens::Gradient> &colors);
    void setCenterText(const QString &value, const QString &caption);

    int sliceCount() const { return static_cast<int>(sectors_.size()); }
    // The centre of the sector's middle, in widget coordinates (for tests and
    // tooltips).
    QPointF sliceCenter(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void sliceClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRectF ring() const;
    std::optional<std::size_t> sectorUnder(QPointF point) const;

    int side_;
    std::vector<Overview::DonutSector> sectors_;
    std::vector<Tokens::Gradient> colors_;
    QString value_;
    QString caption_;
    std::optional<std::size_t> pressed_;
};
