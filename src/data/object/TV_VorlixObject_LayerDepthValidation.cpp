// Whether an edited layer depth fits the object's layer sequence: its
// neighbours, the drilled end depth and its sub-layers or main layer.
#include "data/object/TV_VorlixObject.h"

#include "core/VorlixIDList.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixValidation.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_math.h"
#include "util/Ext_Str_Numbers.h"

#include <algorithm>

namespace {

void Fail(TTV_ValidInfo& AResult, qint32 AField, const QString& AMessage) {
  AResult.IsValid = false;
  AResult.InFieldIndex = AField;
  AResult.ErrorMessage = AMessage;
}

} // namespace

void TVClass_VorlixObject::Edit_ValidateLayerDepths(const TVClass_TableStructure* AStructure,
                                                    const TVClass_Record* ARecord,
                                                    const TVClass_IDList* AChangedFields,
                                                    TTV_ValidInfo& AResult) {
  if (!AStructure || !ARecord || !AChangedFields) return;
  const qint32 fromField = AStructure->GetDepthFromFldNr();
  const qint32 toField = AStructure->GetDepthToFldNr();
  if (!(fromField >= 0 && AChangedFields->HasID(fromField)) &&
      !(toField >= 0 && AChangedFields->HasID(toField)))
    return;
  const auto* table = ARecord->GetParentClass<TVClass_Table>();
  if (!table || toField < 0) return;
  const TVClass_TableDescription* description = AStructure->GetDescription();
  const bool components = description->GetLayerHasComponents();
  const bool negativeAllowed = description->GetOption(TVClass_TableDescription::to_AllowNegativeLayerDepth);
  const bool nullBased = description->GetOption(TVClass_TableDescription::to_NullBasedLayers);
  const qint32 idField = AStructure->GetDepthLayerIDFld();
  const qint32 countField = AStructure->GetDepthLayerCntFld();

  if (components && countField >= 0 && !ARecord->IsMainLayer(countField)) {
    double from = 0;
    double to = 0;
    LAYERS_GetMainFromTo(table, ARecord->GetValueInt(idField), QString(), from, to);
    const auto outside = [&](qint32 AField) {
      if (AField < 0 || ARecord->GetValueEmpty(AField)) return false;
      const double value = ARecord->GetValueReal(AField);
      return CompareFloat(value, from) < 0 || CompareFloat(value, to) > 0;
    };
    if (outside(toField))
      Fail(AResult, toField, LoadResText(1876));
    else if (outside(fromField))
      Fail(AResult, fromField, LoadResText(1876));
    return;
  }

  const TVClass_Record* previous = nullptr;
  const TVClass_Record* next = nullptr;
  if (components && idField >= 0 && countField >= 0) {
    qint32 mainIndex = -1;
    table->FindMainRecord(ARecord->GetValueInt(idField), idField, countField, mainIndex);
    if (mainIndex >= 0) {
      previous = table->FindRecord(mainIndex - 1, -1, idField, countField);
      next = table->FindRecord(mainIndex + 1, -1, idField, countField);
    }
  } else {
    const qint32 index = table->GetTableData()->IndexOf(ARecord);
    previous = index > 0 ? table->FindRecord(index - 1) : nullptr;
    next = index >= 0 ? table->FindRecord(index + 1) : nullptr;
  }

  const double d = ARecord->GetValueReal(toField);
  if (CompareFloat(d, 0) < 0 && !negativeAllowed) {
    Fail(AResult, toField, LoadResText(1865));
    return;
  }
  if (CompareFloat(d, 0) == 0 && !nullBased && !negativeAllowed) {
    Fail(AResult, toField, LoadResText(1845));
    return;
  }
  if (previous && CompareFloat(d, previous->GetValueReal(toField)) <= 0) {
    Fail(AResult, toField, LoadResText(1845));
    return;
  }
  if (next && CompareFloat(d, next->GetValueReal(toField)) >= 0) {
    Fail(AResult, toField, LoadResText(1863));
    return;
  }
  const QString descriptor = ObjectDescriptor();
  bool endDepthType = false;
  for (const char* type : {"ABDBSEP3", "ABDBKZAM", "AMOTRAS", "WELKGEOA"})
    endDepthType |= descriptor.compare(QLatin1String(type), Qt::CaseInsensitive) == 0;
  if (endDepthType) {
    const double endDepth = GENDATA_GetEndDepth();
    if (!std::isnan(endDepth) && CompareFloat(endDepth, d) < 0) {
      Fail(AResult, toField, LoadResTextFmt(2597, {FloatToFixedLocal(endDepth, 2)}));
      return;
    }
  }
  if (components && idField >= 0 && countField >= 0) {
    // The deepest value any sub-layer of this layer reaches.
    const qint32 layerID = ARecord->GetValueInt(idField);
    double deepest = -1.7e38;
    for (qint32 i = 0; i < table->GetRecordCount(); ++i) {
      const TVClass_Record* sub = table->GetRecord(i);
      if (sub->IsMainLayer(countField) || sub->GetValueEmpty(idField) ||
          sub->GetValueInt(idField) != layerID)
        continue;
      for (qint32 field : {fromField, toField})
        if (field >= 0 && !sub->GetValueEmpty(field))
          deepest = std::max(deepest, sub->GetValueReal(field));
    }
    if (deepest > -1.7e38 && CompareFloat(d, deepest) < 0) {
      const QString text = FloatToFixedLocal(deepest, 2);
      Fail(AResult, toField, LoadResTextFmt(2605, {text, text}));
    }
  }
}
