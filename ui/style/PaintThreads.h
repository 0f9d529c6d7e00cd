#pragma once

// Qt's raster paint engine splits a large fill across the global thread pool, and the pool makes
// its threads on the painting thread when a fill first needs them, and again after every 30 idle
// seconds. In the middle of a scan that means mapping thread stacks on the window's thread while
// the scan's threads hold the process's address-space lock: 7-14 ms of a frame, waiting. A window
// makes the pool's threads when it is made, and keeps them. Call on the main thread; later calls
// do nothing.
void keepPaintThreads();
