// Benchmarks of the object core; run build/<preset>/bin/vorlix_bench.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
