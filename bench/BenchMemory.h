// Heap accounting of the bench program: every malloc family call of the
// process (Qt's texts included) is counted, so a load's peak allocation can
// be compared with what the loaded tree keeps.
#pragma once

#include <cstdint>

namespace BenchMemory {

// Bytes allocated and not yet freed.
std::int64_t Current();
// The highest Current() since the last ResetPeak().
std::int64_t Peak();
void ResetPeak();
// Counting is off until switched on; blocks allocated while it is off are
// not subtracted when they are freed, so measure what is made while on.
void SetCounting(bool AOn);

} // namespace BenchMemory
