#pragma once

#include "ui/style/Tokens.h"

#include <QWidget>

// A proportional bar: a capsule track in the primary colour at 8 % and over its leading end a
// gradient capsule for `fraction` of the width (see ComponentGeometry::sizeBarFillWidth). It
// takes the width it is given and is exactly `height` high.
class SizeBar : public QWidget {
    Q_OBJECT
public:
    SizeBar(double fraction, Tokens::Gradient colors, qreal height, QWidget *parent = nullptr);

    void setFraction(double fraction);
    void setColors(Tokens::Gradient colors);
    double fraction() const { return fraction_; }

    // Paints a bar into `rect` (its height is the bar's height) with `palette`'s primary colour.
    static void paint(QPainter &painter, const QRectF &rect, double fraction, const Tokens::Gradient &colors,
                      const QPalette &palette);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double fraction_;
    Tokens::Gradient colors_;
    qreal height_;
};
