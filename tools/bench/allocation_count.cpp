/*
 * Replaces the plain and nothrow operator new, so that each call adds one to a count kept for the
 * calling thread.
 */
#include <cstdlib>
#include <new>

#include "bench/benchmark.h"

namespace {

thread_local long Allocations = 0;

}  // namespace

long Bench::AllocationCount() {
    return Allocations;
}

void* operator new(std::size_t size) {
    ++Allocations;
    // malloc may return null for zero bytes, which would pass for a failure here.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++Allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
