#include "FuzzSupport.h"

#include "config/VorlixClassIDs.h"
#include "core/VorlixIDList.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixSolutionDesign.h"
#include "core/VorlixStringList.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixTranslationTypes.h"

#include <array>
#include <mutex>

namespace {

class TVClass_FuzzHeader : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_FuzzHeader, TV_Vorlix)
public:
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override {
    AOldStreamClassID = 0;
    return StmIdf(QStringLiteral("Vorlix-SystemConfig"));
  }
};
VORLIX_IMPLEMENT_CLASS(TVClass_FuzzHeader, TV_Vorlix, {
  {1, VType<TV_PropertyString>, "", "Name"},
  {2, VType<TV_PropertyInt32>, 0, "Value"},
  {3, VType<TV_PropertyStream>, {}, "Data"},
})

} // namespace

QList<QByteArray> FuzzFields(const QByteArray& AInput, qsizetype AMax) {
  QList<QByteArray> fields;
  qsizetype start = 0;
  while (fields.size() + 1 < AMax) {
    const qsizetype end = AInput.indexOf('\0', start);
    if (end < 0) break;
    fields.append(AInput.mid(start, end - start));
    start = end + 1;
  }
  fields.append(AInput.mid(start));
  while (fields.size() < AMax)
    fields.append(QByteArray());
  return fields;
}

void RegisterFuzzClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterVorlixClass(&TVClass_FuzzHeader::StaticClass(), 1990);
    RegisterClassIDs();
  });
}

std::span<const TV_VorlixClass> FuzzRootClasses() {
  static const std::array<TV_VorlixClass, 9> roots = {
      &TV_Vorlix::StaticClass(),
      &TVClass_FuzzHeader::StaticClass(),
      &TVClass_StringList::StaticClass(),
      &TVClass_TranslationTypes::StaticClass(),
      &TVClass_SolutionDesign::StaticClass(),
      &TVClass_LocalizeStrings::StaticClass(),
      &TVClass_StringResources::StaticClass(),
      &TVClass_IDList::StaticClass(),
      &TVClass_SolutionResources::StaticClass(),
  };
  return roots;
}
