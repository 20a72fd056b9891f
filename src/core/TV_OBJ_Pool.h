// The slot pool of persistent items (TV_Object::operator new and delete).
// Part of the persistent object core.
#pragma once

#include <cstddef>

namespace TV_ItemPool {

// Blocks of up to MaxSlotSize bytes come from fixed-size slots; larger ones
// from the general heap.
constexpr std::size_t MaxSlotSize = 128;
// Slots a thread keeps per size before it hands half of them on.
constexpr int ThreadSlotLimit = 4096;

void* Allocate(std::size_t ASize);
// ASize is the size the block was allocated with.
void Free(void* APtr, std::size_t ASize) noexcept;

} // namespace TV_ItemPool
