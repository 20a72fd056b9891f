// Layer full text: a layer table as one line of text per layer, fields
// separated by "/", for the text view of the base data editor and the SEP
// export, and the way back from an edited text into the table.
#include "data/object/TV_VorlixObject.h"

#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryCodes.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixFormatSettings.h"

#include <memory>
#include <vector>

namespace {

bool IsSEP3LayerStructure(const TVClass_TableStructure& AStructure) {
  const QString descriptor = AStructure.GetStructureDescriptor();
  return descriptor.compare(QLatin1String("QSLSCHS3"), Qt::CaseInsensitive) == 0 ||
         descriptor.compare(QLatin1String("S3SCHDAT"), Qt::CaseInsensitive) == 0;
}

qint32 FieldOf(const TVClass_TableStructure& AStructure, const char16_t* AName) {
  return AStructure.GetFieldDefs()->FindFieldIndex(QString::fromUtf16(AName));
}

// The last field a line holds: the field before "INTGRUPPE" in SEP3 layer
// tables, since the interpretation group is not part of the description.
qint32 LastUsedField(const TVClass_TableStructure& AStructure, qint32 AMaxFields) {
  const qint32 count = AStructure.GetFieldDefs()->Count();
  qint32 last = AMaxFields < 0 ? count - 1 : AStructure.GetDepthToFldNr() + AMaxFields - 1;
  const qint32 group = FieldOf(AStructure, u"INTGRUPPE");
  if (IsSEP3LayerStructure(AStructure) && group >= 0) last = group - 1;
  return qMin(last, count - 1);
}

class TFullTextLine {
public:
  TFullTextLine(const TVClass_TableStructure& AStructure, bool ASEPForm, QChar ADecSep)
      : FStructure(AStructure), FSEPForm(ASEPForm), FDecSep(ADecSep) {}

  QString Build(const TVClass_Record& ARecord, qint32 AFirst, qint32 ALast, bool AComponent,
                qint32 ASkipField, bool AAppendEt) {
    FText.clear();
    FLastEmpty = true;
    for (qint32 field = AFirst; field <= ALast; ++field) {
      if (field == ASkipField) continue;
      if (field > AFirst) FText += AComponent && field == AFirst + 1 ? u'-' : u'/';
      Append(Value(ARecord, field));
      if (!FSEPForm) continue;
      // The SEP form carries further fields behind fields 4 and 7.
      if (field == 4) {
        Extra(Value(ARecord, 12), QString());
        Extra(Value(ARecord, 8), QStringLiteral("'"));
      } else if (field == 7) {
        Extra(Value(ARecord, 9), QString());
        Extra(Value(ARecord, 10), QString());
        Extra(Value(ARecord, 13), QStringLiteral("'"));
        Extra(AdditionCode(Value(ARecord, 11)), QString());
        if (AAppendEt && !Value(ARecord, 7).contains(QLatin1String("et"))) {
          if (!FLastEmpty) FText += u',';
          FText += QStringLiteral("et");
        }
      }
    }
    while (FText.endsWith(u'/'))
      FText.chop(1);
    if (FSEPForm) FText += u'$';
    return FText;
  }

private:
  QString Value(const TVClass_Record& ARecord, qint32 AField) const {
    const QString value = ARecord.GetValue(AField);
    const TVClass_FieldDefs* fields = FStructure.GetFieldDefs();
    if (value.isEmpty() || AField >= fields->Count() || !fields->Field(AField)->IsNumeric())
      return value;
    QString text = FormatNumericText(
        value,
        fields->GetNumericDisplayDecimals(AField, TFieldUnitType::FieldUnitSystemUnit, QString()));
    if (!FSEPForm) text.replace(u'.', FDecSep);
    return text;
  }
  void Append(const QString& AValue) {
    FText += AValue;
    FLastEmpty = AValue.isEmpty();
  }
  void Extra(const QString& AValue, const QString& AQuote) {
    if (AValue.isEmpty()) return;
    if (!FLastEmpty) FText += u',';
    Append(AQuote + AValue + AQuote);
  }
  static QString AdditionCode(const QString& AValue) {
    if (AValue.isEmpty()) return AValue;
    const TVClass_Dictionary* additions = FindLoadedDictionary(QStringLiteral("SGZUSA"));
    const TVClass_DictionaryCode* code =
        additions ? additions->Codes()->SEARCH_SearchCodeByDefaultNormText(AValue) : nullptr;
    return code ? code->Code() : AValue;
  }

  const TVClass_TableStructure& FStructure;
  bool FSEPForm;
  QChar FDecSep;
  QString FText;
  bool FLastEmpty = true;
};

// Splits an edited line at "/", parts trimmed, empty parts kept.
QStringList LineParts(const QString& ALine) {
  QStringList parts = ALine.split(u'/');
  for (QString& part : parts)
    part = part.trimmed();
  return parts;
}

void CopyStructureHead(const TVClass_TableStructure& ASource,
                       TVClass_TableStructure& ADestination) {
  ADestination.GetDescription()->AssignClass(ASource.GetDescription());
  ADestination.GetFieldDefs()->FreeAll();
}

void AddFieldCopy(const TVClass_FieldDef* AField, TVClass_TableStructure& ADestination) {
  ADestination.GetFieldDefs()->AddClassToCollection<TVClass_FieldDef>()->AssignClass(AField);
}

} // namespace

quint8 TVClass_VorlixObject::LAYERS_CanUseFullEditor(const QString& TabDesc) const {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(TabDesc);
  if (!structure) return 1;
  const TVClass_FieldDefs* fields = structure->GetFieldDefs();
  for (qint32 i = 2; i < fields->Count(); ++i)
    if (fields->Field(i)->IsReadOnly()) return 6;
  const TVClass_TableDescription* description = structure->GetDescription();
  if (!description->GetAllowInsertRecord() || !description->GetAllowDeleteRecord()) return 4;
  const bool components = description->GetLayerHasComponents();
  const bool sep3 = IsSEP3LayerStructure(*structure);
  if (components && !sep3) return 5;
  qint32 last = fields->Count() - 1;
  const qint32 group = FieldOf(*structure, u"INTGRUPPE");
  if (sep3 && components && group >= 0) last = group - 1;
  const TVClass_Table* table = TABLES_FindTable(TabDesc);
  for (qint32 r = 0; table && r < table->GetRecordCount(); ++r)
    for (qint32 f = 0; f <= last; ++f)
      if (table->GetRecord(r)->GetValue(f).contains(u'/')) return 3;
  return 0;
}

void TVClass_VorlixObject::LAYERS_CreateFullText(const QString& TabDesc,
                                                 TVorlixStringObjects& TheText, qint32 MaxFields,
                                                 bool ForSEPExport, QChar DecSep,
                                                 bool& HasComponents,
                                                 TVClass_TableStructure* MainTabDef,
                                                 TVClass_TableStructure* SubTabDef) const {
  HasComponents = false;
  TheText.clear();
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(TabDesc);
  if (!structure) return;
  HasComponents = structure->GetDescription()->GetLayerHasComponents();
  const qint32 last = LastUsedField(*structure, MaxFields);
  const qint32 depthTo = structure->GetDepthToFldNr();
  const bool sep3 = IsSEP3LayerStructure(*structure);
  const qint32 sart = FieldOf(*structure, u"SART");
  qint32 skipField = -1;
  if (MainTabDef && SubTabDef) {
    CopyStructureHead(*structure, *MainTabDef);
    CopyStructureHead(*structure, *SubTabDef);
    for (qint32 f = depthTo; f >= 0 && f <= last; ++f) {
      const TVClass_FieldDef* field = structure->GetFieldDefs()->Field(f);
      if (!(sep3 && f == sart)) AddFieldCopy(field, *MainTabDef);
      AddFieldCopy(field, *SubTabDef);
    }
    if (sep3) skipField = sart;
  }
  const TVClass_Table* table = TABLES_FindTable(TabDesc);
  if (!table || table->GetRecordCount() == 0) return;
  TFullTextLine line(*structure, ForSEPExport, DecSep);
  const qint32 mainCount = table->GetTypeDependedRecordCount(-1);
  for (qint32 i = 0; i < mainCount; ++i) {
    TVClass_Record* main = table->FindTypeDependedRecord(i);
    if (!main) break;
    const bool lastLayer = table->GetRecordCount() == i + 1;
    TheText.append({line.Build(*main, depthTo, last, false, skipField, lastLayer), main});
    if (!HasComponents) continue;
    TVorlixObjectRefCollection<TVClass_Record> components;
    LAYERS_GetLayerComponents(table, structure->GetDepthLayerIDFld(),
                              main->GetValueInt(structure->GetDepthLayerIDFld()),
                              structure->GetDepthLayerCntFld(), components);
    for (TVClass_Record* component : components)
      TheText.append({QStringLiteral("  >") + line.Build(*component, structure->GetDepthFromFldNr(),
                                                         last, true, -1, false),
                      component});
  }
}

void TVClass_VorlixObject::LAYERS_CreateFullTextEditor(const QString& TabDesc,
                                                       TVorlixStringObjects& TheText, QChar DecSep,
                                                       bool& HasComponents,
                                                       TVClass_TableStructure* MainTabDef,
                                                       TVClass_TableStructure* SubTabDef) const {
  LAYERS_CreateFullText(TabDesc, TheText, -1, false, DecSep, HasComponents, MainTabDef, SubTabDef);
}

void TVClass_VorlixObject::LAYERS_CreateFullTextSEPExport(const QString& TabDesc,
                                                          TVorlixStringObjects& TheText) const {
  bool hasComponents = false;
  LAYERS_CreateFullText(TabDesc, TheText, 6, true, u'.', hasComponents, nullptr, nullptr);
}

void TVClass_VorlixObject::LAYERS_UpdateFullText(const QString& TabDesc,
                                                 const TVorlixStringObjects& TheText) {
  TVClass_Table* table = TABLES_TableNeeded(TabDesc);
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(TabDesc);
  if (!table || !structure) return;
  const TVClass_FieldDefs* fields = structure->GetFieldDefs();
  const qint32 depthTo = structure->GetDepthToFldNr();
  const QChar localSeparator = FormatSettings()->DecimalSeparator;
  for (qint32 i = 0; i < TheText.size(); ++i) {
    TVClass_Record* record = table->FindRecord(i);
    if (!record) record = table->AppendObjectRecord(false);
    const QStringList parts = LineParts(TheText.at(i).Text);
    for (qint32 f = qMax(depthTo, 0); f < fields->Count(); ++f) {
      QString value = parts.value(f - depthTo);
      const bool numeric = fields->Field(f)->IsNumeric();
      if (numeric) value.replace(localSeparator, u'.');
      const QString stored = record->GetValue(f);
      const bool same = numeric ? SameFloatText(value, stored) : value == stored;
      if (same) continue;
      record->SetValue(f, value);
      record->SetRecordState(trst_update);
    }
  }
  while (table->GetRecordCount() > TheText.size())
    table->DeleteObjectRecord(table->GetRecord(table->GetRecordCount() - 1));
}

void TVClass_VorlixObject::LAYERS_UpdateFullTextComponents(const QString& TabDesc,
                                                           const TVClass_TableStructure* MainTabDef,
                                                           const TVClass_TableStructure* SubTabDef,
                                                           const TVorlixStringObjects& TheText,
                                                           TVorlixStringObjects& MemoLines) {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(TabDesc);
  if (!structure || !MainTabDef || !SubTabDef) return;
  TVClass_Table* target = nullptr;
  qint32 version = 0;
  QString group = QStringLiteral("ERST");
  const bool versioned = structure->GetDescription()->Tab_Type() == 19;
  if (versioned) {
    version = CATTABS_GetTableVersion(TabDesc);
    target = TTABS_FindTempTable(CatT_LayerDescription, version);
    if (!target) target = TTABS_AddTempTable(CatT_LayerDescription, version, TabDesc);
    const TVClass_Table* master = CATTABS_FindMasterTable(CatT_LayerDescription);
    const TVClass_Record* masterRecord =
        CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, version);
    const qint32 masterGroup = master ? master->FindFieldIndex(QStringLiteral("INTGRUPPE")) : -1;
    if (masterGroup >= 0 && masterRecord) group = masterRecord->GetValue(masterGroup);
  } else {
    target = TABLES_TableNeeded(TabDesc);
  }
  if (!target) return;
  const TVClass_FieldDefs* fields = structure->GetFieldDefs();
  const qint32 depthFrom = structure->GetDepthFromFldNr();
  const qint32 depthTo = structure->GetDepthToFldNr();
  const qint32 idField = structure->GetDepthLayerIDFld();
  const qint32 countField = structure->GetDepthLayerCntFld();
  const qint32 groupField = FieldOf(*structure, u"INTGRUPPE");
  const auto writeNumber = [](TVClass_Record& ARecord, qint32 AField, const QString& AText) {
    if (AField < 0) return;
    bool ok = false;
    AText.toDouble(&ok);
    ARecord.SetValue(AField, ok ? AText : QString());
  };

  std::vector<std::unique_ptr<TVClass_Record>> lines;
  qint32 layerID = -1;
  qint32 counter = 0;
  for (const TVorlixStringObject& entry : TheText) {
    auto record = TV_Vorlix::CreateRoot<TVClass_Record>();
    if (entry.Object && entry.Object->Is<TVClass_Record>())
      record->AssignValues(static_cast<const TVClass_Record*>(entry.Object));
    QString text = entry.Text;
    const bool component = text.trimmed().startsWith(u'>');
    const TVClass_TableStructure* columns = MainTabDef;
    if (component) {
      text = text.mid(text.indexOf(u'>') + 1);
      columns = SubTabDef;
      ++counter;
    } else {
      ++layerID;
      counter = 0;
    }
    if (idField >= 0) record->SetValue(idField, QString::number(layerID));
    if (countField >= 0) record->SetValue(countField, QString::number(counter));
    if (groupField >= 0) record->SetValue(groupField, group);
    const QStringList parts = LineParts(text);
    if (component) {
      // Column 0 of a component reads from-to.
      const QString fromTo = parts.value(0);
      const qint32 minus = fromTo.indexOf(u'-');
      writeNumber(*record, depthFrom, (minus < 0 ? fromTo : fromTo.left(minus)).trimmed());
      writeNumber(*record, depthTo, minus < 0 ? QString() : fromTo.mid(minus + 1).trimmed());
    } else {
      if (depthFrom >= 0) record->SetValue(depthFrom, QString());
      writeNumber(*record, depthTo, parts.value(0));
    }
    const TVClass_FieldDefs* columnFields = columns->GetFieldDefs();
    for (qint32 j = 1; j < parts.size() && j < columnFields->Count(); ++j) {
      const qint32 field = fields->FindFieldIndex(columnFields->Field(j)->Field_Name());
      if (field < 0) continue;
      QString value = parts.at(j);
      if (fields->Field(field)->IsNumeric()) value.replace(u',', u'.');
      record->SetValue(field, value);
    }
    lines.push_back(std::move(record));
  }

  for (qint32 i = 0; i < static_cast<qint32>(lines.size()); ++i) {
    TVClass_Record* record = target->FindRecord(i);
    if (!record) record = target->AppendObjectRecord(false);
    record->AssignValues(lines[static_cast<size_t>(i)].get());
    if (versioned) record->SetValue(2, QString::number(version));
    record->SetRecordState(trst_update);
    if (i < MemoLines.size()) MemoLines[i].Object = record;
  }
  while (target->GetRecordCount() > static_cast<qint32>(lines.size()))
    target->DeleteObjectRecord(target->GetRecord(target->GetRecordCount() - 1));
  for (qint32 i = static_cast<qint32>(lines.size()); i < MemoLines.size(); ++i)
    MemoLines[i].Object = nullptr;
}
