#include "config/VorlixClassIDs.h"

#include "config/VorlixConfig.h"
#include "core/TV_OBJ.h"
#include "core/VorlixIDList.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixSolutionDesign.h"
#include "core/VorlixStringList.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixTranslationTypes.h"
#include "config/TV_UserRestrictions.h"
#include "database/TV_DatabaseSettings.h"
#include "database/TV_DatabaseSettingsDDL.h"
#include "editors/base/TV_DatabaseSettingsDocuments.h"
#include "schema/TV_VirtualProjects.h"
#include "measure/TV_ParameterViews.h"
#include "measure/TV_VUnitSystem.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"

#include <mutex>

namespace {

// The classes built so far; a class joins this list when it is written.
void BindBuiltClasses(TV_ClassRegistry& ARegistry) {
  for (TV_VorlixClass vorlixClass : std::initializer_list<TV_VorlixClass>{
           &TVClass_IDList::StaticClass(),
           &TVClass_StringList::StaticClass(),
           &TVClass_SolutionData::StaticClass(),
           &TVClass_SolutionDesign::StaticClass(),
           &TVClass_SolutionResources::StaticClass(),
           &TVClass_StringResourceEntry::StaticClass(),
           &TVClass_StringResources::StaticClass(),
           &TVClass_VorlixConfig::StaticClass(),
           &TVClass_VorlixConfigSystem::StaticClass(),
           &TVClass_VorlixConfigSpecialFunctions::StaticClass(),
           &TVClass_VorlixConfigDatabase::StaticClass(),
           &TVClass_SolutionMethods::StaticClass(),
           &TVClass_DataseqCalculation::StaticClass(),
           &TVClass_DataseqCalculations::StaticClass(),
           &TVClass_VorlixCollection::StaticClass(),
           &TVClass_VorlixConfigDictionaryEdit::StaticClass(),
           &TVClass_String::StaticClass(),
           &TVClass_TranslationType::StaticClass(),
           &TVClass_TranslationTypes::StaticClass(),
           VorlixCompareResultClass(),
           &TVClass_LocalizeString::StaticClass(),
           &TVClass_LocalizeStrings::StaticClass(),
           &TVClass_VorlixConfigInputCategories::StaticClass(),
           &TVClass_FieldDef::StaticClass(),
           &TVClass_FieldValidate::StaticClass(),
           &TVClass_FieldDependency::StaticClass(),
           &TVClass_FieldDependencies::StaticClass(),
           &TVClass_FieldDependencyDef::StaticClass(),
           &TVClass_FieldDependencyDefs::StaticClass(),
           &TVClass_InputMasksRef::StaticClass(),
           &TVClass_ParameterView::StaticClass(),
           &TVClass_ParameterViews::StaticClass(),
           &TVClass_VUnitSystem::StaticClass(),
           &TVClass_VUnitSystem_Unit::StaticClass(),
           &TVClass_VUnitSystem_Units::StaticClass(),
           &TVClass_VUnitSystem_UnitsGroup::StaticClass(),
           &TVClass_VUnitSystem_UnitsGroups::StaticClass(),
           &TVClass_DatabaseSettings::StaticClass(),
           &TVClass_DatabaseSettingsDDL::StaticClass(),
           &TVClass_DatabaseSettingsDocuments::StaticClass(),
           &TVClass_DatabaseSettingsDocType::StaticClass(),
           &TVClass_DatabaseSettingsDocTypes::StaticClass(),
           &TVClass_UserRestrictions::StaticClass(),
           &TVClass_VirtualProjectSetting::StaticClass(),
           &TVClass_VirtualProjectSettings::StaticClass(),
           &TVClass_VirtualProjectManagement::StaticClass(),
           &TVClass_FieldDefs::StaticClass(),
           &TVClass_TableDescription::StaticClass(),
           &TVClass_TableExtOptions::StaticClass(),
           &TVClass_TableExtOption_Geometry::StaticClass(),
           &TVClass_TableExtOption_MainTab::StaticClass(),
           &TVClass_TableStructure::StaticClass(),
           &TVClass_TableStructures::StaticClass(),
           &TVClass_SystemStructures::StaticClass(),
           &TVClass_CodeScanConfig::StaticClass(),
       })
    ARegistry.BindVorlixClass(vorlixClass);
}

} // namespace

void RegisterClassIDs() {
  static std::once_flag once;
  std::call_once(once, [] {
    TV_ClassRegistry& registry = VorlixClassRegistry();
    for (const TVorlixClassID& row : VorlixClassIDTable())
      registry.RegisterVorlixClassName(QString::fromLatin1(row.ClassName), row.ID);
    BindBuiltClasses(registry);
  });
}
