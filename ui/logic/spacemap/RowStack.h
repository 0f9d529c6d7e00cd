#pragma once

// Where the rows of the Space Map's folder list stand, top to bottom. Every entry row is as tall
// as the next, and at most one row has a height of its own (the smaller items toggle, or the
// empty-folder text), so a row's place and the row at a place are plain arithmetic however many
// rows a level has: the list never lays its rows out one by one.
struct RowStack {
    int count = 0;         // rows
    int rowHeight = 1;     // an entry row with the gap below it
    int special = -1;      // the row of its own height, or -1
    int specialHeight = 0; // its height with the gap below it

    // The top of `row` from the top of the first row, and its height.
    int top(int row) const;
    int height(int row) const;
    // The row that holds `y` (from the top of the first row), or -1 outside the rows.
    int rowAt(int y) const;
    // All rows together.
    int total() const;
};
