#pragma once

#include <QRect>
#include <QRegion>

class QPainter;
class QPalette;
class QWidget;

// The focus ring that a list draws around its current row, and where its pixels are on screen.
// A list places the ring where it belongs now; the pixels it leaves are those last painted,
// wherever the rows stood then, not where the list last placed it. So rows that moved between
// placing and painting (the top of the page grew or shrank, a group above was laid out anew)
// leave no ring behind: one ring at a time, whatever moved it.
class RowRing {
public:
    // The ring belongs at `area` of `viewport` (empty: nowhere). Where its pixels are and where
    // it goes are repainted, unless it is there already.
    void place(QWidget &viewport, const QRect &area);
    // The viewport's pixels moved by (dx, dy), a scroll: the ring's with them.
    void scroll(int dx, int dy);
    // In the list's paint event: the rows in `exposed` were painted anew, ring or not; the ring
    // is drawn at `area` (its place now, possibly empty) as far as it lies in `exposed`.
    void paint(QPainter &painter, const QRegion &exposed, const QRect &area, qreal radius, const QPalette &palette);
    // The list was cleared: no ring pixels are left anywhere.
    void forget();

private:
    QRect area_;      // where it belongs, as last placed
    QRegion painted_; // where its pixels are now
};
