/*
 * Replaces the global new and delete, and keeps each block's size in a header before it, so that
 * delete knows how much to subtract from the live total.
 */
#include "bench/HeapMeter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

/// Stands in front of every block.
struct alignas(std::max_align_t) Header {
    std::size_t size;
};

std::atomic<std::size_t> liveBytes;

} // namespace

std::size_t carousel::LiveHeapBytes() {
    return liveBytes;
}

void* operator new(std::size_t size) {
    void* memory = std::malloc(sizeof(Header) + size);
    if (!memory)
        throw std::bad_alloc();
    liveBytes += size;
    // Adding 1 steps over the header; delete steps back by the same amount.
    return new (memory) Header{size} + 1;
}

void operator delete(void* block) noexcept {
    if (!block)
        return;
    Header* header = static_cast<Header*>(block) - 1;
    liveBytes -= header->size;
    std::free(header);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
