#include "schema/TV_FieldDefs.h"

#include "core/VorlixIDList.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "database/VDO_CORE_Commands.h"
#include "measure/TV_ParameterViews.h"
#include "schema/TV_FieldValidate.h"
#include "schema/TV_SchemaServices.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <algorithm>
#include <array>

VORLIX_IMPLEMENT_CLASS(TVClass_FieldDefs, TV_Vorlix, {
  // ident  type                         default  JSON key
  {0,       VType<TVClass_FieldDef>,     {},      "FieldDef"},
})

namespace {

// The history fields, inserted one after the other at position 0.
struct THistoryField {
  const char16_t* Name;
  char16_t Type;
  quint8 Length;
  quint16 LongTextID; // 0: "History: ID"
  quint32 Options;
};
const std::array<THistoryField, 4> HistoryFields{{
    {u"DB_USER", u'C', 30, 3001, 0},
    {u"HISTIME", u'C', 5, 1945, 0},
    {u"HISDATE", u'D', 8, 1944, 0},
    {u"HISID", u'N', 10, 0, 3},
}};

// The long name without the unit that follows its last "[" (or its last tab).
QString WithoutUnitPart(const QString& AText) {
  qsizetype cut = AText.lastIndexOf(u'[');
  if (cut < 0) cut = AText.lastIndexOf(u'\t');
  return TrimBlanksRight(cut < 0 ? AText : AText.left(cut));
}

} // namespace

void TVClass_FieldDefs::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_FieldDef>();
}

TVClass_FieldDef* TVClass_FieldDefs::Field(qint32 AIndex) const {
  return static_cast<TVClass_FieldDef*>(At(AIndex));
}

QString TVClass_FieldDefs::GetUserClassName() const { return LoadResText(1119); }

void TVClass_FieldDefs::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_FieldDef::StaticClass();
  AOptions.MinItemCount = 0;
  AOptions.OrderImportant = false;
  AOptions.CollectionFrameOption = TCollectionFrameOptions::fromInt(64);
  AOptions.CollectionFrameButton = TCollectionFrameButtons::fromInt(48);
}

void TVClass_FieldDefs::TreeViewUI_CreateChildNodes() {
  // Registry number of the table structure of the schema comparison view.
  if (HasAsDirectParent(1533)) inherited::TreeViewUI_CreateChildNodes();
}

// --- Finding fields ---------------------------------------------------------

qint32 TVClass_FieldDefs::FindFieldIndex(const QString& AName) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (SameTextAscii(Field(i)->Field_Name(), AName)) return i;
  }
  return -1;
}

bool TVClass_FieldDefs::FindFieldIndex(const QString& AName, qint32& AIndex) const {
  AIndex = FindFieldIndex(AName);
  return AIndex != -1;
}

TVClass_FieldDef* TVClass_FieldDefs::FindFieldDef(const QString& AName) const {
  qint32 index = -1;
  return FindFieldDef(AName, index);
}

TVClass_FieldDef* TVClass_FieldDefs::FindFieldDef(const QString& AName, qint32& AIndex) const {
  AIndex = FindFieldIndex(AName);
  return AIndex == -1 ? nullptr : Field(AIndex);
}

bool TVClass_FieldDefs::HasField(const QStringList& ANames) const {
  return std::any_of(ANames.begin(), ANames.end(),
                     [this](const QString& AName) { return HasField(AName); });
}

bool TVClass_FieldDefs::HasField(TVorlixFieldType AFieldType) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (Field(i)->GetFieldTypeType() == AFieldType) return true;
  }
  return false;
}

qint32 TVClass_FieldDefs::FindTableFieldIndex(const QString& AName) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (SameTextAscii(StrAfterChar(Field(i)->Field_Name(), u':', true), AName)) return i;
  }
  return -1;
}

qint32 TVClass_FieldDefs::FindAnyFieldIndex(const QString& AName) const {
  const qint32 index = FindFieldIndex(AName);
  if (index != -1) return index;
  for (qint32 i = 0; i < Count(); ++i) {
    if (SameTextAscii(StrAfterChar(Field(i)->Field_Name(), u'.', false), AName)) return i;
  }
  return -1;
}

TVClass_FieldDef* TVClass_FieldDefs::FindFieldDefByParamId(quint32 AID) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (Field(i)->Param_ID() == AID) return Field(i);
  }
  return nullptr;
}

TVClass_FieldDef* TVClass_FieldDefs::FindFieldDefLong(const QString& AText) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (SameTextAscii(Field(i)->StoredLongName(), AText)) return Field(i);
  }
  return nullptr;
}

TVClass_FieldDef* TVClass_FieldDefs::FindFieldLongDynUnits(const QString& AText) const {
  const QString plain = WithoutUnitPart(AText);
  for (qint32 i = 0; i < Count(); ++i) {
    const QString longName = Field(i)->Field_Long();
    if (SameTextAscii(longName, AText) || SameTextAscii(WithoutUnitPart(longName), plain))
      return Field(i);
  }
  return nullptr;
}

QString TVClass_FieldDefs::GetFieldName(qint32 AIndex) const {
  return AIndex >= 0 && AIndex < Count() ? Field(AIndex)->Field_Name() : QString();
}

QString TVClass_FieldDefs::GetFieldLongName(qint32 AIndex) const {
  return AIndex >= 0 && AIndex < Count() ? Field(AIndex)->Field_Long() : QString();
}

QString TVClass_FieldDefs::GetFieldDictionaryDesc(qint32 AIndex) const {
  return AIndex >= 0 && AIndex < Count() ? Field(AIndex)->Field_Dic() : QString();
}

QString TVClass_FieldDefs::GetFieldDictionaryDesc(const QString& AName) const {
  return GetFieldDictionaryDesc(FindFieldIndex(AName));
}

bool TVClass_FieldDefs::HasDictionaryDesc(const QString& ADescriptor) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (SameTextAscii(Field(i)->Field_Dic(), ADescriptor)) return true;
  }
  return false;
}

qint32 TVClass_FieldDefs::GetFirstPrimarySignField() const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (Field(i)->UseForSign(1)) return i;
  }
  return -1;
}

qint32 TVClass_FieldDefs::GetLastFixedCol() const {
  for (qint32 i = Count() - 1; i >= 0; --i) {
    if (Field(i)->IsLastFixedCol()) return i;
  }
  return -1;
}

QString TVClass_FieldDefs::GetOffsetFieldName() const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (Field(i)->IsMesParamOffset()) return Field(i)->Field_Name();
  }
  return QString();
}

TVClass_FieldDef* TVClass_FieldDefs::FindDepthField() const {
  const qint32 index = FindDepthFieldIndex();
  return index == -1 ? nullptr : Field(index);
}

qint32 TVClass_FieldDefs::FindDepthFieldIndex() const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (Field(i)->IsDEPTHField()) return i;
  }
  return -1;
}

qint32 TVClass_FieldDefs::SAMPLES_GetBestZEndField(bool AHasOffsets) const {
  if (AHasOffsets) {
    const qint32 index = FindFieldIndex(QStringLiteral("___:%BEG+OFF"));
    if (index != -1) return index;
  }
  return FindFieldIndex(QStringLiteral("INVZEND"));
}

qint32 TVClass_FieldDefs::GetNumericDisplayDecimals(qint32 AIndex, TFieldUnitType AUnitType,
                                                    const QString& AUnitSystem) const {
  if (AIndex < 0 || AIndex >= Count()) return 2;
  return Field(AIndex)->GetNumericDisplayDecimals(AUnitType, AUnitSystem);
}

qint32 TVClass_FieldDefs::GetDatabaseUnitDisplayDecimals(qint32 AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) return 2;
  return Field(AIndex)->GetDatabaseUnitDisplayDecimals();
}

qint32 TVClass_FieldDefs::JoinedMemoLength(const QString& AName) const {
  if (AName.isEmpty()) return 0;
  if (!AName.endsWith(u'1')) {
    const TVClass_FieldDef* field = FindFieldDef(AName);
    return field ? field->Field_Len() : 0;
  }
  const QString base = AName.chopped(1);
  qint32 length = 0;
  for (int part = 1; part <= 9; ++part) {
    if (const TVClass_FieldDef* field = FindFieldDef(base + QString::number(part)))
      length += field->Field_Len();
  }
  return length;
}

bool TVClass_FieldDefs::HasSameFields(const TVClass_FieldDefs* AOther) const {
  if (!AOther || AOther->Count() != Count()) return false;
  for (qint32 i = 0; i < Count(); ++i) {
    if (!SameTextAscii(Field(i)->Field_Name(), AOther->Field(i)->Field_Name())) return false;
  }
  return true;
}

qint32 TVClass_FieldDefs::CheckMaxField(qint32 AMax) const {
  const qint32 last = Count() - 1;
  return AMax >= 0 && AMax < last ? AMax : last;
}

// --- Adding fields ------------------------------------------------------------

TVClass_FieldDef* TVClass_FieldDefs::NewField(const QString& AName, const QString& ALongName) {
  auto* field = AddClassToCollection<TVClass_FieldDef>();
  field->SetField_Name(AName);
  if (!ALongName.isEmpty())
    field->GetField_LongLocalizeStrings()->SetString(TResourceLanguage::vstr_automatic, ALongName);
  return field;
}

TVClass_FieldDef* TVClass_FieldDefs::AddField(const QString& AName, const QString& AType,
                                              quint8 ALength, quint8 ADecimals, quint16 ACounter,
                                              quint32 AOptions, const QString& ALongName,
                                              const QString& ADictionary, const QString& AGroup,
                                              const QString& AUnit, const QString& AFormat,
                                              const QString& ADefault, qint32 APhysicalDataType) {
  TVClass_FieldDef* field = AddField(AName, AType, ALength, ADecimals, ACounter, AOptions, ALongName);
  field->SetField_Dic(ADictionary);
  field->SetField_Grp(AGroup);
  field->SetField_Unit(AUnit);
  field->SetField_FmtText(AFormat);
  field->SetField_Def(ADefault);
  field->PhysicalDataType = APhysicalDataType;
  field->SetField_Fmt();
  return field;
}

TVClass_FieldDef* TVClass_FieldDefs::AddField(const QString& AName, const QString& AType,
                                              quint8 ALength, quint8 ADecimals, quint16 ACounter,
                                              quint32 AOptions, const QString& ALongName) {
  TVClass_FieldDef* field = NewField(AName, ALongName);
  field->SetField_Type(AType);
  field->SetField_Len(ALength);
  field->SetField_Dec(ADecimals);
  field->SetField_Cnt(ACounter);
  field->SetField_Opt(AOptions);
  field->SetField_Fmt();
  return field;
}

TVClass_FieldDef* TVClass_FieldDefs::AddField(const QString& AName, const QString& AType,
                                              quint8 ALength, quint8 ADecimals, quint16 ACounter,
                                              quint32 AOptions, quint16 ALongNameTextID) {
  TVClass_FieldDef* field = AddField(AName, AType, ALength, ADecimals, ACounter, AOptions, QString());
  if (ALongNameTextID != 0) field->GetField_LongLocalizeStrings()->SetupFromResource(ALongNameTextID);
  return field;
}

TVClass_FieldDef* TVClass_FieldDefs::AddField(const QString& AName, const QString& AType,
                                              quint8 ALength, quint8 ADecimals) {
  return AddField(AName, AType, ALength, ADecimals, 0, 0, AName);
}

TVClass_FieldDef* TVClass_FieldDefs::AddField(const QString& AName, const QString& AType,
                                              quint8 ALength, quint8 ADecimals,
                                              const QString& ALongName) {
  return AddField(AName, AType, ALength, ADecimals, 0, 0, ALongName);
}

TVClass_FieldDef* TVClass_FieldDefs::AddTypedField(const QString& AName, const QString& ALongName,
                                                   TVorlixFieldType AType) {
  TVClass_FieldDef* field = NewField(AName, ALongName.isEmpty() ? AName : ALongName);
  field->SetFieldTypeType(AType);
  if (AType == vorlft_Int || AType == vorlft_Double)
    field->SetOption(TVClass_FieldDef::fo_MesParamNegativeAllowed, true);
  return field;
}

TVClass_FieldDef* TVClass_FieldDefs::AddTextFieldDef(const QString& AName, quint8 ALength,
                                                     const QString& ALongName) {
  TVClass_FieldDef* field = AddTypedField(AName, ALongName, vorlft_Text);
  field->SetField_Len(ALength);
  return field;
}

TVClass_FieldDef* TVClass_FieldDefs::AddMemoFieldDef(const QString& AName, const QString& ALongName) {
  return AddTypedField(AName, ALongName, vorlft_Memo);
}

TVClass_FieldDef* TVClass_FieldDefs::AddIntFieldDef(const QString& AName, const QString& ALongName) {
  return AddTypedField(AName, ALongName, vorlft_Int);
}

TVClass_FieldDef* TVClass_FieldDefs::AddDoubleFieldDef(const QString& AName,
                                                       const QString& ALongName) {
  return AddTypedField(AName, ALongName, vorlft_Double);
}

TVClass_FieldDef* TVClass_FieldDefs::AddDateFieldDef(const QString& AName, const QString& ALongName) {
  return AddTypedField(AName, ALongName, vorlft_Date);
}

TVClass_FieldDef* TVClass_FieldDefs::AddTimeStampFieldDef(const QString& AName,
                                                          const QString& ALongName) {
  return AddTypedField(AName, ALongName, vorlft_TimeStamp);
}

void TVClass_FieldDefs::AddField_Intf(const QString& AName, TVorlixFieldType AFieldType,
                                      quint8 ALength, qint32 APhysicalDataType,
                                      qint32 APhysicalIndex) {
  TVClass_FieldDef* field = NewField(AName, QString());
  field->SetFieldTypeType(AFieldType);
  if (AFieldType == vorlft_Text) field->SetField_Len(ALength);
  field->SetField_Cnt(static_cast<quint16>(Count()));
  if (field->FieldTypeNumeric())
    field->SetOption(TVClass_FieldDef::fo_MesParamNegativeAllowed, true);
  field->PhysicalDataType = APhysicalDataType;
  field->PhysicalIndex = APhysicalIndex;
}

void TVClass_FieldDefs::AddStringFields() {
  for (int i = 1; i <= 255; ++i) AddField(QStringLiteral("FLD") + QString::number(i), "C", 254, 0);
}

void TVClass_FieldDefs::AddFieldPrjID() {
  if (HasField(QStringLiteral("PRJ_ID"))) return;
  auto* field = static_cast<TVClass_FieldDef*>(
      InsertClassToCollection(0, &TVClass_FieldDef::StaticClass()));
  field->SetField_Name(QStringLiteral("PRJ_ID"));
  field->SetField_Type(QStringLiteral("C"));
  field->SetField_Len(6);
  field->SetField_Cnt(1);
  field->SetField_Opt(1);
  field->GetField_LongLocalizeStrings()->SetupFromResource(2126);
  RenumberFieldCnt();
}

void TVClass_FieldDefs::RemoveFieldPrjID() {
  if (Count() == 0) return;
  AtFree(0);
  RenumberFieldCnt();
}

void TVClass_FieldDefs::ExtendPrMgr_ZarizO() {
  static const std::array<std::pair<const char*, quint8>, 7> fields{{
      {"PRJ_REPORT", 30},
      {"PRJ_TITLE", 254},
      {"PRJ_CLIENT", 254},
      {"PRJ_GEOPOS", 10},
      {"PRJ_FDCLNT", 38},
      {"PRJ_FDCONT", 38},
      {"PRJ_FDLTP", 38},
  }};
  for (const auto& [name, length] : fields) AddTextFieldDef(QLatin1String(name), length, QString());
}

void TVClass_FieldDefs::AppendFields(const TVClass_FieldDefs* ASource, qint32 AFrom, qint32 ATo,
                                     TAppendFieldsOptions AOptions, const QString& APrefix) {
  if (!ASource || ASource == this) return;
  const qint32 from = std::max(AFrom, 0);
  const qint32 to = std::min(ATo, ASource->Count() - 1);
  for (qint32 i = from; i <= to; ++i) {
    const TVClass_FieldDef* source = ASource->Field(i);
    if (AOptions.Has(appfo_WithoutDuplicates) && HasField(source->Field_Name())) continue;
    auto* copy = static_cast<TVClass_FieldDef*>(AddClassCopyToCollection(source));
    if (!APrefix.isEmpty()) copy->SetField_Name(APrefix + copy->Field_Name());
  }
}

void TVClass_FieldDefs::AppendFields(const TVClass_FieldDefs* ASource) {
  if (ASource) AppendFields(ASource, 0, ASource->Count() - 1, {}, QString());
}

void TVClass_FieldDefs::PrepareForHistory(const TVClass_FieldDefs* ASource) {
  if (ASource != this) {
    FreeAll();
    if (ASource) AddCollectionClassItems(ASource);
  }
  RemoveUniqueIndexes();
  const QString history = LoadResText(5841) + QStringLiteral(": ");
  for (const THistoryField& row : HistoryFields) {
    auto* field = static_cast<TVClass_FieldDef*>(
        InsertClassToCollection(0, &TVClass_FieldDef::StaticClass()));
    field->SetField_Name(QString::fromUtf16(row.Name));
    field->SetField_Type(QString(QChar(row.Type)));
    field->SetField_Len(row.Length);
    field->SetField_Opt(row.Options);
    const QString longName =
        row.LongTextID ? history + LoadResText(row.LongTextID) : history + QStringLiteral("ID");
    field->GetField_LongLocalizeStrings()->SetString(TResourceLanguage::vstr_automatic, longName);
  }
  RenumberFieldCnt();
}

// --- Removing fields ------------------------------------------------------------

template <class TKeep> void TVClass_FieldDefs::DeleteWhere(TKeep AKeep) {
  for (qint32 i = Count() - 1; i >= 0; --i) {
    if (!AKeep(Field(i))) AtFree(i);
  }
}

void TVClass_FieldDefs::RemoveField(const QString& AName) {
  const qint32 index = FindFieldIndex(AName);
  if (index != -1) AtFree(index);
}

void TVClass_FieldDefs::DeleteByMissingProperty(const QString& AProperty) {
  DeleteWhere([&](const TVClass_FieldDef* AField) { return AField->HasProperty(AProperty); });
}

void TVClass_FieldDefs::DeleteByNotInFieldDefs(const TVClass_FieldDefs* AOther) {
  DeleteWhere([&](const TVClass_FieldDef* AField) {
    return AOther && AOther->HasField(AField->Field_Name());
  });
}

void TVClass_FieldDefs::DeleteByNotInFieldList(const QStringList& ANames) {
  DeleteWhere([&](const TVClass_FieldDef* AField) { return ANames.contains(AField->Field_Name()); });
}

void TVClass_FieldDefs::DeleteByNotInIDList(const TVClass_IDList* AIDs) {
  QStringList names;
  for (qint32 i = 0; AIDs && i < AIDs->Count(); ++i) {
    const qint32 position = AIDs->GetID(i);
    if (position >= 0 && position < Count()) names.append(Field(position)->Field_Name());
  }
  DeleteByNotInFieldList(names);
}

void TVClass_FieldDefs::MES_RemoveUnselected() {
  DeleteWhere([](const TVClass_FieldDef* AField) { return AField->StateIndex != -1; });
}

void TVClass_FieldDefs::Split(const TVClass_FieldDefs* ASelected,
                              TVClass_FieldDefs* ANotSelected) const {
  if (!ANotSelected) return;
  ANotSelected->FreeAll();
  for (qint32 i = 0; i < Count(); ++i) {
    if (!ASelected || !ASelected->HasField(Field(i)->Field_Name()))
      ANotSelected->AddClassCopyToCollection(Field(i));
  }
}

// --- Counters ---------------------------------------------------------------------

void TVClass_FieldDefs::RenumberFieldCnt() {
  for (qint32 i = 0; i < Count(); ++i) Field(i)->SetField_Cnt(static_cast<quint16>(i + 1));
}

bool TVClass_FieldDefs::FldCntOK() const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (Field(i)->Field_Cnt() != i + 1) return false;
  }
  return true;
}

qint32 TVClass_FieldDefs::GetHighestFieldCnt() const {
  qint32 highest = -1;
  for (qint32 i = 0; i < Count(); ++i) highest = std::max<qint32>(highest, Field(i)->Field_Cnt());
  return highest;
}

void TVClass_FieldDefs::RenumberFldCntStructureGroups() {
  quint16 counter = 0;
  QString group;
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_FieldDef* field = Field(i);
    counter = (i == 0 || field->Field_Grp() != group) ? 1 : counter + 1;
    group = field->Field_Grp();
    field->SetField_Cnt(counter);
  }
}

// --- Lists ------------------------------------------------------------------------

QString TVClass_FieldDefs::GetSQLFieldList(const QString& ATableName) const {
  QStringList names;
  for (qint32 i = 0; i < Count(); ++i) {
    names.append(ATableName.isEmpty() ? Field(i)->Field_Name()
                                      : ATableName + u'.' + Field(i)->Field_Name());
  }
  return names.join(u',');
}

void TVClass_FieldDefs::GetDescriptorList(QStringList& AList) const {
  for (qint32 i = 0; i < Count(); ++i) AList.append(Field(i)->Field_Name());
}

void TVClass_FieldDefs::GetNameDescriptorList(QStringList& AList) const {
  for (qint32 i = 0; i < Count(); ++i)
    AList.append(Field(i)->Field_Long() + u'[' + Field(i)->Field_Name() + u']');
}

void TVClass_FieldDefs::GetFieldNamesExt(TVorlixStringObjects& AList,
                                         TLTO_BuildFieldListOptions AOptions,
                                         const QString& APrefix, qint32 AFirst,
                                         qint32 ALast) const {
  const qint32 first = AFirst < 0 ? 0 : AFirst;
  const qint32 last = ALast < 0 ? Count() - 1 : std::min(ALast, Count() - 1);
  const QChar separator = AOptions.Has(lbtvo_PrefixDelCharDD) ? u':' : u'.';
  for (qint32 i = first; i <= last; ++i) {
    TVClass_FieldDef* field = Field(i);
    if (AOptions.Has(lbtvo_NumberFieldsOnly) && field->Field_Type() != QLatin1String("N")) continue;
    if (AOptions.Has(lbtvo_TextFieldsOnly) && field->Field_Type() != QLatin1String("C")) continue;
    if (AOptions.Has(lbtvo_DictionaryFieldsOnly) && field->Field_Dic().isEmpty()) continue;
    if (AOptions.Has(lbtvo_RemoveUGLStyleSheetFields) && field->IsUGLStyleSheetField()) continue;
    if (AOptions.Has(lbtvo_WithoutReadOnlyField) && field->IsReadOnly()) continue;
    const QString name =
        APrefix.isEmpty() ? field->Field_Name() : APrefix + separator + field->Field_Name();
    QString entry;
    if (AOptions.Has(lbtvo_FieldNames))
      entry = AOptions.Has(lbtvo_FieldNamesDollar) ? u'$' + name + u'$' : name;
    else if (AOptions.Has(lbtvo_FieldLongOnly))
      entry = field->Field_Long();
    else
      entry = field->Field_Long() + u'[' + name + u']';
    AList.append({entry, field});
  }
}

qint32 TVClass_FieldDefs::GetDictionaryList(QStringList* AList) const {
  qint32 count = 0;
  for (qint32 i = 0; i < Count(); ++i) {
    const QString descriptor = Field(i)->Field_Dic();
    if (TrimBlanks(descriptor).isEmpty()) continue;
    ++count;
    if (AList && !AList->contains(descriptor)) AList->append(descriptor);
  }
  return count;
}

void TVClass_FieldDefs::GetFieldsWithReservedName(TVClass_FieldDefs* ADestination) const {
  for (qint32 i = 0; ADestination && i < Count(); ++i) {
    if (Field(i)->HasReservedName()) ADestination->AddClassCopyToCollection(Field(i));
  }
}

void TVClass_FieldDefs::GetTableNames(QStringList& AList) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const QString name = Field(i)->Field_Name();
    const qsizetype colon = name.indexOf(u':');
    if (colon >= 0 && !AList.contains(name.left(colon))) AList.append(name.left(colon));
  }
}

void TVClass_FieldDefs::GetFieldNamesByProperty(QStringList& AList, const QString& AProperty) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (Field(i)->HasProperty(AProperty))
      AList.append(Field(i)->Field_Name() + u',' + Field(i)->GetProperty(AProperty));
  }
}

bool TVClass_FieldDefs::HasRecodeDictionaries() const {
  const IVorlixDictionaryAccess* access = VorlixDictionaryAccess();
  for (qint32 i = 0; access && i < Count(); ++i) {
    const TVClass_Dictionary* dictionary = access->GetDictionaryByDescriptor(Field(i)->Field_Dic());
    if (dictionary && access->DictionaryUseRecode(*dictionary)) return true;
  }
  return false;
}

// --- Database table definitions ------------------------------------------------

void TVClass_FieldDefs::AssignToDFTabDef(TVDO_DF_TabDef& ADestination) const {
  ADestination.FreeAll();
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_FieldDef* field = Field(i);
    ADestination.Add(std::make_unique<TVDO_DF_FldEntry>(
        field->Field_Name(), field->GetFieldTypeType(), field->Field_Len(),
        static_cast<qint32>(field->Field_Opt()), static_cast<quint8>(field->PhysicalDataType),
        field->PhysicalIndex));
  }
}

void TVClass_FieldDefs::GetPhysDataTypesFromDFTabDef(const TVDO_DF_TabDef& ADefinition) {
  // Checked first, so that a short definition leaves every field as it was.
  if (ADefinition.Count() < Count())
    throw EVorlixError::CreateResFmt(1887, {ADefinition.Count(), Count()});
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_FieldDef* field = Field(i);
    const TVDO_DF_FldEntry* entry = ADefinition.At(i);
    field->PhysicalDataType = entry->FldBDETyp;
    field->PhysicalIndex = entry->PhysIndex;
    if (field->Field_Type() == QLatin1String("C"))
      field->SetField_Len(entry->FldLen == 255 ? 254 : entry->FldLen);
  }
}

void TVClass_FieldDefs::AppendFieldsFromDFTabDef(const TVDO_DF_TabDef& ADefinition) {
  for (qint32 i = Count(); i < ADefinition.Count(); ++i) {
    const TVDO_DF_FldEntry* entry = ADefinition.At(i);
    TVClass_FieldDef* field = NewField(entry->FldName, entry->FldName);
    field->SetFieldTypeType(entry->FldType);
    if (entry->FldType == vorlft_Text) field->SetField_Len(entry->FldLen);
    if (field->FieldTypeNumeric())
      field->SetOption(TVClass_FieldDef::fo_MesParamNegativeAllowed, true);
    field->SetField_Cnt(static_cast<quint16>(i + 1));
    field->PhysicalDataType = entry->FldBDETyp;
    field->PhysicalIndex = entry->PhysIndex;
  }
}

// --- Comparison -------------------------------------------------------------------

void TVClass_FieldDefs::CompareFieldDefs(const TVClass_FieldDefs* AExpected,
                                         qint32 ACountToCheck) const {
  if (!AExpected) return;
  const qint32 toCheck =
      ACountToCheck < 1 ? AExpected->Count() : std::min(ACountToCheck, AExpected->Count());
  if (Count() < toCheck) throw EVorlixError::CreateResFmt(1887, {Count(), toCheck});
  for (qint32 i = 0; i < toCheck; ++i) {
    const TVClass_FieldDef* found = Field(i);
    const TVClass_FieldDef* expected = AExpected->Field(i);
    if (!SameTextAscii(found->Field_Name(), expected->Field_Name()))
      throw EVorlixError::CreateResFmt(1888, {i + 1, expected->Field_Name(), found->Field_Name()});
    if (found->Field_Type() != expected->Field_Type())
      throw EVorlixError::CreateResFmt(1916, {expected->Field_Name(), expected->Field_Type()});
    if (found->Field_Len() < expected->Field_Len() || found->Field_Dec() < expected->Field_Dec())
      throw EVorlixError::CreateResFmt(
          1917, {expected->Field_Name(), expected->Field_Len(), expected->Field_Dec()});
  }
}

// --- Bulk changes -------------------------------------------------------------------

void TVClass_FieldDefs::RenameDotFieldNames() {
  for (qint32 i = 0; i < Count(); ++i)
    Field(i)->SetField_Name(ReplaceChar(Field(i)->Field_Name(), u'.', u':'));
}

void TVClass_FieldDefs::SetFldLongFromFldName() {
  for (qint32 i = 0; i < Count(); ++i)
    Field(i)->GetField_LongLocalizeStrings()->SetString(TResourceLanguage::vstr_automatic,
                                                        Field(i)->Field_Name());
}

void TVClass_FieldDefs::AddFieldNamePrefix(const QString& APrefix) {
  for (qint32 i = 0; i < Count(); ++i) Field(i)->SetField_Name(APrefix + Field(i)->Field_Name());
}

void TVClass_FieldDefs::RenameField(const QString& AName, const QString& ANewName) {
  if (TVClass_FieldDef* field = FindFieldDef(AName)) field->SetField_Name(ANewName);
}

void TVClass_FieldDefs::SetIsNegativeAllowedFlag(bool AValue) {
  for (qint32 i = 0; i < Count(); ++i) {
    if (Field(i)->FieldTypeNumeric())
      Field(i)->SetOption(TVClass_FieldDef::fo_MesParamNegativeAllowed, AValue);
  }
}

void TVClass_FieldDefs::RemoveFixedColFlags() {
  for (qint32 i = 0; i < Count(); ++i) Field(i)->SetOption(TVClass_FieldDef::fo_IsLastFixedCol, false);
}

void TVClass_FieldDefs::RemoveUniqueIndexes() {
  for (qint32 i = 0; i < Count(); ++i)
    Field(i)->SetOption(TVClass_FieldDef::fo_HasUniqueIndex, false);
}

void TVClass_FieldDefs::AssignDefaultValues(const TVClass_FieldDefs* ASource) {
  for (qint32 i = 0; ASource && i < Count(); ++i) {
    if (const TVClass_FieldDef* source = ASource->FindFieldDef(Field(i)->Field_Name()))
      Field(i)->SetField_Def(source->Field_Def());
  }
}

void TVClass_FieldDefs::PrepareNIPROValidateImmediateChange() {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_FieldDef* field = Field(i);
    if (!field->ValidateOptions()) continue;
    const QString name = field->Field_Name();
    if (SameTextAscii(name, QStringLiteral("ZCOORDB")) || SameTextAscii(name, QStringLiteral("TK25")) ||
        SameTextAscii(name, QStringLiteral("ARFACH")))
      field->ValidateOptions()->SetValidateImmediateChangeEvent(true);
  }
}

void TVClass_FieldDefs::SetDisplayLen(const QString& AName, qint32 ALength) {
  if (TVClass_FieldDef* field = FindFieldDef(AName)) field->SetField_FmtText(QString::number(ALength));
}

void TVClass_FieldDefs::SetDateFieldDefToString() {
  for (qint32 i = 0; i < Count(); ++i) {
    if (Field(i)->IsDateField() || Field(i)->IsTimeStampField())
      Field(i)->SetField_Type(QStringLiteral("C"));
  }
}

void TVClass_FieldDefs::MES_ResetValueCount() {
  for (qint32 i = 0; i < Count(); ++i) Field(i)->ValueCount = -1;
}

bool TVClass_FieldDefs::MES_WithoutValueCount(const QStringList* AOptionalParams) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (AOptionalParams && !AOptionalParams->contains(Field(i)->Field_Name())) continue;
    if (Field(i)->ValueCount == -1) return true;
  }
  return false;
}

void TVClass_FieldDefs::MES_ChangeSMPDateField(bool AToTimeStamp) {
  if (TVClass_FieldDef* field = FindFieldDef(QStringLiteral("SMPDATE")))
    field->SetFieldTypeType(AToTimeStamp ? vorlft_TimeStamp : vorlft_Date);
}

void TVClass_FieldDefs::PARAMID_ClearAll() {
  for (qint32 i = 0; i < Count(); ++i) Field(i)->SetParam_ID(0);
}

quint32 TVClass_FieldDefs::PARAMID_GetHighest() const {
  quint32 highest = 0;
  for (qint32 i = 0; i < Count(); ++i) highest = std::max(highest, Field(i)->Param_ID());
  return highest;
}

void TVClass_FieldDefs::PARAMID_Actualize(quint32& ANextID) {
  for (qint32 i = 0; i < Count(); ++i) {
    if (Field(i)->Param_ID() == 0) Field(i)->SetParam_ID(++ANextID);
  }
}

void TVClass_FieldDefs::CopyUnitSystem(const QString& ASourceGUID, const QString& ADestinationGUID) {
  for (qint32 i = 0; i < Count(); ++i) Field(i)->CopyUnitSystem(ASourceGUID, ADestinationGUID);
}

bool TVClass_FieldDefs::HasUnitSystem(const QString& AGUID) const {
  for (qint32 i = 0; i < Count(); ++i) {
    const TVClass_ParameterViews* views = Field(i)->Field_ParameterViews();
    if (views && views->GetByUnitSystemGUID(AGUID)) return true;
  }
  return false;
}

void TVClass_FieldDefs::RemoveUnitSystem(const QString& AGUID) {
  for (qint32 i = 0; i < Count(); ++i) {
    if (TVClass_ParameterViews* views = Field(i)->Field_ParameterViews())
      views->DeleteUnitSystem(AGUID);
  }
}

bool TVClass_FieldDefs::HasFieldUnitConvert() const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (Field(i)->HasUnit()) return true;
  }
  return false;
}

void TVClass_FieldDefs::DetectImportUnits() {
  for (qint32 i = 0; i < Count(); ++i) Field(i)->DetectImportUnit();
}

void TVClass_FieldDefs::ConvertDynamicUnitToUCSSystem() {
  for (qint32 i = 0; i < Count(); ++i) Field(i)->ConvertDynamicUnitToUCSSystem();
}

void TVClass_FieldDefs::Internal_AddDisplayUnitsToMeter() {
  for (qint32 i = 0; i < Count(); ++i) Field(i)->Internal_AddDisplayUnitsToMeter();
}

qint32 TVClass_FieldDefs::DetectUnknownUnitSymbols(QStringList& AProtocol) const {
  qint32 count = 0;
  for (qint32 i = 0; i < Count(); ++i) {
    // A field without a unit has no unknown unit symbol to report.
    if (Field(i)->Field_Unit().isEmpty() || Field(i)->HasValidUnit()) continue;
    AProtocol.append(Field(i)->Field_Name() + QStringLiteral(": ") + Field(i)->Field_Unit());
    ++count;
  }
  return count;
}

void TVClass_FieldDefs::SYSTEM_Update(const TVClass_FieldDefs* ASource) {
  for (qint32 i = 0; ASource && i < Count(); ++i) {
    if (const TVClass_FieldDef* source = ASource->FindFieldDef(Field(i)->Field_Name()))
      Field(i)->SYSTEM_Update(source);
  }
}

void TVClass_FieldDefs::ChangeDictionaryItemDescriptor(const QString& AOld, const QString& ANew) {
  for (qint32 i = 0; i < Count(); ++i) {
    if (Field(i)->Field_Dic() == AOld) Field(i)->SetField_Dic(ANew);
  }
}

void TVClass_FieldDefs::PrepareForDBCompare() {
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_FieldDef* field = Field(i);
    if (TVClass_ParameterViews* views = field->Field_ParameterViews()) views->FreeAll();
    TVClass_LocalizeStrings* texts = field->GetField_LongLocalizeStrings();
    const QString text = texts->GetUIString(TResourceLanguage::vstr_automatic);
    texts->FreeAll();
    texts->SetString(UserLanguage, text);
    field->SetStoredLongName(QString());
    if (field->FieldTypeNumeric())
      field->SetOption(TVClass_FieldDef::fo_MesParamNegativeAllowed, false);
  }
}
