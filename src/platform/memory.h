#pragma once

/// The process's own memory.
namespace Platform::Memory {

/// Hands the memory that has been freed back to the system a second from now, once the frames in between have let go
/// of what they still held. Calls before then are one.
void ReturnFreedSoon();
/// Hands the memory that has been freed back to the system now.
void ReturnFreed();
/// Gives every large block, such as a picture's pixels or a texture's copy, pages of its own, which go back to the
/// system as soon as it is freed. Otherwise the allocator, once such a block is freed, keeps later ones in its heap,
/// where what they leave when freed stays with the process. The threads other than the main one share few heaps.
void SetUpAllocator();

}  // namespace Platform::Memory
