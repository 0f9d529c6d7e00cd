#pragma once

// The scheduling of threads that do bulk work beside the window.
namespace ThreadPriority {

// Puts the calling thread below every thread of normal priority (the idle scheduling policy,
// and the highest nice value), so that bulk work on many threads yields the processor to the
// thread that draws the window the moment it has something to do. The work still gets every
// core nothing else wants. Once per thread is enough; a failure leaves the thread as it was.
void lowerCurrentThread();

} // namespace ThreadPriority
