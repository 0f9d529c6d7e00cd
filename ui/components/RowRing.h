#pragma once

#include <QRect>
#include <QRegion>

class QPainter;
class QPalette;
class QWidget;

// The focus ring that a list draws around its current row, and where its pixels may be on screen.
// A list places the ring where it belongs now; what is repainted then is everywhere the ring has
// been painted since it was last placed, wherever the rows stood at the time, not where the list
// last placed it. So rows that moved between placing and painting (the top of the page grew or
// shrank, a row above opened, a group was laid out anew) leave no ring behind: one ring at a
// time, whatever moved it.
class RowRing {
public:
    // The ring belongs at `area` of `viewport` (empty: nowhere). Wherever it was painted and where
    // it goes are repainted, unless it is there already.
    void place(QWidget &viewport, const QRect &area);
    // The viewport's pixels moved by (dx, dy), a scroll: the ring's with them.
    void scroll(int dx, int dy);
    // In the list's paint event: draws the ring at `area` (its place now, possibly empty) as far as
    // it lies in `exposed`, the region being painted.
    void paint(QPainter &painter, const QRegion &exposed, const QRect &area, qreal radius, const QPalette &palette);
    // The list was cleared and is painted anew all over: no ring pixels are left anywhere.
    void forget();

private:
    QRect area_; // where it belongs, as last placed
    // Where it was painted since: only ever more, until the next place repaints all of it. (A
    // picture of the list taken meanwhile, a grab, counts too: a place too many, never one short.)
    QRegion painted_;
};
