#pragma once

// Counts the heap calls of the test executable that includes this (once) while a test asks for
// it: the global operator new and delete it replaces here, and malloc, calloc, realloc and free,
// which the executable links wrapped (q5_count_heap_calls in tests/CMakeLists.txt) so that
// library code calling std::malloc directly, as juce::HeapBlock does, is counted too.

#include <atomic>
#include <cstdlib>
#include <new>

extern "C"
{
    void* __real_malloc(std::size_t size);
    void* __real_calloc(std::size_t count, std::size_t size);
    void* __real_realloc(void* p, std::size_t size);
    void __real_free(void* p);
}

namespace allocationCounter
{
inline std::atomic<bool> counting{ false };
inline std::atomic<int> allocations{ 0 };

inline void count() noexcept
{
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
}

// Heap calls made by f: allocations, reallocations and frees.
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

extern "C"
{
    void* __wrap_malloc(std::size_t size)
    {
        allocationCounter::count();
        return __real_malloc(size);
    }

    void* __wrap_calloc(std::size_t count, std::size_t size)
    {
        allocationCounter::count();
        return __real_calloc(count, size);
    }

    void* __wrap_realloc(void* p, std::size_t size)
    {
        allocationCounter::count();
        return __real_realloc(p, size);
    }

    void __wrap_free(void* p)
    {
        if (p != nullptr)
            allocationCounter::count();
        __real_free(p);
    }
}

void* operator new(std::size_t size)
{
    allocationCounter::count();
    if (void* p = __real_malloc(size != 0 ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }
// The nothrow forms too (std::stable_sort's buffer), so that every plain form frees with free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    allocationCounter::count();
    return __real_malloc(size != 0 ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }

void operator delete(void* p) noexcept
{
    if (p != nullptr)
        allocationCounter::count();
    __real_free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }
