// The slot pool of persistent items: blocks stay apart and keep their bytes,
// freed slots are used again, and slots move between threads.
#include "core/TV_OBJ_Pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

struct TBlock {
  unsigned char* Bytes;
  std::size_t Size;
};

unsigned char PatternOf(std::size_t AIndex) { return static_cast<unsigned char>(AIndex * 37 + 11); }

// AEach blocks of every size up to one above the largest slot, each filled
// with a pattern of its own.
std::vector<TBlock> AllocateFilled(int AEach) {
  std::vector<TBlock> blocks;
  for (std::size_t size = 1; size <= TV_ItemPool::MaxSlotSize + 1; ++size) {
    for (int i = 0; i < AEach; ++i) {
      auto* bytes = static_cast<unsigned char*>(TV_ItemPool::Allocate(size));
      std::memset(bytes, PatternOf(blocks.size()), size);
      blocks.push_back({bytes, size});
    }
  }
  return blocks;
}

// Every block still holds its own pattern: no two blocks share bytes.
void ExpectIntact(const std::vector<TBlock>& ABlocks) {
  for (std::size_t i = 0; i < ABlocks.size(); ++i) {
    const TBlock& block = ABlocks[i];
    ASSERT_TRUE(std::all_of(block.Bytes, block.Bytes + block.Size,
                            [&](unsigned char c) { return c == PatternOf(i); }))
        << "block " << i << " of " << block.Size << " bytes";
  }
}

void FreeAll(const std::vector<TBlock>& ABlocks) {
  for (const TBlock& block : ABlocks) TV_ItemPool::Free(block.Bytes, block.Size);
}

std::set<void*> Addresses(const std::vector<TBlock>& ABlocks) {
  std::set<void*> addresses;
  for (const TBlock& block : ABlocks) addresses.insert(block.Bytes);
  return addresses;
}

// The addresses of ACount blocks of one slot size, made and then freed in a
// thread of their own.
std::set<void*> UsedInThread(std::size_t ASize, int ACount) {
  std::set<void*> addresses;
  std::thread([&] {
    std::vector<void*> blocks;
    for (int i = 0; i < ACount; ++i) blocks.push_back(TV_ItemPool::Allocate(ASize));
    addresses.insert(blocks.begin(), blocks.end());
    for (void* block : blocks) TV_ItemPool::Free(block, ASize);
  }).join();
  return addresses;
}

bool Overlap(const std::set<void*>& A, const std::set<void*>& B) {
  return std::any_of(A.begin(), A.end(), [&](void* p) { return B.count(p) > 0; });
}

} // namespace

TEST(ItemPool, BlocksOfEverySizeStayApartAndFreedSlotsAreUsedAgain) {
  const std::vector<TBlock> first = AllocateFilled(150);
  ExpectIntact(first);
  const std::set<void*> firstAddresses = Addresses(first);
  EXPECT_EQ(firstAddresses.size(), first.size());
  FreeAll(first);

  const std::vector<TBlock> second = AllocateFilled(150);
  ExpectIntact(second);
  EXPECT_TRUE(Overlap(firstAddresses, Addresses(second)));
  FreeAll(second);
}

TEST(ItemPool, SlotsOfAnEndedThreadServeOtherThreads) {
  // Fewer than a thread keeps: only the thread's end hands them on.
  const std::set<void*> freed = UsedInThread(40, 100);
  EXPECT_TRUE(Overlap(freed, UsedInThread(40, 64)));
}

TEST(ItemPool, AThreadHandsOnWhatItDoesNotKeep) {
  std::set<void*> spilled;
  std::set<void*> taken;
  std::thread keeper([&] {
    std::vector<void*> blocks;
    for (int i = 0; i < TV_ItemPool::ThreadSlotLimit + 100; ++i)
      blocks.push_back(TV_ItemPool::Allocate(72));
    for (void* block : blocks) TV_ItemPool::Free(block, 72);
    spilled.insert(blocks.begin(), blocks.end());
    // While this thread still holds its slots, another one gets some of them.
    taken = UsedInThread(72, 64);
  });
  keeper.join();
  EXPECT_TRUE(Overlap(spilled, taken));
}

TEST(ItemPool, ThreadsFreeEachOthersBlocks) {
  constexpr int Threads = 4;
  std::vector<std::vector<TBlock>> made(Threads);
  std::vector<std::thread> makers;
  for (int t = 0; t < Threads; ++t)
    makers.emplace_back([&, t] { made[t] = AllocateFilled(40); });
  for (std::thread& maker : makers) maker.join();
  // Each thread frees the blocks the next one made, checking them first.
  std::vector<std::thread> freers;
  for (int t = 0; t < Threads; ++t) {
    freers.emplace_back([&, t] {
      const std::vector<TBlock>& blocks = made[(t + 1) % Threads];
      ExpectIntact(blocks);
      FreeAll(blocks);
    });
  }
  for (std::thread& freer : freers) freer.join();
  const std::vector<TBlock> again = AllocateFilled(40);
  ExpectIntact(again);
  FreeAll(again);
}
