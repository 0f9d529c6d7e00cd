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

// Bulk work that runs on several threads at once (the Space Map's walks, one per entry, and the
// page's orderer) takes one of the places beside the window's thread for each piece of it, at a
// point where it holds nothing, and leaves it after. There are as many places as the process
// has cores but one. A thread that finds every place taken while a turn that began more than a
// millisecond ago is in progress waits, as giveWay does (for at most 4 ms, and never for a turn
// older than 50 ms), until a place is left or the turn ends; then it goes on whatever the count.
// So a long turn keeps a core of its own, and the other cores stay busy meanwhile: work that
// only gave way would leave them idle. True when it waited.
bool takePlace();
void leavePlace();
// The number of places (tests); by default the cores this process may run on, less one, and
// at least one.
void setPlaces(int places);
int places();

} // namespace ForegroundTurn
