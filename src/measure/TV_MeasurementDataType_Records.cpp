// What the measurement data editor, the imports and the property frames ask
// of a data type: default records, grid columns, validation, the parameter
// tree and the relation rows that store the data-type tree.
#include "measure/TV_MeasurementDataType.h"

#include "core/VorlixIDList.h"
#include "core/VorlixResText.h"
#include "core/VorlixTree.h"
#include "core/VorlixValidation.h"
#include "data/records/TV_Record.h"
#include "database/VDO_CORE_Commands.h"
#include "measure/TV_MeasurementDataTypeGroups.h"
#include "measure/TV_MeasurementDataType_Visit.h"
#include "measure/TV_MeasurementPrograms.h"
#include "schema/TV_TableStructure.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryCode.h"
#include "schema/dictionaries/TV_DictionaryCodes.h"
#include "schema/dictionaries/TV_DictionaryDescription.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixError.h"

#include <cmath>
#include <functional>
#include <QSet>

namespace {

constexpr qint32 ColName = 3;
constexpr qint32 ColDate = 4;
constexpr qint32 ColTime = 5;

// "hh:nn:ss.zzz" by fixed positions from AFrom, missing parts 0; false when a present part is no number.
bool ReadFixedTime(const QString& AText, qsizetype AFrom, double& ATime) {
  const qsizetype starts[] = {0, 3, 6, 9};
  const qsizetype lengths[] = {2, 2, 2, 3};
  int parts[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    const QString part = AText.mid(AFrom + starts[i], lengths[i]);
    if (part.isEmpty()) break;
    bool ok = false;
    parts[i] = part.toInt(&ok);
    if (!ok) return false;
  }
  return TryEncodeTime(parts[0], parts[1], parts[2], parts[3], ATime);
}

// "dd.mm.yyyy" optionally followed by " hh:nn:ss.zzz"; 0 when it does not read.
double ReadFixedDateTime(const QString& AText) {
  if (AText.size() < 10 || AText[2] != u'.' || AText[5] != u'.') return 0.0;
  bool dayOK = false, monthOK = false, yearOK = false;
  double date = 0.0;
  if (!TryEncodeDate(AText.mid(6, 4).toInt(&yearOK), AText.mid(3, 2).toInt(&monthOK),
                     AText.mid(0, 2).toInt(&dayOK), date) ||
      !dayOK || !monthOK || !yearOK)
    return 0.0;
  double time = 0.0;
  if (AText.size() > 11 && !ReadFixedTime(AText, 11, time)) time = 0.0;
  return ComposeDateTime(date, time);
}

// The value after "name=" of the first line naming it, names compared ignoring case.
QString LineValue(const QStringList& ALines, const QString& AName) {
  for (const QString& line : ALines) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals >= 0 && line.left(equals).compare(AName, Qt::CaseInsensitive) == 0)
      return line.mid(equals + 1);
  }
  return QString();
}

} // namespace

// --- Records ----------------------------------------------------------------

void TVClass_MeasurementDataType::EDIT_GetDefaultRecordText(const IVorlixRecord* ARecord,
                                                            QStringList& ALines) const {
  if (!ARecord) return;
  ALines.append(QStringLiteral("[MESDEFAULTS]"));
  ALines.append(u'[' + Descriptor() + u']');
  ALines.append(QStringLiteral("SMPNAME=") + ARecord->GetValue(ColName));
  double stamp = 0.0;
  try {
    stamp = ARecord->GetValueTimeStamp(ColDate, ColTime);
  } catch (const std::exception&) {
    stamp = std::nan("");
  }
  const bool number = !std::isnan(stamp);
  ALines.append(QStringLiteral("SMPDATE=") +
                (number && stamp != 0.0 ? FormatDateTime(QStringLiteral("dd.mm.yyyy"), stamp) : QString()));
  ALines.append(QStringLiteral("SMPTIME=") +
                (number ? FormatDateTime(QStringLiteral("hh:nn"), stamp) : QString()));
  for (qint32 column = MESPARAM_DATATYPE_ParameterStart(); column <= 1000; ++column) {
    const QString text = ARecord->GetValue(column);
    if (text.isEmpty()) continue;
    const TVClass_FieldDef* field = MESPARAM_DATTYPE_FindFieldDefByIndex(column);
    if (!field) continue;
    QString line = field->Field_Name() + u'=' + text;
    if (field->IsNumeric()) line += u'=' + field->Field_Unit();
    ALines.append(line);
  }
}

void TVClass_MeasurementDataType::EDIT_SetDefaultRecordText(IVorlixRecord* ARecord,
                                                            const QStringList& ALines) const {
  if (!ARecord) return;
  ARecord->SetValue(ColName, LineValue(ALines, QStringLiteral("SMPNAME")));
  double time = 0.0;
  if (!ReadFixedTime(LineValue(ALines, QStringLiteral("SMPTIME")), 0, time)) time = 0.0;
  EDIT_SetRecordTimeStamp(ARecord, ReadFixedDateTime(LineValue(ALines, QStringLiteral("SMPDATE"))) + time);
  for (const QString& line : ALines) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) continue;
    qint32 index = -1;
    if (!FIELDDEFS_DATTYPE_FindFieldDef(line.left(equals), index) || index < MESPARAM_DATATYPE_ParameterStart())
      continue;
    const QString rest = line.mid(equals + 1);
    ARecord->SetValue(index, rest.section(u'=', 0, 0));
  }
}

void TVClass_MeasurementDataType::EDIT_SetRecordDefaults(IVorlixRecord* ARecord) const {
  if (!ARecord) return;
  qint32 column = MESPARAM_DATATYPE_ParameterStart();
  ForEachParameter([&](const TVClass_MeasurementParameterGroup*, const TVClass_FieldDef* AField) {
    if (!AField->MesParamLastValueDefault()) ARecord->SetValue(column, AField->Field_Def());
    ++column;
    return false;
  });
}

void TVClass_MeasurementDataType::EDIT_SetRecordTimeStamp(IVorlixRecord* ARecord, double ADateTime) const {
  if (!ARecord) return;
  if (INFO_UseTimeStamp())
    ARecord->SetValueTimeStamp(ColDate, ADateTime);
  else
    ARecord->SetValueTimeStamp(ColDate, ColTime, ADateTime);
}

void TVClass_MeasurementDataType::EDIT_PrepareINVIDField(TVClass_TableStructure* AStructure,
                                                         const QString& ADictionary,
                                                         bool AINVIDReadOnly) const {
  TVClass_FieldDefs* fields = AStructure ? AStructure->GetFieldDefs() : nullptr;
  qint32 invidIndex = -1;
  TVClass_FieldDef* invid = fields ? fields->FindFieldDef(QStringLiteral("INVID"), invidIndex) : nullptr;
  if (!invid) return;
  invid->SetField_Dic(ADictionary);
  bool unique = false;
  if (TVClass_Dictionary* dictionary = FindLoadedDictionary(ADictionary)) {
    bool empty = true;
    const bool codesUnique = dictionary->SEARCH_UniqueDinCodes(empty);
    unique = codesUnique && !empty;
    if (dictionary->Description()) dictionary->Description()->SetDisplayName(invid->Field_Long());
    if (dictionary->MaxLongLen > 0) invid->SetField_FmtText(QString::number(dictionary->MaxLongLen + 3));
  }
  using F = TVClass_FieldDef;
  invid->SetOption(F::fo_IsRequired, true);
  invid->SetOption(F::fo_DictionaryCodeToDB, true);
  if (unique) {
    invid->SetOption(F::fo_DictionaryDropDown, false);
    invid->SetOption(F::fo_DictionaryOneCodeOnly, true);
    invid->SetOption(F::fo_DictionaryRecodeDefaultText, true);
  } else {
    invid->SetOption(F::fo_DictionaryDropDown, true);
    // The edit-long-text flag shares its bit with one-code-only.
    invid->SetOption(F::fo_DictionaryOneCodeOnly, false);
  }
  if (AINVIDReadOnly) {
    invid->SetOption(F::fo_IsReadOnly, true);
    invid->SetOption(F::fo_IsLastFixedCol, true);
  } else if (EDIT_GetFixedCol() == -1) {
    invid->SetOption(F::fo_IsLastFixedCol, true);
  } else if (EDIT_GetFixedCol() < fields->Count()) {
    fields->Field(EDIT_GetFixedCol())->SetOption(F::fo_IsLastFixedCol, true);
  }
}

void TVClass_MeasurementDataType::EDIT_CheckAddIdentFields(TVClass_IDList* AColumns, bool AShowINVID) const {
  if (!AColumns) return;
  if (Option_WithDateTime()) {
    if (Option_WithTime() && !INFO_UseTimeStamp()) AColumns->AtInsertID(0, ColTime);
    AColumns->AtInsertID(0, ColDate);
  }
  if (Option_WithName() && !INFO_IsGeotechnical()) AColumns->AtInsertID(0, ColName);
  if (AShowINVID) AColumns->AtInsertID(0, 0);
}

void TVClass_MeasurementDataType::EDIT_PrepareSubDataTypeFields(const TVClass_TableStructure* AStructure,
                                                                TVClass_IDList* AColumns) const {
  const TVClass_FieldDefs* fields = AStructure ? AStructure->GetFieldDefs() : nullptr;
  if (!fields || !AColumns) return;
  static const QSet<QString> never = {QStringLiteral("INVID"), QStringLiteral("INVTYPE"),
                                      QStringLiteral("SMPID"), QStringLiteral("PARSMPID"),
                                      QStringLiteral("VORLIXGUID")};
  for (qint32 i = 0; i < fields->Count(); ++i) {
    const QString name = fields->Field(i)->Field_Name().toUpper();
    if (never.contains(name)) continue;
    if (name == QLatin1String("SMPNAME") && !(Option_WithName() && !INFO_IsGeotechnical())) continue;
    if (name == QLatin1String("SMPDATE") && !Option_WithDateTime()) continue;
    if (name == QLatin1String("SMPTIME") && !(Option_WithDateTime() && Option_WithTime())) continue;
    AColumns->AddID(i);
  }
}

// --- Checks -----------------------------------------------------------------

bool TVClass_MeasurementDataType::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& AValidInfo) {
  auto fail = [&](quint16 AText) {
    AValidInfo.IsValid = false;
    AValidInfo.InvalidClass = this;
    AValidInfo.ErrorNumber = AText;
    AValidInfo.ErrorMessage = LoadResText(AText);
    return false;
  };
  if (GetDisplayNameCLDefault().isEmpty()) return fail(1643);
  if (Descriptor().size() != 3) return fail(7049);
  IVorlixMeasurementDescription* description = nullptr;
  if (ParentSupports(description)) {
    const QString own = Descriptor();
    TVClass_MeasurementDataType* other = nullptr;
    // Searched under a placeholder so that the data type does not find itself.
    SetDescriptor(QStringLiteral("***"));
    try {
      other = description->FindDataTypeAnyDepth(own);
    } catch (...) {
      SetDescriptor(own);
      throw;
    }
    SetDescriptor(own);
    if (other) return fail(5687);
    if (INFO_IsRootDataType()) {
      if (!description->HasInvTypeListing(own)) return fail(5699);
      description->AddSubDataTypesToInvTypes(this);
      description->RemoveUselessDataTypesFromInvTypes();
    }
  }
  if (ShortCut() && !ShortCut()->IsValidCombination()) return fail(8629);
  return true;
}

void TVClass_MeasurementDataType::COMPLEX_CheckBasicDataTypeDefs() const {
  TVorlixObjectRefCollection<TVClass_MeasurementDataType> tree;
  const_cast<TVClass_MeasurementDataType*>(this)->COMPLEX_GetPointer(tree);
  auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  for (qint32 t = 0; t < tree.Count(); ++t) {
    const TVClass_MeasurementDataType* type = tree.At(t);
    const TVClass_MeasurementParameterGroups* groups = type->MeasurementParameterGroups();
    for (qint32 g = 0; groups && g < groups->Count(); ++g)
      for (qint32 o = 0; o < groups->Count(); ++o)
        if (o != g && groups->Group(o)->Descriptor().compare(groups->Group(g)->Descriptor(),
                                                              Qt::CaseInsensitive) == 0)
          throw EVorlixError::CreateResFmt(
              6843, {groups->Group(o)->Descriptor(), groups->Group(g)->GetDisplayNameCLDefault()});
    type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields.get(), dtfltp_CompleteTable);
    QSet<QString> seen;
    for (qint32 i = 0; i < fields->Count(); ++i) {
      const QString name = fields->Field(i)->Field_Name();
      if (seen.contains(name.toUpper())) throw EVorlixError::CreateResFmt(8331, {name});
      seen.insert(name.toUpper());
    }
  }
}

// --- Parameter trees --------------------------------------------------------

void TVClass_MeasurementDataType::BuildParameters(TVClass_VorlixTree* ATree,
                                                  TVClass_VorlixTreeNode* AParentNode,
                                                  const QString& APrefix,
                                                  TLTO_BuildFieldListOptions AOptions) {
  TVClass_VorlixTreeNode* node =
      ATree->AddNameDescriptorNode(AParentNode, GetDisplayNameCLDefault(), Descriptor(), 111, this);
  if (TVClass_MeasurementParameterGroups* groups = MeasurementParameterGroups()) {
    QList<std::pair<QString, TVClass_MeasurementParameterGroup*>> sorted;
    for (qint32 g = 0; g < groups->Count(); ++g)
      sorted.append({groups->Group(g)->UserClassNameWithDesc(1), groups->Group(g)});
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& A, const auto& B) {
      return A.first.compare(B.first, Qt::CaseInsensitive) < 0;
    });
    for (const auto& entry : sorted) entry.second->BuildParameters(ATree, node, Descriptor(), APrefix, AOptions);
  }
  const TVClass_MeasurementDataTypeGroups* typeGroups = MeasurementDataTypeGroups();
  for (qint32 g = 0; typeGroups && g < typeGroups->Count(); ++g) {
    const TVClass_MeasurementDataTypes* types = typeGroups->Group(g)->MeasurementDataTypes();
    for (qint32 t = 0; types && t < types->Count(); ++t)
      types->DataType(t)->BuildParameters(ATree, node, APrefix, AOptions);
  }
}

bool TVClass_MeasurementDataType::BuildParameterTree(TV_Vorlix* /*AObject*/, qint32 /*APropertyID*/,
                                                     TVClass_VorlixTree* ATree, QString& AHint) {
  AHint.clear();
  TLTO_BuildFieldListOptions options;
  if (ParameterTreeWithCAS()) options << lbtvo_AddCASNumber;
  BuildParameters(ATree, nullptr, QString(), options);
  return true;
}

bool TVClass_MeasurementDataType::ParameterTreeWithCAS() const {
  return MESPARAM_DATTYPE_HasProperty(QStringLiteral("CAS"));
}

// --- Relations --------------------------------------------------------------

void TVClass_MeasurementDataType::COMPLEX_BuildRelations(TVDO_DF_ExecuteCommand* ACommand,
                                                         qint32 AStartID) const {
  if (!ACommand) return;
  qint32 running = AStartID - 1;
  const QString root = Descriptor();
  auto addRow = [&](qint32 AParent, qint32 APosition, qint32 AKind, const QString& AName,
                    const QString& AGUID) {
    TVDO_DF_DataRecord* row = ACommand->AppendRecord();
    row->SetIntValue(0, ++running);
    row->SetIntValue(1, AParent);
    row->SetIntValue(2, APosition);
    row->SetIntValue(3, AKind);
    row->SetStringValue(4, AName);
    row->SetStringValue(5, root);
    row->SetStringValue(6, AGUID);
    return running;
  };
  std::function<void(const TVClass_MeasurementDataType*, qint32, qint32, qint32)> visitType =
      [&](const TVClass_MeasurementDataType* AType, qint32 AParent, qint32 APosition, qint32 AKind) {
        const qint32 id = addRow(AParent, APosition, AKind, AType->Descriptor(), AType->GUID());
        const TVClass_MeasurementDataTypeGroups* groups = AType->MeasurementDataTypeGroups();
        for (qint32 g = 0; groups && g < groups->Count(); ++g) {
          const TVClass_MeasurementDataTypeGroup* group = groups->Group(g);
          const qint32 groupID = addRow(id, g + 1, 2, group->Name(), group->GUID());
          const TVClass_MeasurementDataTypes* types = group->MeasurementDataTypes();
          for (qint32 t = 0; types && t < types->Count(); ++t) visitType(types->DataType(t), groupID, t + 1, 3);
        }
      };
  visitType(this, 0, 1, 1);
}
