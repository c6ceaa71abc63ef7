/*
 * Counts the heap calls that one thread makes while a piece of work runs, either through the
 * sanitizer's allocator hooks or by replacing glibc's malloc family, depending on the build. Both
 * ways add to a per-thread counter, and the public function reports how far it moved.
 */
#include "tests/engine/HeapWatch.h"

#include <cstdlib>

// JUCE's containers call malloc directly, so replacing operator new would miss them.

namespace
{
thread_local int heapCalls = 0;
}

#ifndef __has_feature
#define __has_feature(name) 0
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || __has_feature(address_sanitizer)                  \
    || __has_feature(thread_sanitizer)

extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, std::size_t),
                                                          void (*) (const volatile void*));

static const bool canWatch =
    __sanitizer_install_malloc_and_free_hooks ([] (const volatile void*, std::size_t) { ++heapCalls; },
                                               [] (const volatile void*) { ++heapCalls; })
    != 0;

#elif defined(__GLIBC__)

extern "C" {
void* __libc_malloc (std::size_t);
void* __libc_calloc (std::size_t, std::size_t);
void* __libc_realloc (void*, std::size_t);
void __libc_free (void*);

// clang-format off
    void* malloc (std::size_t size) noexcept                    { ++heapCalls; return __libc_malloc (size); }
    void* calloc (std::size_t count, std::size_t size) noexcept { ++heapCalls; return __libc_calloc (count, size); }
    void* realloc (void* block, std::size_t size) noexcept      { ++heapCalls; return __libc_realloc (block, size); }
    // Freeing null touches no heap, so the comparison adds 0 for it and 1 for a real block.
    void free (void* block) noexcept                            { heapCalls += block != nullptr; __libc_free (block); }
// clang-format on
}

static const bool canWatch = true;

#else

static const bool canWatch = false;

#endif

std::optional<int> Thudmesh::countHeapCalls (const std::function<void()>& work)
{
    // A difference is taken instead of resetting the counter, so watched work can itself watch a
    // part of what it does.
    const auto before = heapCalls;
    work();
    return canWatch ? std::optional (heapCalls - before) : std::nullopt;
}
