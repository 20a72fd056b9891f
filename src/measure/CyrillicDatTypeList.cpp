#include "measure/CyrillicDatTypeList.h"

#include <algorithm>

namespace {

TCyrillicDatTypeList* ActiveList = nullptr;

bool Less(const QString& A, const QString& B) {
  return QString::compare(A, B, Qt::CaseInsensitive) < 0;
}

} // namespace

void TCyrillicDatTypeList::Add(const QString& ADesc) {
  const auto pos = std::lower_bound(FItems.begin(), FItems.end(), ADesc, Less);
  if (pos == FItems.end() || Less(ADesc, *pos)) FItems.insert(pos, ADesc);
}

bool TCyrillicDatTypeList::Contains(const QString& ADesc) const {
  return std::binary_search(FItems.begin(), FItems.end(), ADesc, Less);
}

TCyrillicDatTypeList* CyrillicDatTypeList() {
  return ActiveList;
}

bool IsCyrillicDatType(const QString& ADesc) {
  return ActiveList && ActiveList->Contains(ADesc);
}

TCyrillicDatTypeListScope::TCyrillicDatTypeListScope()
    : FList(std::make_unique<TCyrillicDatTypeList>()), FPrevious(ActiveList) {
  ActiveList = FList.get();
}

TCyrillicDatTypeListScope::~TCyrillicDatTypeListScope() {
  ActiveList = FPrevious;
}
