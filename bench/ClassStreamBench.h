// What the class-stream bench reports beside Google Benchmark's own table.
#pragma once

#include <vector>

// The speed of ours as a share of a minimal reader or writer of the same
// input: Baseline's time / Measured's time; Goal 0 means measure only.
struct TBenchRatio {
  const char* Title;
  const char* Baseline;
  const char* Measured;
  double Goal;
};

// A read's peak allocation beside the allocation its loaded tree keeps.
struct TBenchMemoryLine {
  const char* Title;
  double PeakBytes;
  double TreeBytes;
  int Objects;
  double Goal;
};

std::vector<TBenchRatio> ClassStreamRatios();
// Loading one object's tables from SQLite beside plain QtSql reads.
std::vector<TBenchRatio> ObjectLoadRatios();
std::vector<TBenchMemoryLine> ClassStreamMemory();
