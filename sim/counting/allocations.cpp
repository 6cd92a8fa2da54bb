// Counting replacements of the global allocation functions. Each one adds to
// a relaxed atomic counter and hands the request to the C library, so the
// cost is one increment; frees are not counted. The over-aligned forms stay
// the library's own (uncounted): nothing here asks for them, and their
// allocation and release must come from the same C library functions.
#include "sim/counting/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "sim/scripthost/script_host.h"

namespace {

std::atomic<std::uint64_t> pluginAllocations{0};
std::atomic<std::uint64_t> standInAllocations{0};
// Set once this file's statics are initialised, after the loader has
// relocated the stand-in: the loader's own early mallocs must not call into
// a library that is not ready.
bool ready = false;
[[maybe_unused]] const bool readyNow = (ready = true);

void count()
{
  const sim::ScriptHost* host = ready ? sim::ScriptHost::active() : nullptr;
  if (host != nullptr && host->pluginCodeRunning())
    pluginAllocations.fetch_add(1, std::memory_order_relaxed);
  else
    standInAllocations.fetch_add(1, std::memory_order_relaxed);
}

void* rawAllocate(std::size_t size);

void* allocate(std::size_t size)
{
  count();
  for (;;) {
    if (void* block = rawAllocate(size == 0 ? 1 : size)) return block;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

} // namespace

sim::AllocationCounts sim::allocationCounts()
{
  return {pluginAllocations.load(std::memory_order_relaxed), standInAllocations.load(std::memory_order_relaxed)};
}

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }

void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

// The C library's allocations too, where glibc offers its own entry points
// to forward to; a sanitizer keeps malloc for itself.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(_WIN32)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

// operator new is counted once, not again as a malloc.
namespace {
void* rawAllocate(std::size_t size) { return __libc_malloc(size); }
} // namespace

extern "C" {

void* malloc(std::size_t size)
{
  count();
  return __libc_malloc(size);
}

void* calloc(std::size_t count_, std::size_t size)
{
  count();
  return __libc_calloc(count_, size);
}

void* realloc(void* block, std::size_t size)
{
  count();
  return __libc_realloc(block, size);
}
}
#else
namespace {
void* rawAllocate(std::size_t size) { return std::malloc(size); }
} // namespace
#endif
