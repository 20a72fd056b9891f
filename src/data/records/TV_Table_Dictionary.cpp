// Dictionary tables: a code dictionary laid out as a grid of codes,
// parameters and type parameters, written back into the dictionary, and
// dictionaries read from the rows of a database table.
#include "core/VorlixIDList.h"
#include "core/VorlixResText.h"
#include "core/VorlixTranslationTypes.h"
#include "data/records/TV_MesValueExtension.h"
#include "data/records/TV_Table.h"
#include "data/records/Vorlix_Condition.h"
#include "query/TV_VQWhere.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "util/VorlixError.h"

#include <QSet>

namespace {

QString LanguageName(quint16 ALanguage) {
  const TVClass_TranslationTypes* types = GlobalTranslationTypes();
  return types ? types->GetTypeName(ALanguage) : QString();
}

// A parameter text that ends with a blank is shown with a closing "'", so
// the blank stays visible in the grid.
QString ShownParamText(const QString& AText) {
  return AText.endsWith(u' ') ? AText + u'\'' : AText;
}

QString TrimRight(const QString& AText) {
  qsizetype end = AText.size();
  while (end > 0 && AText.at(end - 1) <= u' ') --end;
  return AText.left(end);
}

QString TypeNames(const TVClass_Dictionary* ADictionary, const TVClass_IDList* AIDs) {
  if (!AIDs) return QString();
  TIntegerList ids;
  AIDs->CopyIds(ids);
  return ADictionary->TYPES_GetTypeNames(ids);
}

// The record-condition view of a table's fields: names as the condition
// writes them ("TABLE.FIELD" finds FIELD), types from the field definitions,
// tree codes from the field's loaded dictionary.
class TTableConditionFields : public IVorlixConditionFieldDefs {
public:
  explicit TTableConditionFields(const TVClass_FieldDefs* AFieldDefs) : FFieldDefs(AFieldDefs) {}
  qint32 ConditionFieldIndex(const QString& AUpperName) const override {
    const qint32 index = FFieldDefs->FindAnyFieldIndex(AUpperName);
    const qsizetype dot = AUpperName.indexOf(u'.');
    return index >= 0 || dot < 0 ? index : FFieldDefs->FindFieldIndex(AUpperName.mid(dot + 1));
  }
  TVorlixFieldType ConditionFieldType(qint32 AIndex) const override {
    return FFieldDefs->Field(AIndex)->GetFieldTypeType();
  }
  void ConditionTreeCodes(qint32 AIndex, const QString& ACode, QStringList& ACodes) const override {
    const TVClass_Dictionary* dictionary =
        FindLoadedDictionary(FFieldDefs->Field(AIndex)->Field_Dic());
    if (!dictionary) return;
    TDictionaryCodeRefs codes;
    dictionary->TREE_GetTreeNodeCodes(dictionary->TREE_GetTreeNodeByCode(ACode), codes);
    for (const TVClass_DictionaryCode* code : codes) ACodes << code->Code();
  }

private:
  const TVClass_FieldDefs* FFieldDefs;
};

} // namespace

std::unique_ptr<IVorlixConditionFieldDefs>
CreateTableConditionFields(const TVClass_FieldDefs* AFieldDefs) {
  return std::make_unique<TTableConditionFields>(AFieldDefs);
}

void TVClass_Table::Dictionary_BuildTable(TVClass_Dictionary* ADictionary,
                                          bool AForDictionaryEdit) {
  TVClass_FieldDefs* fields = GetFieldDefs();
  const quint16 language = ADictionary->Description()->DefaultStandard();
  const qint32 first = fields->Count();
  const qint32 codeField = first;
  const qint32 dbField = first + 1;
  const qint32 optField = first + 2;
  const qint32 languageField = first + 3;

  TVClass_FieldDef* field = fields->AddTextFieldDef("CODE_INP", 80, LoadResText(1778));
  field->SetOption(TVClass_FieldDef::fo_IsRequired, true);
  field->SetField_FmtText("30");
  fields->AddTextFieldDef("CODE_DB", 80, LoadResText(1779));
  fields->AddIntFieldDef("CODE_OPT", LoadResText(1367));
  field = fields->AddTextFieldDef("CODE_L" + QString::number(language), 254, LanguageName(language));
  field->SetOption(TVClass_FieldDef::fo_IsRequired, true);
  field->SetField_Dic("@BTN3DOTS");
  QList<quint16> languages;
  for (quint16 other : ADictionary->Codes()->Languages()) {
    if (other == language || languages.contains(other)) continue;
    languages << other;
    fields->AddTextFieldDef("CODE_L" + QString::number(other), 254, LanguageName(other))
        ->SetField_Dic("@BTN3DOTS");
  }
  const qint32 typeField = fields->Count();
  const bool withTypes = !AForDictionaryEdit && ADictionary->TypeParams()->Count() > 0;
  if (withTypes) {
    for (qint32 i = 1; i <= 3; ++i) fields->AddTextFieldDef("CODE_TYP" + QString::number(i), 254, {});
  }
  auto setTypes = [&](TVClass_Record* ARecord, const TVClass_DictionaryCodeTypes* ATypes) {
    if (!withTypes || !ATypes) return;
    for (qint32 list = 0; list < 3; ++list)
      ARecord->SetValue(typeField + list, TypeNames(ADictionary, ATypes->TypeList(list)));
  };

  TVClass_DictionaryCodes* codes = ADictionary->Codes();
  for (qint32 i = 0; i < codes->Count(); ++i) {
    TVClass_DictionaryCode* code = codes->CodeAt(i);
    TVClass_Record* record = AppendRecord();
    record->VorlixTag = code;
    record->SetValue(codeField, code->Code());
    if (!code->CodeCategories().isEmpty())
      record->GetValueExtWrite(codeField)->SetMesComment(code->CodeCategories());
    record->SetValue(dbField, code->CodeDB());
    record->SetValueInt(optField, static_cast<qint32>(code->GetObjectCodeOpt()));
    record->SetValue(languageField, code->DefaultLong());
    for (qint32 l = 0; l < languages.size(); ++l)
      record->SetValue(languageField + 1 + l, code->TranslationLong(languages.at(l), false));
    setTypes(record, code->CodeTypes());
  }

  TVClass_DictionaryParams* params = ADictionary->Params();
  for (qint32 i = 0; params && i < params->Count(); ++i) {
    TVClass_DictionaryParam* param = params->ParamAt(i);
    TVClass_Record* record = AppendRecord();
    record->VorlixTag = param;
    record->SetValue(codeField, param->ParamName());
    if (!param->ParamName().toUpper().startsWith(QStringLiteral("$TRNUMB"))) {
      record->SetValue(languageField, ShownParamText(param->DefaultContent()));
    } else {
      record->SetValue(AForDictionaryEdit ? languageField : optField, param->DefaultContent());
    }
    for (qint32 l = 0; l < languages.size(); ++l)
      record->SetValue(languageField + 1 + l,
                       ShownParamText(param->ParamDefs()->ParamContent(languages.at(l))));
  }

  TVClass_DictionaryTypeParams* typeParams = ADictionary->TypeParams();
  for (qint32 i = 0; typeParams && i < typeParams->Count(); ++i) {
    TVClass_DictionaryTypeParam* typeParam = typeParams->TypeParamAt(i);
    TVClass_Record* record = AppendRecord();
    record->VorlixTag = typeParam;
    record->SetValue(codeField, "$TYP" + QString::number(typeParam->TypeID()));
    record->SetValue(optField, QString::number(typeParam->TypeOption()));
    record->SetValue(languageField, typeParam->TypeName());
    setTypes(record, typeParam->TypeTypes());
  }
}

void TVClass_Table::Dictionary_RefreshCodes(TVClass_Dictionary* ADictionary, qint32 ACodeTextIdx,
                                            qint32 ALongTextIdx, qint32 ANormTextIdx,
                                            qint32 ACategoriesIdx, quint32 ADefaultCodeBaseOptions,
                                            const QString& AInputCategoriesCodes,
                                            bool ASEP3Variant, QStringList* AErrors) {
  TVClass_DictionaryCodes* codes = ADictionary->Codes();
  const QString descriptor = ADictionary->Description()->Descriptor();
  const bool normInParentheses =
      descriptor.compare(QStringLiteral("BL30192"), Qt::CaseInsensitive) == 0 ||
      descriptor.compare(QStringLiteral("RP30192"), Qt::CaseInsensitive) == 0;
  const QStringList allowedCategories = AInputCategoriesCodes.split(u',');
  QSet<QString> taken;
  try {
    for (qint32 row = 0; row < GetRecordCount(); ++row) {
      const TVClass_Record* record = GetRecord(row);
      const QString c = record->GetValue(ACodeTextIdx);
      if (ASEP3Variant && (c.isEmpty() || c.contains(u'.') ||
                           (ADictionary->Description()->IsSEP3() && record->GetValueEmpty(4))))
        continue;
      if (taken.contains(c) && !ASEP3Variant) throw EVorlixError::CreateResFmt(1740, {c});
      taken.insert(c);

      QString l = record->GetValue(ALongTextIdx);
      const QString n = ANormTextIdx >= 0 ? record->GetValue(ANormTextIdx) : QString();
      if (l.isEmpty()) throw EVorlixError::CreateResFmt(1737, {descriptor});

      TVClass_DictionaryCode* code = codes->SEARCH_SearchCode(c, false);
      if (!code) {
        code = codes->CODE_Add(c, QString(), QString());
        code->SetCodeBaseOptions(ADefaultCodeBaseOptions);
        codes->SortCodes();
      }
      if (normInParentheses && !n.isEmpty()) l += QStringLiteral(" (") + n + u')';
      if (l != code->DefaultLong()) {
        code->SetDefaultLong(QString());
        codes->PrepareLongReferences();
        if (codes->SEARCH_CodeByDefaultLong(l))
          l += QStringLiteral(" [") + (n.isEmpty() ? c : n) + u']';
      }
      code->SetDefaultLong(l);
      code->SetDefaultNormText(n);

      if (ACategoriesIdx < 0) continue;
      QStringList categories = code->CodeCategories().split(u',', Qt::SkipEmptyParts);
      QString added = record->GetValue(ACategoriesIdx);
      added.remove(u' ');
      for (const QString& category : added.split(u',', Qt::SkipEmptyParts)) {
        if (!categories.contains(category)) categories << category;
      }
      code->SetCodeCategories(categories.join(u','));
      if (!AErrors) continue;
      for (const QString& category : std::as_const(categories)) {
        if (allowedCategories.contains(category)) continue;
        const QString line = LoadResTextFmt(9319, {category});
        if (!AErrors->contains(line)) AErrors->append(line);
      }
    }
  } catch (...) {
    // The rows taken so far stay; the look-up indexes must match them.
    ADictionary->REFRESH_CodesRuntimes();
    throw;
  }
  for (qint32 i = codes->Count() - 1; i >= 0; --i) {
    if (!taken.contains(codes->CodeAt(i)->Code())) codes->FreeI(codes->CodeAt(i));
  }
  ADictionary->REFRESH_CodesRuntimes();
}

void TVClass_Table::DICTIONARY_FillFromTable(TVClass_Dictionary* ADictionary,
                                             bool AReadNorm) const {
  QSet<QString> seenCodes;
  QSet<QString> usedLongs;
  for (qint32 row = 0; row < GetRecordCount(); ++row) {
    const TVClass_Record* record = GetRecord(row);
    const QString c = TrimRight(record->GetValue(0));
    const QString read = TrimRight(record->GetValue(1));
    const QString n = AReadNorm ? TrimRight(record->GetValue(2)) : QString();
    if (c.isEmpty() || read.isEmpty()) continue;
    if (seenCodes.contains(c)) throw EVorlixError::CreateResFmt(1740, {c});
    seenCodes.insert(c);
    QString l = read;
    if (usedLongs.contains(l)) {
      l += QStringLiteral(" [") + c + u']';
      if (usedLongs.contains(l))
        throw EVorlixError::CreateResFmt(
            1742, {LanguageName(ADictionary->Description()->DefaultStandard()), read});
    }
    usedLongs.insert(l);
    ADictionary->Codes()->CODE_Add(c, l, n);
  }
}

TVClass_Dictionary* TVClass_Table::DICTIONARY_LoadDatabaseDictionary(
    const QString& ADictionaryDescriptor) const {
  TVClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
  if (!registration) return nullptr;
  if (TVClass_Dictionary* loaded = registration->GetDictionaryByDescriptor(ADictionaryDescriptor))
    return loaded;
  const TVClass_DictionaryRegistrationItem* item =
      registration->GetRegistrationItemByDescriptor(ADictionaryDescriptor);
  if (!item || !item->IsDatabaseDictionary()) return nullptr;

  std::unique_ptr<TVClass_Dictionary> dictionary = CreateDictionaryOfItem(*item);
  const TVClass_FieldDefs* fields = GetFieldDefs();
  const qint32 codeField = fields->FindFieldIndex(item->DatabaseFieldCode());
  const qint32 longField = fields->FindFieldIndex(item->DatabaseFieldLong());
  const qint32 normField = item->DatabaseFieldNorm().isEmpty()
                               ? -1
                               : fields->FindFieldIndex(item->DatabaseFieldNorm());
  if (codeField >= 0 && longField >= 0) {
    QString condition;
    // The stored condition texts: a dictionary's condition has no parameters
    // that an execution would fill in.
    if (const TVClass_DRI_DBOption* option = item->DRI_DBOption(); option && option->VQWhere())
      condition = option->VQWhere()->GetWhereClausel(qbusqlo_Preview, true);
    const TTableConditionFields conditionFields(fields);
    auto rows = TV_Vorlix::CreateRoot<TVClass_Table>();
    for (const char* name : {"CODE", "LONG", "NORM"})
      rows->GetFieldDefs()->AddTextFieldDef(QString::fromLatin1(name), 254, {});
    for (qint32 row = 0; row < GetRecordCount(); ++row) {
      const TVClass_Record* record = GetRecord(row);
      if (!condition.isEmpty() && !EvaluateRecordCondition(condition, record, &conditionFields))
        continue;
      TVClass_Record* taken = rows->AppendRecord();
      taken->SetValue(0, record->GetValue(codeField).trimmed());
      taken->SetValue(1, record->GetValue(longField).trimmed());
      if (normField >= 0) taken->SetValue(2, record->GetValue(normField).trimmed());
    }
    rows->DICTIONARY_FillFromTable(dictionary.get(), normField >= 0);
  }
  dictionary->REFRESH_CodesRuntimes();
  return registration->AddLoadedDictionary(std::move(dictionary));
}
