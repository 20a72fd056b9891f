// Benchmarks of the object core; scripts/bench builds the "bench" preset and
// runs this program, which prints each ratio after the table.
#include "ClassStreamBench.h"
#include "MeasurementInsertBench.h"
#include "config/VorlixClassIDs.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <QCoreApplication>
#include <string>

namespace {

// Keeps each run's time per iteration, so the ratios come from this run.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
  std::map<std::string, double> Times;

  void ReportRuns(const std::vector<Run>& AReports) override {
    for (const Run& run : AReports) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        Times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(AReports);
  }
};

} // namespace

int main(int argc, char** argv) {
  // The SQL drivers and the class numbers, as the program has them at start.
  QCoreApplication app(argc, argv);
  RegisterClassIDs();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Memory first, from a heap that no benchmark has used yet.
  const std::vector<TBenchMemoryLine> memory = ClassStreamMemory();
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\nSpeed as a share of a minimal reader/writer of the same input:\n");
  std::vector<TBenchRatio> ratios = ClassStreamRatios();
  for (const TBenchRatio& ratio : ObjectLoadRatios()) ratios.push_back(ratio);
  for (const TBenchRatio& ratio : MeasurementInsertRatios())
    ratios.push_back(ratio);
  for (const TBenchRatio& ratio : ratios) {
    const auto baseline = reporter.Times.find(ratio.Baseline);
    const auto measured = reporter.Times.find(ratio.Measured);
    if (baseline == reporter.Times.end() || measured == reporter.Times.end()) continue;
    const double share = baseline->second / measured->second;
    if (ratio.Goal > 0)
      std::printf("  %-50s %6.1f %%  (goal >= %.0f %%: %s)\n", ratio.Title, share * 100,
                  ratio.Goal * 100, share >= ratio.Goal ? "met" : "NOT met");
    else
      std::printf("  %-50s %6.1f %%\n", ratio.Title, share * 100);
  }

  std::printf("\nPeak allocation of one read beside the loaded tree:\n");
  for (const TBenchMemoryLine& line : memory) {
    const double ratio = line.PeakBytes / line.TreeBytes;
    std::printf("  %-50s peak %.2f KB/object, tree %.2f KB/object, %.2fx  (goal <= %.1fx: %s)\n",
                line.Title, line.PeakBytes / line.Objects / 1024, line.TreeBytes / line.Objects / 1024,
                ratio, line.Goal, ratio <= line.Goal ? "met" : "NOT met");
  }
  benchmark::Shutdown();
  return 0;
}
