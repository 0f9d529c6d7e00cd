#pragma once

#include "ui/logic/category/ItemRowLayout.h"

#include <QFont>

class QStyle;

// The fonts of an item row and the line heights measured from them, made once per list.
struct ItemRowStyle {
    QFont title;       // body, semibold
    QFont explanation; // callout
    QFont detail;      // caption
    QFont path;        // caption, monospaced
    QFont size;        // title 3, bold
    ItemRowMetrics metrics;

    static ItemRowStyle make(const QStyle *style);
};
