// Measurements judged against comparison lists: the class a record falls
// into within a group of rising lists, and the rows of the parameters that
// exceed one list.
#include "data/records/TV_Table.h"

#include "data/records/TV_CompList.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "util/Ext_math.h"
#include "util/Ext_Str_Numbers.h"

namespace {

const TVClass_FieldDef* FieldDefAt(const TVClass_FieldDefs* AFieldDefs, qint32 AIndex) {
  return AFieldDefs && AIndex >= 0 && AIndex < AFieldDefs->Count() ? AFieldDefs->Field(AIndex)
                                                                   : nullptr;
}

QString ListLabel(const TVClass_CompList* AList) {
  return AList->Short().isEmpty() ? AList->ListName() : AList->Short();
}

} // namespace

QString TVClass_Table::LISTCOMPARE_ClassificateRecord(const TVClass_CompListGroup* ACompListGroup,
                                                      const TVClass_Record* ARecord) const {
  if (!ACompListGroup || !ARecord) return QString();
  const TVClass_CompLists* lists = ACompListGroup->CompLists();
  const qint32 listCount = lists->Count();
  const TVClass_FieldDefs* fields = GetFieldDefs();
  qint32 last = -1;
  bool hasListField = false;
  for (qint32 v = 0; v < ARecord->ValueCount() && last < listCount - 1; ++v) {
    const TMEMClass_RecordValue* value = ARecord->GetRecordValueAt(v);
    double number = 0.0;
    if (!TryTextToFloat(value->Value, number) || !(number > 0)) continue;
    const TVClass_FieldDef* field = FieldDefAt(fields, value->FieldIndex);
    if (!field) continue;
    for (qint32 l = last + 1; l < listCount; ++l) {
      const TVClass_CompListField* listField = lists->List(l)->FIELD_Get(field->Field_Name());
      if (!listField) continue;
      hasListField = true;
      double compare = 0.0;
      if (!ACompListGroup->LISTCOMPARE_TryGetRecordCompareValue(number, field, listField, compare))
        return QStringLiteral("Unit Error");
      if (compare <= listField->Value()) break;
      last = l;
    }
  }
  if (!hasListField) return QString();
  if (last == listCount - 1) return u'>' + ListLabel(lists->List(last));
  return ListLabel(lists->List(last + 1));
}

bool TVClass_Table::LISTCOMPARE_CalculateField(const TVClass_CompListGroup* ACompListGroup,
                                               const TVClass_Record* ARecord,
                                               const TVClass_FieldDef* AField, qint32 AFieldIndex,
                                               const TVClass_CompListField* ACompListField,
                                               TVClass_Record* ACompareResult) const {
  if (!ACompListGroup || !ARecord || !AField || !ACompListField) return false;
  double number = 0.0;
  // An empty or unreadable value has nothing to exceed with.
  if (!TryTextToFloat(ARecord->GetValue(AFieldIndex), number)) return false;
  double compare = 0.0;
  if (!ACompListGroup->LISTCOMPARE_TryGetRecordCompareValue(number, AField, ACompListField,
                                                            compare))
    return false;
  const double limit = ACompListField->Value();
  if (!(limit > 0 && compare > limit)) return false;
  if (ACompareResult) {
    ACompareResult->Clear();
    ACompareResult->SetValue(0, AField->Field_Name());
    ACompareResult->SetValue(1, AField->Field_Long());
    ACompareResult->SetValue(2, FloatToGeneralPoint(limit));
    ACompareResult->SetValue(3, ACompListField->FieldUnitSymbol());
    ACompareResult->SetValue(4, FloatToGeneralPoint(compare));
    ACompareResult->SetValue(5, FloatToGeneralPoint(RoundTo(compare / limit, -4)));
    ACompareResult->SetValue(6, FloatToGeneralPoint(RoundTo((compare - limit) * 100 / limit, -2)));
    ACompareResult->RecordID = AFieldIndex;
  }
  return true;
}

void TVClass_Table::LISTCOMPARE_CalculateRecord(const TVClass_CompListGroup* ACompListGroup,
                                                const TVClass_CompList* ACompList,
                                                const TVClass_Record* ARecord,
                                                const TVClass_FieldDefs* ARecordFieldDefs,
                                                const QStringList& ACalculateFields) {
  if (!ACompList || !ARecordFieldDefs) return;
  auto row = TV_Vorlix::CreateRoot<TVClass_Record>();
  for (const QString& name : ACalculateFields) {
    const TVClass_CompListField* listField = ACompList->FIELD_Get(name);
    if (!listField) continue;
    const qint32 index = ARecordFieldDefs->FindFieldIndex(name);
    if (index < 0) continue;
    if (LISTCOMPARE_CalculateField(ACompListGroup, ARecord, ARecordFieldDefs->Field(index), index,
                                   listField, row.get()))
      AddRecord(row.get());
  }
}
