// The files of a measurement description: "INVDEF.SYS" and the built-in
// data types that every description holds in memory but never writes.
#include "measure/TV_MeasurementDescription.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixStreams.h"
#include "core/VorlixStringList.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementInvTypes.h"
#include "measure/TV_MeasurementParameterGroups.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "util/VorlixError.h"

namespace {

const QString INVDEF = QStringLiteral("Vorlix20-INVDEF");

} // namespace

TSTMIdf& TVClass_MeasurementDescription::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 2104;
  return StmIdf(INVDEF);
}

void TVClass_MeasurementDescription::DESCRIPTION_SaveToFolder(const QString& AFolder) {
  DESCRIPTION_DeleteSystemDataTypes();
  try {
    SaveVorlixClassToFile(AFolder + SystemFileName);
  } catch (...) {
    DESCRIPTION_AddSystemDataTypes();
    throw;
  }
  DESCRIPTION_AddSystemDataTypes();
}

void TVClass_MeasurementDescription::DESCRIPTION_LoadFromFolder(const QString& AFolder,
                                                                const QString& AFileName) {
  LoadVorlixClassFromFile(AFolder + (AFileName.isEmpty() ? SystemFileName : AFileName), true);
}

void TVClass_MeasurementDescription::LoadVorlixClassFromStream(TVorlixStream& S) {
  qint16 oldStreamClassID = 0;
  const TSTMVersion version = S.CheckStream(GetStmIdf(oldStreamClassID));
  if (version.VHi <= 1)
    throw EVorlixError::CreateStr(
        QStringLiteral("The older layout of this measurement configuration cannot be read."));
  inherited::LoadVorlixClassFromStream(S);
  FLoadedStreamVersion = version.VHi;
  DESCRIPTION_AddSystemDataTypes();
}

void TVClass_MeasurementDescription::DeleteRootDataType(TVClass_MeasurementDataType* ADataType) {
  QStringList subtree;
  ADataType->INFO_COMPLEX_GetDescriptors(subtree, true);
  DataTypes()->FreeCollectionItem(ADataType);
  InvTypes()->DataTypeDeleted(subtree);
}

void TVClass_MeasurementDescription::DESCRIPTION_DeleteSystemDataTypes() {
  // A description loaded from a foreign file may hold more than one.
  while (TVClass_MeasurementDataType* sieve = DATATYPE_ROOT_FindDataType(SieveDataTypeDesc))
    DeleteRootDataType(sieve);
}

void TVClass_MeasurementDescription::DESCRIPTION_AddSystemDataTypes() {
  TVClass_MeasurementDataType* sieve = DataTypes()->AddDataType(SieveDataTypeDesc);
  sieve->DisplayName_LocalizeStrings()->SetupFromResource(5434);
  sieve->SetOptions(12384);
  TVClass_MeasurementParameterGroup* group =
      sieve->MeasurementParameterGroups()->AddGroup(SieveDataTypeDesc, QString());
  group->DisplayName_LocalizeStrings()->SetupFromResource(5434);
  group->SetMeasurementGroupOptions(3);
  TVClass_FieldDefs* params = group->ParamDefs();
  params->AddField("GRZRESULT", "M", 0, 0, 1, 768, "GRZRESULT")->SetField_Grp(SieveDataTypeDesc);
  params->AddField("GRZSOIL", "C", 60, 0, 2, 768, "GRZSOIL")->SetField_Grp(SieveDataTypeDesc);
  for (qint32 i = 0; i < InvTypes()->Count(); ++i) {
    TVClass_MeasurementInvType* invType = InvTypes()->InvType(i);
    if (invType->GetRegTyp() == mprt_PrbReg) invType->DataTypes()->AddString(SieveDataTypeDesc);
  }
}

void TVClass_MeasurementDescription::DATATYPE_AddEmptyDataTypeSampleImport(
    const QString& AInvTypeDesc) {
  TVClass_MeasurementDataType* sampleImport = DataTypes()->AddDataType(SampleImportDataTypeDesc);
  sampleImport->DisplayName_LocalizeStrings()->SetupFromResource(6133);
  sampleImport->SetOption(TVClass_MeasurementDataType::dto_WithoutDateTime, true);
  sampleImport->SetOption(TVClass_MeasurementDataType::dto_WithoutName, true);
  TVClass_MeasurementInvType* invType = InvTypes()->FindInvType(AInvTypeDesc);
  if (!invType) invType = InvTypes()->AddInvType(AInvTypeDesc);
  invType->DataTypes()->AddString(SampleImportDataTypeDesc);
}
