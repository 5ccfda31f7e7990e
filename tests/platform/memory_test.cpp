#include "platform/memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {

/// How far the end of the heap moves when it next has to grow, found by asking for blocks below the size that gets
/// pages of its own until one does not fit in what the heap holds.
std::ptrdiff_t NextGrowth(std::vector<void*>& held) {
    const char* const before = static_cast<const char*>(sbrk(0));
    for (int block = 0; block < 64; ++block) {
        held.push_back(std::malloc(512 * 1024));
        const char* const after = static_cast<const char*>(sbrk(0));
        if (after != before) return after - before;
    }
    return 0;
}

}  // namespace

// A launch grows the heap in a few large steps, and once the game has first handed memory back it grows, and can
// shrink, in small ones again.
TEST(MemoryTest, TheHeapGrowsInLargeStepsOnlyUntilMemoryIsFirstHandedBack) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer keeps a heap of its own";
#endif
    std::vector<void*> held;
    Platform::Memory::ReturnFreed();
    Platform::Memory::SetUpAllocator();
    const std::ptrdiff_t launching = NextGrowth(held);
    Platform::Memory::ReturnFreed();
    const std::ptrdiff_t later = NextGrowth(held);
    for (void* block : held) std::free(block);
    Platform::Memory::ReturnFreed();

    EXPECT_GE(launching, 64 << 20) << "while launching";
    EXPECT_GT(later, 0);
    EXPECT_LT(later, 4 << 20) << "after memory was handed back";
}
