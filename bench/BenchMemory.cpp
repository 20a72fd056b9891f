// Interposes the malloc family (glibc): the bench executable's definitions
// win over the C library's for every library of the process, and forward to
// glibc's own entry points.
#include "BenchMemory.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <malloc.h>

extern "C" {
void* __libc_malloc(size_t ASize);
void* __libc_calloc(size_t ACount, size_t ASize);
void* __libc_realloc(void* APtr, size_t ASize);
void* __libc_memalign(size_t AAlignment, size_t ASize);
void __libc_free(void* APtr);
}

namespace {

std::atomic<std::int64_t> CurrentBytes{0};
std::atomic<std::int64_t> PeakBytes{0};
// Off while timing, so that counting does not tax programs that allocate more.
std::atomic<bool> Counting{false};

void Added(void* APtr) {
  if (!APtr || !Counting.load(std::memory_order_relaxed)) return;
  const auto now = CurrentBytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(APtr)),
                                          std::memory_order_relaxed) +
                   static_cast<std::int64_t>(malloc_usable_size(APtr));
  auto peak = PeakBytes.load(std::memory_order_relaxed);
  while (now > peak && !PeakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}

void Removed(void* APtr) {
  if (APtr && Counting.load(std::memory_order_relaxed))
    CurrentBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(APtr)),
                           std::memory_order_relaxed);
}

} // namespace

std::int64_t BenchMemory::Current() { return CurrentBytes.load(); }
std::int64_t BenchMemory::Peak() { return PeakBytes.load(); }
void BenchMemory::ResetPeak() { PeakBytes.store(CurrentBytes.load()); }
void BenchMemory::SetCounting(bool AOn) { Counting.store(AOn); }

extern "C" {

void* malloc(size_t ASize) {
  void* p = __libc_malloc(ASize);
  Added(p);
  return p;
}

void* calloc(size_t ACount, size_t ASize) {
  void* p = __libc_calloc(ACount, ASize);
  Added(p);
  return p;
}

void* realloc(void* APtr, size_t ASize) {
  Removed(APtr);
  void* p = __libc_realloc(APtr, ASize);
  // A failed realloc keeps the old block.
  Added(p ? p : (ASize ? APtr : nullptr));
  return p;
}

void free(void* APtr) {
  Removed(APtr);
  __libc_free(APtr);
}

void* memalign(size_t AAlignment, size_t ASize) {
  void* p = __libc_memalign(AAlignment, ASize);
  Added(p);
  return p;
}

void* aligned_alloc(size_t AAlignment, size_t ASize) { return memalign(AAlignment, ASize); }

int posix_memalign(void** AResult, size_t AAlignment, size_t ASize) {
  void* p = memalign(AAlignment, ASize);
  if (!p) return ENOMEM;
  *AResult = p;
  return 0;
}

} // extern "C"
