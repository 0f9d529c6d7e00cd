#include "platform/HeapReuse.h"

#include <malloc.h>

void HeapReuse::keepLargeBlocks()
{
    // The largest threshold glibc accepts on 64-bit systems.
    constexpr int largest = 32 * 1024 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, largest);
    // The top of the heap is given back only when this much of it is free.
    ::mallopt(M_TRIM_THRESHOLD, 8 * largest);
}
