// The slot pool of persistent items: loading a tree makes one property per
// stored value, and the general heap's bookkeeping for that many small
// objects costs more than reading them. Items of up to 128 bytes take
// fixed-size slots; each thread keeps free slots of its own and trades them
// with a shared list in batches. Slots go back to the pool, never to the
// system: the pool keeps what the largest tree needed.
#include "core/TV_OBJ_Pool.h"

#include "core/TV_OBJ.h"

#include <mutex>
#include <new>
#include <vector>

// Under the address sanitizer every item stays a heap block of its own, so
// that misuse of an item is still caught; the pool itself is tested there
// through its own functions.
#if defined(__SANITIZE_ADDRESS__)
#define VORLIX_ITEM_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORLIX_ITEM_POOL 0
#endif
#endif
#ifndef VORLIX_ITEM_POOL
#define VORLIX_ITEM_POOL 1
#endif

namespace {

constexpr std::size_t SlotUnit = 16;
constexpr std::size_t SizeClasses = TV_ItemPool::MaxSlotSize / SlotUnit;
constexpr std::size_t ChunkBytes = 64 * 1024;
constexpr int BatchSlots = 64;     // slots moved between a thread and the shared list at once
using TV_ItemPool::ThreadSlotLimit;

struct TSlot {
  TSlot* Next;
};

// The shared free lists and the chunk being cut into slots.
struct TSharedPool {
  std::mutex Lock;
  TSlot* Free[SizeClasses] = {};
  char* ChunkPos = nullptr;
  char* ChunkEnd = nullptr;
  // Every chunk, so that the memory stays reachable for leak checkers.
  std::vector<void*> Chunks;
};

TSharedPool& Shared() {
  // Never destroyed: items freed during the program's exit still return here.
  static TSharedPool* Pool = new TSharedPool;
  return *Pool;
}

// Plain data, so that it stays usable while the thread's other thread-local
// objects are destroyed; Retired sends frees to the shared list from then on.
struct TThreadSlots {
  TSlot* Free[SizeClasses];
  int Count[SizeClasses];
  bool Retired;
};
__attribute__((tls_model("initial-exec"))) thread_local TThreadSlots ThreadSlots{};

// Hands a thread's slots to the shared list when the thread ends.
struct TThreadSlotsReturn {
  ~TThreadSlotsReturn() {
    TSharedPool& shared = Shared();
    const std::lock_guard<std::mutex> lock(shared.Lock);
    for (std::size_t c = 0; c < SizeClasses; ++c) {
      while (TSlot* slot = ThreadSlots.Free[c]) {
        ThreadSlots.Free[c] = slot->Next;
        slot->Next = shared.Free[c];
        shared.Free[c] = slot;
      }
      ThreadSlots.Count[c] = 0;
    }
    ThreadSlots.Retired = true;
  }
};
thread_local TThreadSlotsReturn ThreadSlotsReturn;

// One slot from the shared list or a new chunk; the lock is held.
TSlot* TakeShared(TSharedPool& AShared, std::size_t AClass) {
  if (TSlot* slot = AShared.Free[AClass]) {
    AShared.Free[AClass] = slot->Next;
    return slot;
  }
  const std::size_t size = (AClass + 1) * SlotUnit;
  if (static_cast<std::size_t>(AShared.ChunkEnd - AShared.ChunkPos) < size) {
    // The rest of the old chunk (less than one slot) stays unused.
    AShared.Chunks.reserve(AShared.Chunks.size() + 1);
    AShared.ChunkPos = static_cast<char*>(::operator new(ChunkBytes));
    AShared.Chunks.push_back(AShared.ChunkPos);
    AShared.ChunkEnd = AShared.ChunkPos + ChunkBytes;
  }
  auto* slot = reinterpret_cast<TSlot*>(AShared.ChunkPos);
  AShared.ChunkPos += size;
  return slot;
}

// A batch of slots for the thread's empty list, one of them handed out.
[[gnu::noinline]] void* Refill(std::size_t AClass) {
  TSharedPool& shared = Shared();
  const std::lock_guard<std::mutex> lock(shared.Lock);
  TThreadSlots& own = ThreadSlots;
  if (own.Retired) return TakeShared(shared, AClass);
  // The first use in a thread arms the return of its slots at the thread's end.
  (void)&ThreadSlotsReturn;
  for (int i = 0; i < BatchSlots; ++i) {
    TSlot* slot = TakeShared(shared, AClass);
    slot->Next = own.Free[AClass];
    own.Free[AClass] = slot;
  }
  own.Count[AClass] = BatchSlots - 1;
  TSlot* slot = own.Free[AClass];
  own.Free[AClass] = slot->Next;
  return slot;
}

// A slot back to an empty or full thread list, or after the thread's end to
// the shared list; a full list gives half of its slots to the shared list.
[[gnu::noinline]] void FreeSlow(std::size_t AClass, TSlot* ASlot) {
  TThreadSlots& own = ThreadSlots;
  if (!own.Retired && own.Count[AClass] < ThreadSlotLimit) {
    (void)&ThreadSlotsReturn;
    ASlot->Next = own.Free[AClass];
    own.Free[AClass] = ASlot;
    ++own.Count[AClass];
    return;
  }
  TSharedPool& shared = Shared();
  const std::lock_guard<std::mutex> lock(shared.Lock);
  if (own.Retired) {
    ASlot->Next = shared.Free[AClass];
    shared.Free[AClass] = ASlot;
    return;
  }
  ASlot->Next = own.Free[AClass];
  own.Free[AClass] = ASlot;
  for (int i = 0; i < ThreadSlotLimit / 2; ++i) {
    TSlot* slot = own.Free[AClass];
    own.Free[AClass] = slot->Next;
    slot->Next = shared.Free[AClass];
    shared.Free[AClass] = slot;
  }
  own.Count[AClass] = ThreadSlotLimit + 1 - ThreadSlotLimit / 2;
}

} // namespace

void* TV_ItemPool::Allocate(std::size_t ASize) {
  if (ASize == 0 || ASize > SizeClasses * SlotUnit) return ::operator new(ASize);
  const std::size_t sizeClass = (ASize - 1) / SlotUnit;
  TThreadSlots& own = ThreadSlots;
  if (TSlot* slot = own.Free[sizeClass]) {
    own.Free[sizeClass] = slot->Next;
    --own.Count[sizeClass];
    return slot;
  }
  return Refill(sizeClass);
}

void TV_ItemPool::Free(void* APtr, std::size_t ASize) noexcept {
  if (!APtr) return;
  if (ASize == 0 || ASize > SizeClasses * SlotUnit) {
    ::operator delete(APtr);
    return;
  }
  const std::size_t sizeClass = (ASize - 1) / SlotUnit;
  TThreadSlots& own = ThreadSlots;
  auto* slot = static_cast<TSlot*>(APtr);
  // An empty list may be a thread's first: the slow path arms the return of its slots.
  if (!own.Free[sizeClass] || own.Count[sizeClass] >= ThreadSlotLimit) {
    FreeSlow(sizeClass, slot);
    return;
  }
  slot->Next = own.Free[sizeClass];
  own.Free[sizeClass] = slot;
  ++own.Count[sizeClass];
}

#if VORLIX_ITEM_POOL
void* TV_Object::operator new(std::size_t ASize) { return TV_ItemPool::Allocate(ASize); }
void TV_Object::operator delete(void* APtr, std::size_t ASize) noexcept {
  TV_ItemPool::Free(APtr, ASize);
}
#else
void* TV_Object::operator new(std::size_t ASize) { return ::operator new(ASize); }
void TV_Object::operator delete(void* APtr, std::size_t) noexcept { ::operator delete(APtr); }
#endif
