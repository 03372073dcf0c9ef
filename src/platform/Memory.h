#pragma once

#include <QtGlobal>

namespace platform {

/// Has the allocator map by itself a large block that its heap cannot give from free space, so that the block goes
/// back to the system as soon as it is freed. Left to itself it may keep such blocks among the small ones after the
/// first was freed, so that each passing buffer of some megabytes, such as a reply packet being read, leaves a hole
/// that the small blocks never fill again. For the start of the program.
void returnLargeBlocksWhenFreed();

/// Has the system give a fresh block that is about to be filled all its pages in one step, rather than one at a time
/// as each is first written: for a block of some megabytes that costs most of filling it. Only a request: where the
/// system cannot, the pages come as they are written.
void preparePagesToFill(void* data, qsizetype size);

/// Gives back to the system the whole pages of a block that its owner will not read again, such as the part of a
/// large packet that has been read, while the rest of the block is still in use. Read again, such pages hold zeros.
/// Only a request: where the system cannot, the pages stay as they are.
void releasePagesRead(const void* data, qsizetype size);

/// Gives back to the system the pages that the allocator holds free between blocks in use, which it otherwise keeps
/// for blocks to come: before a large block is filled, so that it does not come on top of memory let go before it.
void returnFreeMemory();

} // namespace platform
