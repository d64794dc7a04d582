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
// The nothrow forms too (std::stable_sort's buffer), so that every plain form frees with free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (allocationCounter::counting.load(std::memory_order_relaxed))
        allocationCounter::allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size != 0 ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
