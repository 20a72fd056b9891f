// The files of a measurement description: "INVDEF.SYS" and the built-in
// data types that every description holds in memory but never writes.
#include "measure/TV_MeasurementDescription.h"

#include "config/VorlixSClassRegistration.h"
#include "core/VorlixClassXML.h"
#include "core/VorlixLocalizeStrings.h"
#include "data/records/TV_CalcFormula.h"
#include "data/records/TV_Plausibility.h"
#include "data/records/TV_CompList.h"
#include "core/older/SObj_DTOptions.h"
#include "core/older/SObj_InvType.h"
#include "core/older/SObj_LocType.h"
#include "measure/TV_MeasurementPrograms.h"
#include "core/VorlixStreams.h"
#include "core/VorlixStringList.h"
#include "measure/TV_MeasurementDataTypes.h"
#include "measure/TV_MeasurementInvTypes.h"
#include "measure/TV_MeasurementParameterGroups.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "util/VorlixError.h"

#include <QFileInfo>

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
  // Only the older layout kept options and comparison lists beside the description.
  if (FLoadedStreamVersion >= 2) return;
  const QString optionsFile = AFolder + QStringLiteral("DTOPTION.VDO");
  if (QFileInfo::exists(optionsFile)) TakeOverOlderDataTypeOptions(optionsFile);
  const QString compListFile = AFolder + QStringLiteral("COMPLIST.SYS");
  if (!QFileInfo::exists(compListFile)) return;
  auto compLists = TV_Vorlix::CreateRoot<TVClass_CompListCollection>();
  compLists->LoadVorlixClassFromFile(compListFile, true);
  for (qint32 i = 0; i < compLists->Count(); ++i) {
    const TVClass_CompListDatTyp* entry = compLists->DatTyp(i);
    if (TVClass_MeasurementDataType* dataType = DATATYPE_ROOT_FindDataType(entry->DatTyp()))
      dataType->CompareLists()->AssignClass(entry->Groups());
  }
}

void TVClass_MeasurementDescription::TakeOverOlderDataTypeOptions(const QString& AFileName) {
  RegisterAllSClasses();
  std::unique_ptr<TSObject> record;
  const TSTMIdf saved = StmIdf(QStringLiteral("Vorlix20-DTOPTIONS"));
  try {
    TStreamStringModeScope mode(0);
    TVorlixStream stream(ReadClassTextFile(AFileName));
    record = stream.Get();
  } catch (...) {
    StmIdf(QStringLiteral("Vorlix20-DTOPTIONS")) = saved;
    throw EVorlixError::CreateRes(1630);
  }
  StmIdf(QStringLiteral("Vorlix20-DTOPTIONS")) = saved;
  const auto* options = dynamic_cast<const TDTO_DTOptions*>(record.get());
  if (!options) throw EVorlixError::CreateRes(1630);
  if (!options->SetsOfOptions || options->SetsOfOptions->Count() == 0) return;
  // Only the first set was ever used; filters and colours have no successor.
  const auto* set = options->SetsOfOptions->AtAs<TDTO_SetOfOptions>(0);
  if (!set || !set->SO_DTOptions) return;
  set->SO_DTOptions->ForEach<TDTO_DatType>([&](const TDTO_DatType& AType) {
    TVClass_MeasurementDataType* dataType = DATATYPE_ROOT_FindDataType(AType.IV_Desc);
    if (!dataType) return;
    if (AType.Formeln)
      AType.Formeln->ForEach<TDTO_CalcFormula>([&](const TDTO_CalcFormula& AOlder) {
        auto* formula = dataType->CalcFormulas()->AddClassToCollection<TVClass_CalcFormula>();
        formula->SetName(AOlder.CF_Name);
        formula->SetFormula(AOlder.CF_Formula);
        formula->SetOptions(AOlder.CF_Options);
      });
    if (AType.Plausibs)
      AType.Plausibs->ForEach<TDTO_Plausibility>([&](const TDTO_Plausibility& AOlder) {
        auto* rule = dataType->Plausibilities()->AddClassToCollection<TVClass_Plausibility>();
        rule->SetName(AOlder.PL_Name);
        rule->SetFormula(AOlder.PL_Expression);
        rule->SetMessageMacro(AOlder.PL_Message);
        rule->SetPlausiType(AOlder.IsErrorType() ? pt_Error : pt_Message);
      });
    if (AType.Fields)
      AType.Fields->ForEach<TDTO_FieldList>([&](const TDTO_FieldList& AOlder) {
        auto* program = dataType->MesPrograms()->AddClassToCollection<TVClass_MesProgram>();
        program->SetName(AOlder.FD_Name);
        program->FieldList()->SetItems(AOlder.FD_Fields);
        program->SetOptions(static_cast<quint32>(AOlder.FD_Options));
        if (AOlder.FD_Standard) program->SetStandardProgram(true);
      });
  });
}

void TVClass_MeasurementDescription::LoadVorlixClassFromStream(TVorlixStream& S) {
  qint16 oldStreamClassID = 0;
  const TSTMVersion version = S.CheckStream(GetStmIdf(oldStreamClassID));
  if (version.VHi <= 1) {
    // Older files hold 8-bit texts; UTF-16 is the mode again afterwards, also on failure.
    RegisterAllSClasses();
    TStreamStringModeScope mode(0);
    std::unique_ptr<TSObject> record = S.Get();
    const auto* older = dynamic_cast<const TIVO_INV*>(record.get());
    if (!older) throw EVorlixError::CreateRes(1630);
    ConvertOlderLayout(*older);
  } else {
    inherited::LoadVorlixClassFromStream(S);
  }
  FLoadedStreamVersion = version.VHi;
  DESCRIPTION_AddSystemDataTypes();
}

void TVClass_MeasurementDescription::ConvertOlderLayout(const TIVO_INV& AOlder) {
  if (AOlder.INV_InvTypes)
    AOlder.INV_InvTypes->ForEach<TIVO_INVTYP>([&](const TIVO_INVTYP& AItem) {
      TVClass_MeasurementInvType* invType = InvTypes()->AddInvType(AItem.IV_Desc);
      invType->DisplayName_LocalizeStrings()->SetupNew(AItem.IV_Name);
      invType->SetOptions(static_cast<quint32>(AItem.IV_Options));
      invType->DataTypes()->SetItems(AItem.DatTypes);
    });
  if (!AOlder.INV_DatTypes) return;
  AOlder.INV_DatTypes->ForEach<TIVO_DATTYP>([&](const TIVO_DATTYP& AItem) {
    TVClass_MeasurementDataType* dataType = DataTypes()->AddDataType(AItem.IV_Desc);
    dataType->DisplayName_LocalizeStrings()->SetupNew(AItem.IV_Name);
    dataType->SetOptions(static_cast<quint32>(AItem.IV_Options));
    if (AItem.STF_GRPS)
      AItem.STF_GRPS->ForEach<TIVO_STFGRP>([&](const TIVO_STFGRP& AGroup) {
        TVClass_MeasurementParameterGroup* group =
            dataType->MeasurementParameterGroups()->AddGroup(AGroup.IV_Desc, QString());
        group->DisplayName_LocalizeStrings()->SetupNew(AGroup.IV_Name);
        group->SetMeasurementGroupOptions(static_cast<quint32>(AGroup.IV_Options));
        if (!AGroup.STF_Fields) return;
        AGroup.STF_Fields->ForEach<TIVO_ExtField>([&](const TIVO_ExtField& AField) {
          const TLTO_TblFldEntry* entry = AField.FieldObj.get();
          if (!entry) return;
          TVClass_FieldDef* field = group->ParamDefs()->AddField(
              entry->FldName, QString(entry->FldType), entry->FldUnits1, entry->FldUnits2,
              entry->FldCnt, static_cast<quint32>(entry->FldOpt), entry->FldLong, entry->FldDict,
              entry->FldGroup, entry->FldUnit, entry->FldFormat, entry->FldDefault, 0);
          field->SetField_Fmt();
          field->SetParam_ID(static_cast<quint32>(AField.Param_ID));
          field->SetField_Prp(AField.Properties.join(QStringLiteral("\r\n")));
        });
      });
    if (const TBAO_ShortCut* shortCut = AItem.ShortCut.get()) {
      dataType->ShortCut()->SetShift(shortCut->Shift);
      dataType->ShortCut()->SetCtrl(shortCut->Ctrl);
      dataType->ShortCut()->SetAlt(shortCut->Alt);
      dataType->ShortCut()->SetLetter(shortCut->Letter);
    }
  });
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
