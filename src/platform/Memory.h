#pragma once

#include <QtGlobal>

namespace platform {

/// Has the allocator map by itself a large block that its heap cannot give from free space, so that the block goes
/// back to the system as soon as it is freed. Left to itself it may keep such blocks among the small ones after the
/// first was freed, so that each passing buffer of some megabytes, such as a reply packet being read, leaves a hole
/// that the small blocks never fill again. For the start of the program.
void returnLargeBlocksWhenFreed();

/// Asks the system to back the block with its large pages where it has them, before the block is first written, so
/// that filling some megabytes costs a few page faults instead of thousands. Only whole large pages inside the block
/// are concerned; the content stays as it is.
void preferLargePages(void* data, qsizetype size);

} // namespace platform
