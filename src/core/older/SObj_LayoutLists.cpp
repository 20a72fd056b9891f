#include "core/older/SObj_LayoutLists.h"

#include "core/VorlixStreams.h"

namespace {

TSTMIdf& ListIdf() {
  return StmIdf(QStringLiteral("Vorlix20-LAYLST"));
}

} // namespace

void TInt16Obj::Load(TSReader& S) {
  Wert = S.ReadInt16();
}

void TVL_LayoutGroup::Load(TSReader& S) {
  GroupName = S.ReadString();
  LayoutIDs = S.GetAs<TColl>();
}

void TVL_LayoutReport::Load(TSReader& S) {
  ReportName = S.ReadString();
  LayoutIDs = S.GetAs<TColl>();
}

void TVL_LayoutImage::Load(TSReader& S) {
  ImageName = S.ReadString();
  Image.Load(S);
}

void TVL_LayoutList::Load(TSReader& S) {
  S.ReadIdentityHeader(ListIdf());
  CodeWord1 = S.ReadByte();
  LayoutList = S.GetAs<TColl>();
  CodeWord2 = S.ReadByte();
  // Groups, reports and pictures came with list version 13.
  if (ListIdf().STM_LVLo > 12) {
    LayoutGroups = S.GetAs<TColl>();
    LayoutReports = S.GetAs<TColl>();
    LayoutImages = S.GetAs<TColl>();
  } else {
    LayoutGroups = std::make_unique<TColl>();
    LayoutReports = std::make_unique<TColl>();
    LayoutImages = std::make_unique<TColl>();
  }
}

void RegisterLayoutListSClasses() {
  RegisterSClass<TInt16Obj>(71);
  RegisterSClass<TVL_LayoutList>(3006);
  RegisterSClass<TVL_LayoutGroup>(3007);
  RegisterSClass<TVL_LayoutReport>(3008);
  RegisterSClass<TVL_LayoutImage>(3009);
}
