#include "platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

#if defined(__linux__)
namespace {

/// Advises the system of the pages wholly inside the block: those it shares at its ends may hold what others use.
void adviseWholePages(const void* data, qsizetype size, int advice)
{
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr begin = (quintptr(data) + page - 1) & ~(page - 1);
    const quintptr end = (quintptr(data) + quintptr(size)) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, advice);
}

} // namespace
#endif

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

void preparePagesToFill([[maybe_unused]] void* data, [[maybe_unused]] qsizetype size)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // A kernel older than the flag refuses it, which changes nothing.
    adviseWholePages(data, size, MADV_POPULATE_WRITE);
#endif
}

void releasePagesRead([[maybe_unused]] const void* data, [[maybe_unused]] qsizetype size)
{
#if defined(__linux__)
    adviseWholePages(data, size, MADV_DONTNEED);
#endif
}

void returnFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform
