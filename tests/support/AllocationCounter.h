#pragma once

// Replaces the global allocation functions of the test executable that includes this (once) and
// counts allocations while a test asks for it; everything else passes straight through.

#include <atomic>
#include <cstdlib>
#include <new>

namespace allocationCounter
{
inline std::atomic<bool> counting { false };
inline std::atomic<int> allocations { 0 };

// Allocations made by f.
template <typename F>
int during(F&& f)
{
    allocations = 0;
    counting = true;
    f();
    counting = false;
    return allocations.load();
}
} // namespace allocationCounter

void* operator new(std::size_t size)
{
    if (allocationCounter::counting.load(std::memory_order_relaxed))
        allocationCounter::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size != 0 ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
