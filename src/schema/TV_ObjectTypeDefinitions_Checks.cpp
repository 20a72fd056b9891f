// Checks of the core structures against the system structures of their table
// types, and the updates taken over from other definitions.
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/VorlixError.h"

namespace {

// The system structure whose leading fields a table of this type must carry;
// empty for table types that are not checked.
QString SystemStructureDescriptor(const TVClass_TableDescription& ADescription) {
  const bool components = ADescription.GetLayerHasComponents();
  switch (ADescription.Tab_Type()) {
  case 1: return QStringLiteral("LOCHEAD");
  case 2: return components ? QStringLiteral("LOCDEPTN") : QStringLiteral("LOCDEPTH");
  case 3: return QStringLiteral("ASBSTAMM");
  case 4: return QStringLiteral("ASBBOHRL");
  case 5: return QStringLiteral("ASBVERFL");
  case 6: return QStringLiteral("ASBRTOUR");
  case 7: return QStringLiteral("ASBSEINB");
  case 8: return QStringLiteral("ASBFILTR");
  case 9: return QStringLiteral("LOCPRBS");
  case 10: return QStringLiteral("SNDREG");
  case 11: return QStringLiteral("SNDDATA");
  case 12:
  case 13:
  case 14: return QStringLiteral("LNKREG");
  case 15: return QStringLiteral("ASBSPUEL");
  case 16: return QStringLiteral("LOCHEADN");
  case 18: return QStringLiteral("LOCSVZN");
  case 19: return components ? QStringLiteral("LOCDEPNV") : QStringLiteral("LOCDEPTV");
  case 22:
  case 23: return QStringLiteral("LOCHNM");
  case 25: return QStringLiteral("LOCHEAD");
  case 26: return QStringLiteral("ASBVTI");
  case 27: return QStringLiteral("ASBVBL");
  case 28: return QStringLiteral("ASBVVF");
  case 29: return QStringLiteral("ASBVRT");
  case 30: return QStringLiteral("ASBVSE");
  case 31: return QStringLiteral("ASBVFI");
  case 32: return QStringLiteral("ASBVSP");
  case 33: return QStringLiteral("ADCDESC");
  case 34: return QStringLiteral("EGISGEOM");
  case 37: return QStringLiteral("LOCHEADN");
  default: return QString();
  }
}

// Tables that carry an investigation type: general data (main tables only),
// pipes, filters, samples and the versioned pipes and filters.
bool CarriesInvestigationType(const TVClass_TableDescription& ADescription) {
  switch (ADescription.Tab_Type()) {
  case 1: return ADescription.GetIsMainTab();
  case 6:
  case 8:
  case 9:
  case 29:
  case 31: return true;
  default: return false;
  }
}

} // namespace

void TVClass_ObjectTypeDefinitions::CheckObjectTypeStructures() {
  for (TVClass_TableStructure* structure : DefinitionsCoreStructures().Walk()) {
    TVClass_TableDescription* description = structure->GetDescription();
    const QString systemDescriptor = SystemStructureDescriptor(*description);
    if (systemDescriptor.isEmpty()) continue;
    try {
      const TVClass_TableStructure* system = SystemTableStructure(systemDescriptor);
      if (!system) continue;
      structure->GetFieldDefs()->CompareFieldDefs(system->GetFieldDefs(), -1);
      if (CarriesInvestigationType(*description)) description->CorrectInvType();
    } catch (...) {
      ReRaiseWithMessageRes(std::current_exception(), 2, 1919,
                            {structure->GetStructureDescriptor(),
                             description->GetDisplayNameCLDefault()},
                            TVorlixErrorCategorie::EC_DataStructureError);
    }
  }
}

void TVClass_ObjectTypeDefinitions::UpdateParameterViews(
    const TVClass_ObjectTypeDefinitions* SourceObjectTypeDefinitions) {
  if (!SourceObjectTypeDefinitions) return;
  for (TVClass_TableStructure* source :
       SourceObjectTypeDefinitions->DefinitionsCoreStructures().Walk()) {
    TVClass_TableStructure* own = FindDefinitionsCoreStructure(source->GetStructureDescriptor());
    if (own) own->GetFieldDefs()->SYSTEM_Update(source->GetFieldDefs());
  }
}
