#include "platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void returnLargeBlocksWhenFreed()
{
#if defined(__GLIBC__)
    // Left alone, glibc raises its mmap threshold to the size of each mapped block that is freed, up to 32 MB, so that
    // a reload's blocks come from the heap and stay with the process after it. Fixing the threshold stops that: a
    // block of 256 KB or more that the heap cannot give from its free space is mapped by itself and returned to the
    // system when freed. Blocks between 128 and 256 KB, which the default threshold would map, come from the heap.
    // Setting it also fixes the trim threshold at its default of 128 KB, which glibc would otherwise raise along with
    // the mmap threshold.
    constexpr int LargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

} // namespace platform
