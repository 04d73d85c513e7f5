/*
 * Counts, for each thread, the calls to the replaced operator new, which takes its memory from
 * malloc.
 */
#include "playtest/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocations = 0;

}  // namespace

std::uint64_t AllocationCount() {
    return allocations;
}

// The sanitizer build keeps its own operators, and counts nothing.
#ifndef __SANITIZE_ADDRESS__

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for exhausted memory here, so zero becomes one
    // byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
