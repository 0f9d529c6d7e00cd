#pragma once

// The window's thread and the bulk work beside it. Bulk work runs at a priority only a little
// below the window's thread, so that it keeps its share of the processor beside a busy program;
// on a quiet machine with few cores that share still takes time from a long turn of the window's
// event loop (a redraw, the first paint of a long list). So bulk work, at the points where it
// can pause, gives way to such a turn: while the window's thread has been busy in one turn for
// more than a millisecond, it waits a little for the turn to end. Short turns (a timer, a
// repaint of a few rows) cost it nothing, and it stops giving way to a turn that has lasted long
// (the window's thread then waits on something, or its frame is late anyway), so the work is
// never held up for long.
namespace ForegroundTurn {

// The window's thread: a turn of its event loop began, or it has nothing left to do and waits.
void begin();
void end();

// Bulk work, at a point where it holds nothing the window's thread may wait for: waits while
// a turn that began more than a millisecond ago and less than 50 ms ago is in progress, for at
// most 4 ms. Costs one atomic read when there is no turn; never waits on the window's thread.
// True when it waited.
bool giveWay();

} // namespace ForegroundTurn
