#include "tests/support/Allocations.h"

#include <cstddef>

// JUCE and Eigen call malloc themselves, so watching operator new would not be enough.

namespace
{
thread_local int numAllocations = 0;
}

// NOLINTBEGIN(bugprone-reserved-identifier, readability-*): the names are those of the run-time libraries
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// A sanitizer owns the allocator, and reports to this hook.
extern "C" [[gnu::visibility ("default")]] void __sanitizer_malloc_hook (void*, size_t)
{
    ++numAllocations;
}

#else

    #pragma GCC visibility push(default)

extern "C"
{
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);

    void* malloc (size_t size) noexcept
    {
        ++numAllocations;
        return __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        ++numAllocations;
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, size_t size) noexcept
    {
        ++numAllocations;
        return __libc_realloc (block, size);
    }
}

    #pragma GCC visibility pop

#endif
// NOLINTEND(bugprone-reserved-identifier, readability-*)

int QFN::test::countAllocations (const std::function<void()>& function)
{
    const auto before = numAllocations;
    function();
    return numAllocations - before;
}
