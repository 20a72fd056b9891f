// Groundwater levels of a data object: every level of one data source (a
// general-data field, a groundwater table, object-type specific tables or the
// codes of a layer description) as a sorted list of log pictures.
#include "data/object/TV_VorlixObject.h"

#include "data/object/TV_VorlixObject_Codes.h"
#include "data/records/TV_Record.h"
#include "data/records/TV_Table.h"
#include "graphics/logelements/SV_GraphicPics.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryCode.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_TableDescription.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Numbers.h"
#include "util/VorlixShell.h"

#include <array>

namespace {

using enum TGWaterCalculation;

struct TAutoGWaterCalculation {
  const char* ObjectType;
  const char* Table;
  TGWaterCalculation Kind;
};

// Groundwater tables of object types that configure no calculation.
constexpr std::array<TAutoGWaterCalculation, 20> AutoGWaterCalculations{{
    {"IBBORSND", "IBWATER", GWaterCalculation_GWTYPE},
    {"BORSND02", "SOTWATER", GWaterCalculation_GWTYPE},
    {"V1BORLOG", "V1WATLEV", GWaterCalculation_DrillWaterlevels},
    {"V2BORLOG", "V2WATLEV", GWaterCalculation_DrillWaterlevels},
    {"ABDBSEP3", "S3GRUNDW", GWaterCalculation_GW},
    {"MTOWSTV2", "MTO2GRDW", GWaterCalculation_GW},
    {"SNUISAG", "SNUISGW", GWaterCalculation_GW},
    {"QSLVEN", "QSLGRWS3", GWaterCalculation_GW},
    {"ENISOBOR", "E1GWATER", GWaterCalculation_GW},
    {"ENISO002", "E2GWATER", GWaterCalculation_GW},
    {"WIELOC_", "QSLGRWS3", GWaterCalculation_GW},
    {"GTBORLOG", "GTWATLEV", GWaterCalculation_GW},
    {"UGBORLOG", "UGWATLEV", GWaterCalculation_GW},
    {"KORAXOBJ", "KXGWATER", GWaterCalculation_GW},
    {"V3BORLOG", "V3WATLEV", GWaterCalculation_GW},
    {"ARCOBJCT", "ARCGWATR", GWaterCalculation_GW},
    {"OENBGLOC", "ONGRUNDW", GWaterCalculation_OENORM},
    {"OESRMLOC", "ONGRUNDW", GWaterCalculation_OENORM},
    {"BEWLOC_", "BWGRUNDW", GWaterCalculation_OENORM},
    {"SALD4022", "SALGW", GWaterCalculation_OENORM},
}};

const QString CR = QStringLiteral("\r");

bool Same(const QString& A, const char* B) {
  return A.compare(QLatin1String(B), Qt::CaseInsensitive) == 0;
}

bool ReadLevel(const QString& AText, double& ALevel) {
  return !AText.isEmpty() && TryTextToFloat(AText, ALevel);
}

TVClass_Dictionary* FieldDictionary(const TVClass_FieldDef* AField) {
  QString descriptor;
  if (!AField || !AField->DICT_GetDictDesc(descriptor)) return nullptr;
  TVClass_Dictionary* dictionary = FindLoadedDictionary(descriptor);
  if (!dictionary && SystemDictionaryRegistration())
    dictionary = SystemDictionaryRegistration()->LoadStreamDictionary(descriptor);
  return dictionary;
}

// "date" / "date  time" / "time" as the log writes them under a level.
QString DateTimeText(const QString& ADate, const QString& ATime, const QString& ATimeSuffix) {
  QString text;
  if (!ADate.isEmpty()) text = CR + ADate;
  if (!ATime.isEmpty()) text += (ADate.isEmpty() ? CR : QStringLiteral("  ")) + ATime + ATimeSuffix;
  return text;
}

QString CRText(const QString& AText) { return AText.isEmpty() ? QString() : CR + AText; }

// One table read by field name.
class TGWaterTable {
public:
  explicit TGWaterTable(const TVClass_Table* ATable) : FTable(ATable) {}
  bool HasRecords() const { return FTable && FTable->GetRecordCount() > 0; }
  qint32 Count() const { return FTable ? FTable->GetRecordCount() : 0; }
  qint32 Index(const char* AName) const {
    return FTable ? FTable->FindFieldIndex(QString::fromLatin1(AName)) : -1;
  }
  bool Has(const char* AName) const { return Index(AName) >= 0; }
  QString Value(qint32 ARecord, const char* AName) const {
    const qint32 field = Index(AName);
    return field < 0 ? QString() : FTable->GetRecord(ARecord)->GetValue(field);
  }
  const TVClass_FieldDef* Field(const char* AName) const {
    const qint32 field = Index(AName);
    return field < 0 ? nullptr : FTable->GetTableStructure()->GetFieldDefs()->Field(field);
  }
  quint16 Language() const {
    const TVClass_TableStructure* structure = FTable ? FTable->GetTableStructure() : nullptr;
    return structure && structure->GetDescription() ? structure->GetDescription()->Tab_Language()
                                                    : 0;
  }
  const TVClass_Table* Table() const { return FTable; }

private:
  const TVClass_Table* FTable;
};

class TGWaterCollector {
public:
  TGWaterCollector(TVClass_VorlixObject& AObject, TSVO_GWaterPics& APics)
      : FObject(AObject), FPics(APics) {}

  void Add(double ALG, quint8 AType, const QString& ATxt, const QString& ATxt2, qint32 ASNumb,
           const TVClass_FieldDef* AField, qint32 AColor = -1, const QString& ATypeText = {}) {
    FPics.Add(std::make_unique<TSVO_GWaterPic>(ALG, AType, ATypeText, ATxt, ATxt2, ASNumb, AColor,
                                               AField));
  }
  // A level field of a record: a picture when it reads as a number.
  bool AddLevel(const TGWaterTable& ATable, qint32 ARecord, const char* AField, quint8 AType,
                const QString& ATxt, const QString& ATxt2, qint32 ASNumb,
                const TVClass_FieldDef* ADefinition) {
    double level = 0;
    if (!ReadLevel(ATable.Value(ARecord, AField), level)) return false;
    Add(level, AType, ATxt, ATxt2, ASNumb, ADefinition);
    return true;
  }
  bool AddGeneralDataLevel(const QString& AField, quint8 AType, const QString& ATxt) {
    double level = 0;
    if (!ReadLevel(FObject.GENDATA_GetFieldContent(AField), level)) return false;
    Add(level, AType, ATxt, QString(), -1, FObject.GENDATA_FindField(AField));
    return true;
  }
  bool Any() const { return FPics.Count() > 0; }

  TGWaterTable Table(const QString& ADescriptor) const {
    return TGWaterTable(FObject.TABLES_FindTable(ADescriptor));
  }

  bool Calculate(TGWaterCalculation AKind, const QString& ATable) {
    const TGWaterTable table = Table(ATable);
    if (!table.HasRecords()) return false;
    switch (AKind) {
    case GWaterCalculation_GWTYPE:
      CalcGWTYPE(table);
      break;
    case GWaterCalculation_DrillWaterlevels:
      CalcDrillWaterlevels(table);
      break;
    case GWaterCalculation_GW:
      CalcGW(table);
      break;
    case GWaterCalculation_OENORM:
      CalcOENORM(table);
      break;
    default:
      break;
    }
    return Any();
  }

  void CalcGWTYPE(const TGWaterTable& T) {
    const TVClass_Dictionary* dictionary = FieldDictionary(T.Field("GWTYPE"));
    if (!dictionary || !T.Has("WDSTGW")) return;
    for (qint32 r = 0; r < T.Count(); ++r) {
      QString text = T.Value(r, "WDTGW");
      if (T.Has("WTMGW")) {
        const QString time = T.Value(r, "WTMGW");
        if (!text.isEmpty() && !time.isEmpty()) text += u' ';
        text += time;
      }
      AddLevel(T, r, "WDSTGW", CodeGraphicType(dictionary, T.Value(r, "GWTYPE"), T.Language()),
               CRText(text), QString(), r, T.Field("WDSTGW"));
    }
  }

  void CalcDrillWaterlevels(const TGWaterTable& T) {
    if (!T.Has("DRILLDATE") || !T.Has("WLSTART") || !T.Has("WLEND") || !T.Has("BHDEPTH")) return;
    const TVClass_FieldDef* definition = T.Field("WLSTART");
    double depth = 0;
    for (qint32 r = 0; r < T.Count(); ++r) {
      const QString date = T.Value(r, "DRILLDATE");
      if (date.isEmpty()) continue;
      Add(depth, 8, CR + DayMonth(date), TwoDecimals(T.Value(r, "WLSTART")), r, definition);
      double newDepth = 0;
      if (!ReadLevel(T.Value(r, "BHDEPTH"), newDepth)) continue;
      depth = newDepth;
      Add(depth, 8, QString(), TwoDecimals(T.Value(r, "WLEND")), r, definition);
      Add(depth, 9, QString(), QString(), r, definition);
    }
  }

  void CalcGW(const TGWaterTable& T) {
    const bool variant =
        Same(FObject.ObjectDescriptor(), "V3BORLOG") || Same(FObject.ObjectDescriptor(), "ARCOBJCT");
    struct TGWField {
      const char* Name;
      quint8 Type;
      quint8 VariantType;
    };
    constexpr TGWField fields[] = {{"GWF", 2, 18},   {"GWS", 3, 17},   {"GW", 1, 16},
                                   {"GWV", 7, 7},    {"GWR", 4, 15},   {"GWAP", 19, 19},
                                   {"GWKLW", 14, 14}, {"GWSWS", 11, 11}, {"GWSWV", 12, 12}};
    const TVClass_FieldDef* definition = T.Field("GW");
    const char* commentField = T.Has("GWCOMS") ? "GWCOMS" : "COMMENTS";
    for (qint32 r = 0; r < T.Count(); ++r) {
      const QString dateTime =
          DateTimeText(T.Value(r, "GWDATUM"), T.Value(r, "GWZEIT"), QStringLiteral("h"));
      const QString comment = CRText(T.Value(r, commentField));
      bool textShown = false;
      for (const TGWField& field : fields) {
        const bool quietAfterText = textShown && (qstrcmp(field.Name, "GWS") == 0 ||
                                                  qstrcmp(field.Name, "GW") == 0);
        const QString txt = quietAfterText ? QString() : dateTime;
        const QString txt2 = quietAfterText ? QString() : comment;
        const bool added = AddLevel(T, r, field.Name, variant ? field.VariantType : field.Type, txt,
                                    txt2, r, definition);
        // The date is shown once: under the fallen, else the risen level.
        if (added && !dateTime.isEmpty() &&
            (qstrcmp(field.Name, "GWF") == 0 || qstrcmp(field.Name, "GWS") == 0))
          textShown = true;
      }
    }
  }

  void CalcOENORM(const TGWaterTable& T) {
    const TVClass_Dictionary* dictionary = FieldDictionary(T.Field("GWART"));
    if (!dictionary || !T.Has("GWTIEFEA")) return;
    const TVClass_FieldDef* definition = T.Field("GWTIEFEA");
    for (qint32 r = 0; r < T.Count(); ++r) {
      const TVClass_DictionaryCodeDef* code =
          dictionary->SEARCH_CodeDef(T.Value(r, "GWART"), T.Language());
      if (!code) continue;
      const quint16 g = code->Graphic() ? code->Graphic()->GraphicType() : 0;
      const QString textA = DateTimeText(T.Value(r, "GWDATUMA"), T.Value(r, "GWUHRZEITA"), {});
      const QString textZ = DateTimeText(T.Value(r, "GWDATUMZ"), T.Value(r, "GWUHRZEITZ"), {});
      double start = 0;
      double end = 0;
      const bool hasStart = ReadLevel(T.Value(r, "GWTIEFEA"), start);
      const bool hasEnd = ReadLevel(T.Value(r, "GWTIEFEZ"), end);
      switch (g) {
      case 1:
      case 4:
        if (hasStart) Add(start, static_cast<quint8>(g), textA, QString(), r, definition);
        break;
      case 2:
      case 3:
      case 11:
      case 12:
        if (hasStart) Add(start, 1, textA, QString(), r, definition);
        if (hasEnd) Add(end, static_cast<quint8>(g), textZ, QString(), r, definition);
        break;
      case 7:
      case 13:
      case 14:
        if (hasStart) Add(start, static_cast<quint8>(g), textA, QString(), r, definition);
        // A level that ends deeper has fallen, one that ends higher has risen.
        if (hasEnd) Add(end, hasStart && end < start ? 3 : 2, textZ, QString(), r, definition);
        break;
      default:
        break;
      }
    }
  }

  void BMLWaterLevels() {
    const TGWaterTable T = Table(QStringLiteral("BMLWATLV"));
    for (qint32 r = 0; r < T.Count(); ++r) {
      AddLevel(T, r, "ENTRYDEPTH", 1, CRText(T.Value(r, "ENTRYDATE")), QString(), -1,
               T.Field("ENTRYDEPTH"));
      AddLevel(T, r, "WLEND", 6, CRText(T.Value(r, "WLENDDATE")), QString(), -1, T.Field("WLEND"));
    }
  }

  // False when the register of levels has records but cannot be read.
  bool R1WaterLevels() {
    const TGWaterTable T = Table(QStringLiteral("R1WATLEV"));
    const std::pair<const char*, quint8> levels[] = {
        {"WLSTART", 1}, {"WLUP", 3}, {"WLDOWN", 2}, {"WLEND", 4}};
    for (qint32 r = 0; r < T.Count(); ++r)
      for (const auto& [name, type] : levels)
        AddLevel(T, r, name, type, CRText(T.Value(r, "DRILLDATE")), QString(), r, T.Field(name));
    const TGWaterTable reg = Table(QStringLiteral("R1WATREG"));
    if (!reg.HasRecords()) return true;
    const TVClass_Dictionary* dictionary = FieldDictionary(reg.Field("WATLEVEL"));
    if (!dictionary || !reg.Has("WLSTART")) return false;
    for (qint32 r = 0; r < reg.Count(); ++r) {
      double level = 0;
      if (!ReadLevel(reg.Value(r, "WLSTART"), level)) continue;
      const QString codeText = reg.Value(r, "WATLEVEL");
      const TVClass_DictionaryCodeDef* code = dictionary->SEARCH_CodeDef(codeText, reg.Language());
      quint8 type = 0;
      QString text = codeText;
      qint32 color = -1;
      if (code) {
        type = code->Graphic() ? static_cast<quint8>(code->Graphic()->GraphicType()) : 0;
        text = code->Long();
        if (code->Sign() && code->Sign()->BackColor() != 16777215)
          color = static_cast<qint32>(code->Sign()->BackColor());
      }
      Add(level, type, text, CRText(reg.Value(r, "WATDATE")), r, reg.Field("WATLEVEL"), color);
    }
    return true;
  }

  void Z1WaterLevels() {
    const TGWaterTable T = Table(QStringLiteral("Z1WATLEV"));
    for (qint32 r = 0; r < T.Count(); ++r)
      AddLevel(T, r, "WLSTART", 1, CRText(T.Value(r, "DRILLDATE")), QString(), r,
               T.Field("WLSTART"));
  }

  void AquiferDetails() {
    const TGWaterTable T = Table(QStringLiteral("BAAQUDET"));
    const TVClass_FieldDef* definition = T.Field("WATLEVEL");
    for (qint32 r = 0; r < T.Count(); ++r) {
      QString text;
      if (const QString tds = T.Value(r, "TDS"); !tds.isEmpty())
        text += CR + QStringLiteral("TDS: ") + PointToDecimalSeparator(tds) +
                QStringLiteral(" mg/l");
      if (const QString yield = T.Value(r, "EYIELD"); !yield.isEmpty())
        text += CR + QStringLiteral("Yield: ") + PointToDecimalSeparator(yield) +
                QStringLiteral(" m³/h");
      AddLevel(T, r, "WATSTRUCK", 10, text, QString(), r, definition);
      AddLevel(T, r, "WATLEVEL", 1, QString(), QString(), r, definition);
    }
  }

  void GeneralDataPair(const char* ALevel1, quint8 AType1, const char* ADate1, const char* ALevel2,
                       quint8 AType2, const char* ADate2) {
    const auto dateText = [this](const char* ADate) {
      return ADate ? CRText(FObject.GENDATA_GetFieldContent(QString::fromLatin1(ADate)))
                   : QString();
    };
    AddGeneralDataLevel(QString::fromLatin1(ALevel1), AType1, dateText(ADate1));
    AddGeneralDataLevel(QString::fromLatin1(ALevel2), AType2, dateText(ADate2));
  }

  void LayerCodes(const QString& ATable) {
    const TVClass_Table* table = FObject.TABLES_FindTable(ATable);
    if (!table) return;
    const TVClass_TableStructure* structure = table->GetTableStructure();
    const qint32 depthTo = structure->GetDepthToFldNr();
    if (depthTo < 0) return;
    const TVClass_FieldDef* definition = structure->GetFieldDefs()->Field(depthTo);
    const quint16 language = TGWaterTable(table).Language();
    const TVClass_FieldDefs* fields = structure->GetFieldDefs();
    for (qint32 r = 0; r < table->GetRecordCount(); ++r) {
      for (qint32 f = depthTo + 1; f < fields->Count(); ++f) {
        const QString value = table->GetRecord(r)->GetValue(f);
        QString dictionaryDesc;
        if (value.isEmpty() || !fields->Field(f)->DICT_GetDictDesc(dictionaryDesc) ||
            !FindLoadedDictionary(dictionaryDesc))
          continue;
        for (const TGroundWaterCode& code :
             ParseGroundWaterCodes(value, dictionaryDesc, structure->IsSEPCompatible(f),
                                   structure->GetSEPDefWB(f), language))
          Add(code.Level, static_cast<quint8>(code.GraphicType), code.ExtraText, QString(), r,
              definition, code.Color, code.LongText);
      }
    }
  }

private:
  static quint8 CodeGraphicType(const TVClass_Dictionary* ADictionary, const QString& ACode,
                                quint16 ALanguage) {
    const TVClass_DictionaryCodeDef* code =
        ACode.isEmpty() ? nullptr : ADictionary->SEARCH_CodeDef(ACode, ALanguage);
    return code && code->Graphic() ? static_cast<quint8>(code->Graphic()->GraphicType()) : 0;
  }
  static QString DayMonth(const QString& ADate) {
    try {
      const double date = TextToDateDMY(ADate);
      int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
      if (TryDecodeDateTime(date, year, month, day, hour, minute, second, msec))
        return QStringLiteral("%1/%2").arg(day, 2, 10, QLatin1Char('0')).arg(month, 2, 10,
                                                                           QLatin1Char('0'));
    } catch (const std::exception&) {
      // A stored text that is no date is shown as it stands.
    }
    return ADate;
  }
  static QString TwoDecimals(const QString& AValue) {
    double value = 0;
    return ReadLevel(AValue, value) ? QString::number(value, 'f', 2) : AValue;
  }

  TVClass_VorlixObject& FObject;
  TSVO_GWaterPics& FPics;
};

// "$FIELD$" names one general-data field.
bool IsFieldMacro(const QString& ADataSource) {
  return ADataSource.size() > 2 && ADataSource.startsWith(u'$') && ADataSource.endsWith(u'$') &&
         ADataSource.count(u'$') == 2;
}

} // namespace

bool TVClass_VorlixObject::GWATER_CalculatePictures(const QString& ADataSource,
                                                    TSVO_GWaterPics& APics, qint32& ADrawType) {
  ADrawType = 0;
  TGWaterCollector collector(*this, APics);
  if (IsFieldMacro(ADataSource))
    return collector.AddGeneralDataLevel(ADataSource.mid(1, ADataSource.size() - 2), 1, QString());

  // General-data fields flagged for the signs of levels 1 to 3.
  std::vector<TVClass_TableStructure*> general;
  for (TVClass_TableStructure* structure : ObjectTypeDataStructures(1))
    general.push_back(structure);
  for (const TVClass_TableStructure* structure : general) {
    const TVClass_FieldDefs* fields = structure->GetFieldDefs();
    for (qint32 f = 2; f < fields->Count(); ++f) {
      for (quint8 kind = 1; kind <= 3; ++kind) {
        if (!fields->Field(f)->UseForSign(kind)) continue;
        const TVClass_Record* record = GENDATA_FindRecord(structure->GetStructureDescriptor());
        double level = 0;
        if (record && ReadLevel(record->GetValue(f), level))
          collector.Add(level, kind, QString(), QString(), -1, fields->Field(f));
      }
    }
  }

  const TVClass_ObjectType* objectType = ObjectType();
  if (objectType) {
    if (const TObjectTypeGWaterCalculation* calculation =
            objectType->ObjectTypeGWaterCalculations()->FindCalculation(ADataSource)) {
      ADrawType = GWaterCalculationDrawType(calculation->CalculationType);
      return collector.Calculate(calculation->CalculationType, ADataSource);
    }
  }

  const qint32 row = GWATER_FindAutoCalculation();
  if (row >= 0) {
    const bool result =
        collector.Calculate(AutoGWaterCalculations[row].Kind,
                            QString::fromLatin1(AutoGWaterCalculations[row].Table));
    const TVClass_TableStructure* layers = TABLES_FindDataStructure(2, false);
    if (!layers) layers = TABLES_FindDataStructure(19, false);
    if (!layers || !layers->GetDescription()->GetIsSEP1Compatible()) return result;
  }

  const QString descriptor = ObjectDescriptor();
  if (Same(descriptor, "BMLLOCAT")) {
    collector.BMLWaterLevels();
  } else if (Same(descriptor, "R1BORLOG")) {
    if (!collector.R1WaterLevels()) return false;
  } else if (Same(descriptor, "Z1BORLOG")) {
    collector.Z1WaterLevels();
  } else if (Same(descriptor, "BABORLOG")) {
    collector.AquiferDetails();
  } else if (Same(descriptor, "ZMBORLOG")) {
    collector.GeneralDataPair("WASTATIC", 4, "TESTDATE", "WASUPMAIN", 10, nullptr);
  } else if (Same(descriptor, "BOTOSKAN")) {
    collector.GeneralDataPair("GWEIN", 1, "GWEINDAT", "GWEND", 4, "GWENDDAT");
  } else if (Same(descriptor, "WELKGEOA")) {
    collector.GeneralDataPair("GW", 1, "GWDATUM", "OBGW", 4, "OBGWDATUM");
  } else {
    collector.LayerCodes(ADataSource);
  }
  return collector.Any();
}

bool TVClass_VorlixObject::GWATER_GetHighestValue(const QString& ADataSource, double& ALevel) {
  ALevel = 0;
  TSVO_GWaterPics pics;
  qint32 drawType = 0;
  GWATER_CalculatePictures(ADataSource, pics, drawType);
  for (quint8 wanted : {quint8(1), quint8(4)}) {
    for (qint32 i = 0; i < pics.Count(); ++i) {
      if (pics.At(i)->GWType != wanted) continue;
      ALevel = pics.At(i)->LG;
      return true;
    }
  }
  return false;
}

qint32 TVClass_VorlixObject::GWATER_FindAutoCalculation() const {
  const QString descriptor = ObjectDescriptor();
  for (size_t i = 0; i < AutoGWaterCalculations.size(); ++i)
    if (Same(descriptor, AutoGWaterCalculations[i].ObjectType)) return static_cast<qint32>(i);
  return -1;
}

void TVClass_VorlixObject::GWATER_AddTableNames(QStringList& AList) const {
  const TVClass_ObjectType* objectType = ObjectType();
  if (!objectType) return;
  const TObjectTypeGWaterCalculations* calculations = objectType->ObjectTypeGWaterCalculations();
  for (qint32 i = 0; i < calculations->Count(); ++i) {
    const QString descriptor = calculations->At(i)->TableDesciptor;
    if (const TVClass_TableStructure* structure = TABLES_FindDataStructure(descriptor))
      AList << structure->GetDescription()->GetDisplayNameCLDefault() + QStringLiteral(" [") +
                   descriptor + u']';
  }
}
