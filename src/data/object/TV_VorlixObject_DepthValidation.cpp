// Layer depth validation: whether an edited layer depth fits the object's
// layer sequence, its end depth and its sub-layers. Reports through the
// validation result only; changes no data.
#include "data/object/TV_VorlixObject.h"

#include "core/VorlixIDList.h"
#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_math.h"
#include "util/VorlixFormat.h"
#include "util/VorlixFormatSettings.h"

#include <algorithm>

namespace {

void Fail(TTV_ValidInfo& AResult, qint32 AField, const QString& AMessage) {
  AResult.IsValid = false;
  AResult.InFieldIndex = AField;
  AResult.ErrorMessage = AMessage;
}

// A depth for a message: two decimals with the locale's separator.
QString DepthText(double ADepth) {
  return QString::number(ADepth, 'f', 2).replace(u'.', FormatSettings()->DecimalSeparator);
}

// A neighbour's depth-to; a neighbour without one takes no part.
bool NeighbourDepth(const TVClass_Record* ARecord, qint32 AField, double& ADepth) {
  if (!ARecord || ARecord->GetValueEmpty(AField)) return false;
  ADepth = ARecord->GetValueReal(AField);
  return true;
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
  // A working copy points at the stored record, which gives table and neighbours.
  const TVClass_Record* stored = ARecord;
  if (ARecord->VorlixTag) {
    const auto* tagged = static_cast<const TV_Vorlix*>(ARecord->VorlixTag);
    if (tagged->Is<TVClass_Record>()) stored = static_cast<const TVClass_Record*>(tagged);
  }
  const auto* table = stored->GetParentClass<TVClass_Table>();
  if (!table) return;

  const TVClass_TableDescription* description = AStructure->GetDescription();
  const bool components = description->GetLayerHasComponents();
  const bool nullBased = description->GetNullBasedLayers();
  const bool negativeAllowed = description->GetAllowNegativeLayerDepth();
  const qint32 idField = AStructure->GetDepthLayerIDFld();
  const qint32 countField = AStructure->GetDepthLayerCntFld();
  const bool mainLayer = !components || countField < 0 || ARecord->IsMainLayer(countField);

  if (!mainLayer) {
    double from = 0, to = 0;
    qint32 mainIndex = -1;
    const TVClass_Record* main =
        table->FindMainRecord(stored->GetValueInt(idField), idField, countField, mainIndex);
    if (!main) return;
    table->GetLayerTopBottom(main, from, to);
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
  if (!components) {
    const qint32 index = table->RecordIndexOf(stored);
    previous = table->FindRecord(index - 1);
    next = table->FindRecord(index + 1);
  } else {
    qint32 mainIndex = -1;
    table->FindMainRecord(stored, mainIndex);
    previous = mainIndex > 0 ? table->FindTypeDependedRecord(mainIndex - 1) : nullptr;
    next = mainIndex >= 0 ? table->FindTypeDependedRecord(mainIndex + 1) : nullptr;
  }

  const double depth = ARecord->GetValueReal(toField);
  double neighbour = 0;
  if (CompareFloat(depth, 0) < 0 && !negativeAllowed) {
    Fail(AResult, toField, LoadResText(1865));
    return;
  }
  if (CompareFloat(depth, 0) == 0 && !nullBased && !negativeAllowed) {
    Fail(AResult, toField, LoadResText(1845));
    return;
  }
  if (NeighbourDepth(previous, toField, neighbour) && CompareFloat(depth, neighbour) <= 0) {
    Fail(AResult, toField, LoadResText(1845));
    return;
  }
  if (NeighbourDepth(next, toField, neighbour) && CompareFloat(depth, neighbour) >= 0) {
    Fail(AResult, toField, LoadResText(1863));
    return;
  }
  const QString object = ObjectDescriptor();
  for (const char* name : {"ABDBSEP3", "ABDBKZAM", "AMOTRAS", "WELKGEOA"}) {
    if (object.compare(QLatin1String(name), Qt::CaseInsensitive) != 0) continue;
    const double endDepth = GENDATA_GetEndDepth();
    if (CompareFloat(endDepth, depth) < 0) {
      Fail(AResult, toField, Format(LoadResText(2597), {DepthText(endDepth)}));
      return;
    }
  }
  double low = 0, high = 0;
  if (components && idField >= 0 &&
      LAYERS_GetSubMinMax(table->GetTableDescriptor(), stored->GetValueInt(idField), low, high) &&
      CompareFloat(depth, high) < 0)
    Fail(AResult, toField, Format(LoadResText(2605), {DepthText(high), DepthText(high)}));
}
