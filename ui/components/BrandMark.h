#pragma once

#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class ShadowUnderlay;

// The application's logo drawn in code at any size: the red horseshoe magnet with grey pole
// tips and five small coloured file glyphs hanging under it, with a soft shadow. The widget is
// the mark's square; the shadow falls outside it (a ShadowUnderlay), so layouts place the mark
// itself. Pages that paint it themselves call paint(). The same drawing is the window icon
// (applicationIcon()).
class BrandMark : public QWidget {
    Q_OBJECT
public:
    explicit BrandMark(qreal size, QWidget *parent = nullptr);
    ~BrandMark() override;

    qreal markSize() const { return size_; }
    // The room the shadow needs on each side of a mark of side `size`.
    static int shadowMargin(qreal size);

    // Paints the mark with its shadow into the square `square`.
    static void paint(QPainter &painter, const QRectF &square);
    // The shadow alone, of a mark in the square `square`.
    static void paintShadow(QPainter &painter, const QRectF &square);
    // The mark alone (no shadow), `size` logical pixels square for `dpr`. Cached.
    static QPixmap pixmap(qreal size, qreal dpr);
    // The mark alone as paths into the size x size square at the painter's origin, so a vector
    // device (the installed SVG icon) keeps it sharp at every size.
    static void paintMark(QPainter &painter, qreal size);
    // The mark at the usual icon sizes, for QApplication::setWindowIcon.
    static QIcon applicationIcon();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF squareIn(const QRectF &bounds) const;

    qreal size_;
    QPointer<ShadowUnderlay> shadow_;
};
