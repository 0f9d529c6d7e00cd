#pragma once

// The scheduling weight of threads that do bulk work beside the window.
namespace ThreadPriority {

// Lowers the calling thread's weight a few steps (a higher nice value for this thread alone),
// so that bulk work on many threads yields the processor to the thread that draws the window.
// Once per thread is enough; a failure leaves the thread as it was.
void lowerCurrentThread();

} // namespace ThreadPriority
