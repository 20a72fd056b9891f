// The comparison record of an object and the states of the object-tree
// comparison.
// Part of the persistent object core; TV_OBJ.h gathers it.
#pragma once

#include "core/TV_OBJ_ClassInfo.h"

#include <initializer_list>

class TV_Vorlix;

// ---------------------------------------------------------------------------
// Comparison record (filled by the object-tree comparison)

enum class TClassCompareState : quint8 {
  ccmpst_Unknown = 0,
  ccmpst_SameClass = 1,
  ccmpst_SameClassChildsDifferent = 2,
  ccmpst_SameClassPropsDifferent = 3,
  ccmpst_NewClass = 4,
  ccmpst_NewChildClass = 5,
  ccmpst_MissingClass = 6,
  ccmpst_MissingChildClass = 7,
  ccmpst_DifferentItemsOrder = 8,
};

// A set of comparison states in 16 bits, bit n for value n.
class TClassCompareStates {
public:
  constexpr TClassCompareStates() = default;
  constexpr TClassCompareStates(std::initializer_list<TClassCompareState> AStates) {
    for (TClassCompareState state : AStates)
      FBits |= Bit(state);
  }
  constexpr bool Contains(TClassCompareState AState) const { return (FBits & Bit(AState)) != 0; }
  constexpr void Include(TClassCompareState AState) { FBits |= Bit(AState); }
  constexpr void Exclude(TClassCompareState AState) { FBits &= ~Bit(AState); }
  constexpr quint16 Bits() const { return FBits; }

private:
  static constexpr quint16 Bit(TClassCompareState AState) {
    return static_cast<quint16>(1u << static_cast<quint8>(AState));
  }
  quint16 FBits = 0;
};

// The display filter of the comparison window.
enum class TClassCompareDisplay : quint8 {
  ccmpstd_All = 0,
  ccmpstd_AllDiffs = 1,
  ccmpstd_Diffs = 2,
  ccmpstd_New = 3,
};

// The comparison record of one object. For a source object FCompareClass is
// its partner on the other side, FCompareResultClass the partner's result
// item and FMyCompareResultClass its own; for a result item FCompareClass is
// the source object on the other side it stands against and
// FCompareResultClass its counterpart in the other result tree. None owns.
class TV_VorlixCompare {
public:
  TV_Vorlix* FCompareClass = nullptr;
  TV_Vorlix* FCompareResultClass = nullptr;
  TV_Vorlix* FMyCompareResultClass = nullptr;
  TClassCompareState FCompareState = TClassCompareState::ccmpst_Unknown;

  void Assign(const TV_VorlixCompare& ASourceCompare) { *this = ASourceCompare; }
};
