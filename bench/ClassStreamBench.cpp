// Writing and reading a class stream of a large object tree.
#include "core/TV_OBJ.h"

#include <benchmark/benchmark.h>

namespace {

class TVClass_BenchItem : public TV_Vorlix {
  VORLIX_CLASS(TVClass_BenchItem, TV_Vorlix)
};
VORLIX_IMPLEMENT_CLASS(TVClass_BenchItem, TV_Vorlix, {
  // ident  type                         default   JSON key
  {1,       VType<TV_PropertyString>,    "Layer",  "Name"},
  {2,       VType<TV_PropertyString>,    "Sand, gravelly, brown", "Description"},
  {3,       VType<TV_PropertyReal>,      0.0,      "Top"},
  {4,       VType<TV_PropertyReal>,      1.5,      "Base"},
  {5,       VType<TV_PropertyInt32>,     0,        "Number"},
  {6,       VType<TV_PropertyByte>,      true,     "Visible"},
  {7,       VType<TV_PropertyInt16>,     3,        "Kind"},
  {8,       VType<TV_PropertyWord16>,    7,        "Colour"},
  {9,       VType<TV_PropertyWord32>,    9,        "Flags"},
  {10,      VType<TV_PropertyDateTime>,  44196.0,  "Date"},
  {11,      VType<TV_PropertyMemo>,      "Core loss at 1.2 m", "Remark"},
  {12,      VType<TV_PropertyUInt64>,    {},       "Key"},
})

std::unique_ptr<TV_Vorlix> BuildTree(int AChildren) {
  static const bool registered = [] {
    RegisterVorlixClass(&TVClass_BenchItem::StaticClass(), 1995);
    return true;
  }();
  (void)registered;
  auto tree = TV_Vorlix::Create<TV_Vorlix>();
  for (int i = 0; i < AChildren; ++i) {
    auto item = TV_Vorlix::Create<TVClass_BenchItem>();
    item->SetPVInt32(5, i);
    item->SetPVReal(3, i * 1.5);
    tree->Insert(std::move(item));
  }
  return tree;
}

void BM_ClassStreamWrite(benchmark::State& AState) {
  auto tree = BuildTree(static_cast<int>(AState.range(0)));
  qint64 bytes = 0;
  for (auto _ : AState) {
    TVorlixStream stream;
    tree->SaveVorlixClassToStream(stream);
    bytes = stream.Size();
    benchmark::DoNotOptimize(stream.Data().constData());
  }
  AState.SetBytesProcessed(AState.iterations() * bytes);
}
BENCHMARK(BM_ClassStreamWrite)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ClassStreamRead(benchmark::State& AState) {
  auto tree = BuildTree(static_cast<int>(AState.range(0)));
  TVorlixStream written;
  tree->SaveVorlixClassToStream(written);
  for (auto _ : AState) {
    TVorlixStream stream(written.Data());
    auto loaded = TV_Vorlix::Create<TV_Vorlix>();
    loaded->LoadAbstractVorlixClassFromStream(stream, 0, 0, 0);
    benchmark::DoNotOptimize(loaded->Count());
  }
  AState.SetBytesProcessed(AState.iterations() * written.Size());
}
BENCHMARK(BM_ClassStreamRead)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
