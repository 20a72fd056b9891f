// The measurement insert bench's ratio to its raw prepared-statement loop.
#pragma once

#include "ClassStreamBench.h"

#include <vector>

std::vector<TBenchRatio> MeasurementInsertRatios();
