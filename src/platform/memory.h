#pragma once

/// The process's own memory.
namespace Platform::Memory {

/// Hands the memory that has been freed back to the system a second from now, once the frames in between have let go
/// of what they still held. Calls before then are one.
void ReturnFreedSoon();

}  // namespace Platform::Memory
