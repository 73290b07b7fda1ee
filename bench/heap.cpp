/*
 * Replaces the global operator new and delete with versions that keep a running total of bytes in
 * use and its high mark. Both sides count malloc_usable_size, the block's real size, so freeing
 * takes off exactly what allocating added. The counters are atomic because threads may allocate at
 * once.
 */
#include "heap.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

void* Take(std::size_t size) {
    void* memory = std::malloc(size ? size : 1);
    if (!memory)
        throw std::bad_alloc();
    const std::size_t now = live += malloc_usable_size(memory);
    std::size_t high = peak;
    // A failed exchange reloads high, so the loop ends once the peak is at least now, whichever
    // thread raised it.
    while (now > high && !peak.compare_exchange_weak(high, now)) {
    }
    return memory;
}

void Give(void* memory) noexcept {
    if (memory) {
        live -= malloc_usable_size(memory);
        std::free(memory);
    }
}

} // namespace

std::size_t heap::Live() {
    return live;
}
std::size_t heap::Peak() {
    return peak;
}
void heap::ResetPeak() {
    peak = live.load();
}

void* operator new(std::size_t size) {
    return Take(size);
}
void* operator new[](std::size_t size) {
    return Take(size);
}
void operator delete(void* memory) noexcept {
    Give(memory);
}
void operator delete[](void* memory) noexcept {
    Give(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    Give(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    Give(memory);
}
