/*
 * Replaces the C allocation functions for the whole process, passing each request to glibc and
 * counting the block in atomic totals shared by all threads. The totals hold the bytes in use,
 * their highest value and the largest single request. A measurement starts with a restart, then
 * reads the peak growth or the largest request. Where the replacements are compiled out the totals
 * stay zero, and availability is reported as false.
 */
#include "HeapMeter.h"

#include <sys/resource.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <malloc.h>

namespace {

// Constant initialisation makes these usable by allocations that run before other static objects
// are constructed.
std::atomic<int64_t> inUse { 0 };
std::atomic<int64_t> peak { 0 };
std::atomic<int64_t> largest { 0 };
std::atomic<int64_t> base { 0 };

}

#ifndef SCANBOOTH_CORPUS_NO_HEAP_METER

// glibc exports its allocator under these names, so the replacements below count and hand on.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void* __libc_valloc(size_t);
void* __libc_pvalloc(size_t);
void __libc_free(void*);
}

namespace {

void raise(std::atomic<int64_t>& mark, int64_t value)
{
    int64_t seen = mark.load(std::memory_order_relaxed);
    // A failed exchange reloads `seen`, so the loop ends once this value is stored or another
    // thread has stored one at least as high.
    while (value > seen && !mark.compare_exchange_weak(seen, value, std::memory_order_relaxed)) {
    }
}

// Counted by the usable size of each block, so a free subtracts exactly what its allocation added.
void* counted(void* block, size_t requested)
{
    // A refused request counts too: asking for a gigabyte is the fault, whether or not it is granted.
    raise(largest, int64_t(requested));
    if (!block)
        return nullptr;
    const int64_t now = inUse.fetch_add(int64_t(malloc_usable_size(block)), std::memory_order_relaxed) + int64_t(malloc_usable_size(block));
    raise(peak, now);
    return block;
}

void uncount(void* block)
{
    if (block)
        inUse.fetch_sub(int64_t(malloc_usable_size(block)), std::memory_order_relaxed);
}

}

extern "C" {

void* malloc(size_t size) { return counted(__libc_malloc(size), size); }
void* calloc(size_t count, size_t size) { return counted(__libc_calloc(count, size), count * size); }
void* memalign(size_t alignment, size_t size) { return counted(__libc_memalign(alignment, size), size); }
void* aligned_alloc(size_t alignment, size_t size) { return counted(__libc_memalign(alignment, size), size); }
void* valloc(size_t size) { return counted(__libc_valloc(size), size); }
void* pvalloc(size_t size) { return counted(__libc_pvalloc(size), size); }

void free(void* block)
{
    // The usable size can be read only while the block is still allocated, so the count comes
    // before the release.
    uncount(block);
    __libc_free(block);
}

void* realloc(void* block, size_t size)
{
    // Read before the call, since a block that moves is already freed afterwards.
    const int64_t before = block ? int64_t(malloc_usable_size(block)) : 0;
    void* moved = __libc_realloc(block, size);
    if (!moved) // the old block stays, unless it was a free by realloc of size 0
        return size == 0 ? (inUse.fetch_sub(before, std::memory_order_relaxed), nullptr) : nullptr;
    inUse.fetch_sub(before, std::memory_order_relaxed);
    return counted(moved, size);
}

void* reallocarray(void* block, size_t count, size_t size)
{
    size_t total = 0;
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(block, total);
}

int posix_memalign(void** out, size_t alignment, size_t size)
{
    void* block = counted(__libc_memalign(alignment, size), size);
    if (!block)
        return ENOMEM;
    *out = block;
    return 0;
}

}

#endif

namespace corpus {

bool HeapMeter::available()
{
#ifdef SCANBOOTH_CORPUS_NO_HEAP_METER
    return false;
#else
    return true;
#endif
}

void HeapMeter::restart()
{
    // Base and peak start equal, so blocks already held cancel out: with 30 MB in use at the
    // restart, a climb to 42 MB and a fall to 35 MB, the growth reads 12 MB.
    const int64_t now = inUse.load(std::memory_order_relaxed);
    base.store(now, std::memory_order_relaxed);
    peak.store(now, std::memory_order_relaxed);
    largest.store(0, std::memory_order_relaxed);
}

int64_t HeapMeter::peakGrowth() { return peak.load(std::memory_order_relaxed) - base.load(std::memory_order_relaxed); }

int64_t HeapMeter::largestRequest() { return largest.load(std::memory_order_relaxed); }

int64_t peakResidentBytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes. It covers the process since its start, so restarting
    // the meter does not lower it.
    return int64_t(usage.ru_maxrss) * 1024;
}

}
