#pragma once

// How the process's heap treats large blocks.
namespace HeapReuse {

// Makes large blocks (up to 32 MB: the window's images, a repaint's layers) come from the heap
// and keeps what is freed there for the next one, instead of mapping fresh pages for every block
// and giving them back when it is freed. Every fresh page costs a fault on first touch: a
// 6 MB image at a 2x pixel ratio is about 1,500 of them, milliseconds of the main thread on
// every repaint that makes one (tens of milliseconds on a virtual machine). The price is memory
// the process keeps once it has used it. Call once, early, before the window exists.
void keepLargeBlocks();

} // namespace HeapReuse
