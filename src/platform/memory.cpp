#include "platform/memory.h"

#include <malloc.h>

#include "engine/core/static.h"
#include "engine/core/time.h"

namespace Platform::Memory {

namespace {

constexpr float DelaySeconds = 1;
/// Pictures and their copies are larger. Setting it also stops the allocator from raising it. The allocator's own first
/// threshold, an eighth of this, would give each of the many middling blocks of a launch fresh pages, which costs it a
/// tenth more time.
constexpr int LargeBlockBytes = 1024 * 1024;
/// All game logic runs on the main thread; the others (the software rasteriser's, the decoders') ask for little, and
/// each of the allocator's own heaps for them keeps what it once held. Two are enough to keep them from waiting on
/// each other's locks.
constexpr int Heaps = 2;
/// The graphics driver frees and asks again for each frame's vertices and commands at the top of the heap: a few
/// hundred kilobytes for a menu, and more than 2 MB for a level's win wave. Were a free top of that size handed back,
/// each frame would shrink the heap and grow it again: the system then makes every core that runs a thread of the
/// process forget those pages, and zeroes them anew. A free top larger than this is handed back as soon as it is freed;
/// a smaller one when a screen comes to rest.
constexpr int KeptTopBytes = 4 * 1024 * 1024;

/// A launch makes most of what the game will hold in a few hundred milliseconds: with the allocator's own small pad,
/// its heap grows in thousands of small steps, and gives its top back and asks for it again as blocks come and go. A
/// large pad lets it grow in a few large ones. It lasts until the game first hands memory back, once the launch has
/// come to rest: left in place, it would keep every heap from shrinking by less than it.
constexpr int LaunchTopPadBytes = 128 * 1024 * 1024;
/// The allocator's own.
constexpr int TopPadBytes = 128 * 1024;

Engine::Static<bool> isPending;

}  // namespace

void ReturnFreedSoon() {
    if (std::exchange(*isPending, true)) return;
    // The allocator keeps what is freed for the next request; after a level or a screen most of it is not asked again.
    Engine::Delay(DelaySeconds, Engine::TimeMode::Unscaled).Then(nullptr, [] {
        *isPending = false;
        ReturnFreed();
    });
}

void ReturnFreed() {
    mallopt(M_TOP_PAD, TopPadBytes);
    malloc_trim(0);
}

void SetUpAllocator() {
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, KeptTopBytes);
    mallopt(M_ARENA_MAX, Heaps);
    mallopt(M_TOP_PAD, LaunchTopPadBytes);
}

}  // namespace Platform::Memory
