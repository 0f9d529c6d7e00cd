#pragma once

#include <QIcon>
#include <QPixmap>
#include <QWidget>

// The application's logo drawn in code at any size: the red horseshoe magnet with grey pole
// tips and five small coloured file glyphs hanging under it, with a soft shadow. The widget
// reserves shadowMargin() around the square (the mark stays centred); pages that paint it
// themselves call paint(). The same drawing is the window icon (applicationIcon()).
class BrandMark : public QWidget {
    Q_OBJECT
public:
    explicit BrandMark(qreal size, QWidget *parent = nullptr);

    qreal markSize() const { return size_; }
    static int shadowMargin(qreal size);

    // Paints the mark with its shadow into the square `square`.
    static void paint(QPainter &painter, const QRectF &square);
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
    qreal size_;
};
