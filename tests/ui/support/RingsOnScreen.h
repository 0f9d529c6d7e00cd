#pragma once

// The rows of a list whose focus ring shows on screen: read from what the window last put on
// screen (its backing store, which the offscreen platform keeps), not from a fresh paint, so a
// ring left behind by rows that moved under it counts too. A row counts as ringed when the left
// edge of its ring's place (the margin beside its card, where nothing else is ever drawn) shows
// more than a few pixels unlike the page around it.

#include "support/LoopWait.h"

#include <QAbstractItemView>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <vector>

template <typename List>
std::vector<int> ringsOnScreen(QWidget &window, const List &list)
{
    LoopWait::settle();
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    const QWidget *viewport = list.viewport();
    const QRect seen(viewport->mapTo(&window, QPoint()), viewport->size());
    const auto unlike = [&](QPoint a, QPoint b) {
        const QColor p = shown.pixelColor(a);
        const QColor q = shown.pixelColor(b);
        return std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 30;
    };
    std::vector<int> ringed;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        const QRect area = list.ringArea(row);
        if (!area.isValid())
            continue;
        const QRect inWindow(viewport->mapTo(&window, area.topLeft()), area.size());
        // Clear of the rounded corners, and only where the list is seen.
        const int top = std::max(inWindow.top() + 16, seen.top());
        const int bottom = std::min(inWindow.bottom() - 16, seen.bottom());
        int marked = 0;
        for (int y = top; y <= bottom; ++y) {
            if (unlike(QPoint(inWindow.left() + 1, y), QPoint(inWindow.left() - 4, y)))
                ++marked;
        }
        if (marked > 3)
            ringed.push_back(row);
    }
    return ringed;
}
