#pragma once

// The scheduling of threads that do bulk work beside the window.
namespace ThreadPriority {

// Puts the calling thread a little below threads of normal priority: the batch policy at a nice
// value of 2. The work the user waits for (scans, the clean, the Space Map's sizes) still gets
// its share of a core that another program keeps busy, so it finishes while a build runs beside
// it; the window's thread, at normal priority, weighs more and is never kept waiting by a worker
// that wakes. Once per thread is enough; a failure leaves the thread as it was.
void lowerCurrentThread();

} // namespace ThreadPriority
