// The database, special-function, dictionary-edit and input-category parts of
// the configuration, and the data-sequence calculations.
#include "config/VorlixConfig.h"

#include "config/VorlixRootMacro.h"
#include "util/Ext_Str_Text.h"
#include "util/V3_TC.h"
#include "util/VorlixError.h"
#include "util/VorlixIniFile.h"
#include "util/VorlixIOUtils.h"

#include <QRegularExpression>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_DataseqCalculation, TV_Vorlix, {
  // ident  type                       default  JSON key
  {1,       VType<TV_PropertyString>,  {},      "Name"},
  {2,       VType<TV_PropertyByte>,    {},      "CalculationType"},
})
VORLIX_IMPLEMENT_CLASS(TVClass_DataseqCalculations, TV_Vorlix, {
  {0,       VType<TVClass_DataseqCalculation>, {}, "DataseqCalculation"},
})
// clang-format on

namespace {

QStringList SectionValues(TExtIniFile& AIniFile, const char* ASection) {
  QStringList values;
  AIniFile.ReadSectionValues(QString::fromLatin1(ASection), values);
  return values;
}

// The statement of an ini key with its format placeholders ("%s", "%0:s",
// also in single quotes) turned into bound parameters for the coordinates.
// The coordinates stay numbers: no text of theirs reaches the SQL.
TVorlixBoundSQL BindCoordinates(const QString& AStatement, const char* AKeyName, double X,
                                double Y) {
  if (AStatement.trimmed().isEmpty())
    throw EVorlixError::CreateResFmt(5607, {QString::fromLatin1(AKeyName)});
  static const QRegularExpression Placeholder(QStringLiteral("'?%(?:(\\d+):)?s'?"));
  TVorlixBoundSQL result;
  const double values[] = {X, Y};
  qint32 next = 0;
  qsizetype pos = 0;
  for (auto it = Placeholder.globalMatch(AStatement); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const qint32 index = match.captured(1).isEmpty() ? next : match.captured(1).toInt();
    if (index < 0 || index > 1)
      throw EVorlixError::CreateResFmt(5607, {QString::fromLatin1(AKeyName)});
    next = index + 1;
    result.SQL += AStatement.mid(pos, match.capturedStart() - pos);
    result.SQL += QStringLiteral(":P%1").arg(result.Params.size());
    result.Params.append(values[index]);
    pos = match.capturedEnd();
  }
  result.SQL += AStatement.mid(pos);
  return result;
}

} // namespace

// ---------------------------------------------------------------------------
// Database part

void TVClass_VorlixConfigDatabase::CreateRuntimeFields() {
  FDefaultDatabase.clear();
  FIgnoreDefaultDatabase = false;
  FAutoSave = true;
  FAutoCalcTK25 = false;
  FAutoCalcTK25SetFalse = false;
  FCheckLastLayerDepth = false;
  FUserDatabases = true;
  FGeotechnicalProjectDialog = false;
  FGroundDescriptionUnitSymbol = false;
  FUseV78 = true;
  FQueryMesEditCount = 0;
}

void TVClass_VorlixConfigDatabase::ReadFromVorlixIni(TExtIniFile& TheIniFile) {
  const QStringList v = SectionValues(TheIniFile, "Database");
  FDefaultDatabase = ValueOfName(v, QStringLiteral("DefaultDB"));
  FAutoSave = ReadBoolValueNotFalse(v, QStringLiteral("AutoSave"), FAutoSave);
  FAutoCalcTK25 = ReadBoolValue(v, QStringLiteral("AutoCalcTK25"), FAutoCalcTK25);
  FAutoCalcTK25SetFalse = IsValueFalse(v, QStringLiteral("AutoCalcTK25"));
  FCheckLastLayerDepth =
      ReadBoolValue(v, QStringLiteral("CheckLastLayerDepth"), FCheckLastLayerDepth);
  FUserDatabases = ReadBoolValueNotFalse(v, QStringLiteral("UserADODatabases"), FUserDatabases);
  FGeotechnicalProjectDialog = ReadBoolValue(v, QStringLiteral("GeotechnicalProjectDialog"), false);
  FGroundDescriptionUnitSymbol =
      ReadBoolValue(v, QStringLiteral("GroundDescriptionUnitSymbol"), FGroundDescriptionUnitSymbol);
  FUseV78 = ReadBoolValueNotFalse(v, QStringLiteral("UseV78"), FUseV78);
  bool ok = false;
  const qint32 count = ValueOfName(v, QStringLiteral("QueryMesEditCount")).trimmed().toInt(&ok);
  FQueryMesEditCount = ok ? count : 0;
}

// ---------------------------------------------------------------------------
// Special-functions part

void TVClass_VorlixConfigSpecialFunctions::CreateRuntimeFields() {
  for (bool* flag :
       {&FNetworkKRT, &FNetworkRolva, &FNetworkJEPO, &FNetworkYREN, &FNetworkRWPKB, &FNetworkZIBO,
        &FNetworkXAFE, &FNetworkMOTRAS, &FNetworkKZAM, &FTalgenbund, &FNetworkPellwyn, &FNetworkQR,
        &FNetworkDRUQE, &FLaborSolution, &FDBSep3Convert, &FObjectCompare})
    *flag = false;
  FNIPROGetHoehe.clear();
  FNIPROGetGemarkung.clear();
  FHOQA_WFM_FireDACConnection.clear();
  FHOQA_WFM_Procedure.clear();
  RolvaSettings = TRolvaSettings();
  ZiboSettings = TZIBOSettings();
}

void TVClass_VorlixConfigSpecialFunctions::ReadFromVorlixIni(TExtIniFile& TheIniFile) {
  const QStringList v = SectionValues(TheIniFile, "SpecialFunctions");
  const struct {
    bool* Flag;
    const char* Key;
  } flags[] = {
      {&FNetworkKRT, "NetworkKRT"},         {&FNetworkRolva, "NetworkRolva"},
      {&FNetworkJEPO, "NetworkJEPO"},       {&FNetworkYREN, "NetworkYREN"},
      {&FNetworkRWPKB, "NetworkRWPKB"},     {&FNetworkZIBO, "NetworkZIBO"},
      {&FNetworkXAFE, "NetworkXAFE"},       {&FNetworkMOTRAS, "NetworkMOTRAS"},
      {&FNetworkKZAM, "NetworkKZAM"},       {&FTalgenbund, "Talgenbund"},
      {&FNetworkPellwyn, "NetworkPellwyn"}, {&FNetworkQR, "NetworkQR"},
      {&FNetworkDRUQE, "NetworkDRUQE"},     {&FLaborSolution, "LaborSolution"},
      {&FDBSep3Convert, "DBSep3Convert"},   {&FObjectCompare, "ObjectCompare"},
  };
  for (const auto& f : flags)
    *f.Flag = ReadBoolValue(v, QString::fromLatin1(f.Key), *f.Flag);
  FNIPROGetHoehe = ValueOfName(v, QStringLiteral("NIPROGetHoehe"));
  FNIPROGetGemarkung = ValueOfName(v, QStringLiteral("NIPROGetGemarkung"));
  FHOQA_WFM_FireDACConnection =
      TheIniFile.ReadString(QStringLiteral("HOQA_WFM"), QStringLiteral("FireDACConnection"), {});
  FHOQA_WFM_Procedure = TheIniFile.ReadString(QStringLiteral("HOQA_WFM"),
                                              QStringLiteral("VorlixProjectInfoProcedure"), {});
}

TVorlixBoundSQL TVClass_VorlixConfigSpecialFunctions::NIPROGetHoeheSQL(double X, double Y) const {
  return BindCoordinates(FNIPROGetHoehe, "NIPROGetHoehe", X, Y);
}

TVorlixBoundSQL TVClass_VorlixConfigSpecialFunctions::NIPROGetGemarkungSQL(double X,
                                                                           double Y) const {
  return BindCoordinates(FNIPROGetGemarkung, "NIPROGetGemarkung", X, Y);
}

// ---------------------------------------------------------------------------
// Dictionary-edit and input-category parts

void TVClass_VorlixConfigDictionaryEdit::ReadFromVorlixIni(TExtIniFile& TheIniFile) {
  TheIniFile.ReadSectionValues(QStringLiteral("DictionaryEdit"), Dictionaries);
  if (Dictionaries.isEmpty()) return;
  const QString user = GetWindowsUserNameCased();
  for (qsizetype i = Dictionaries.size() - 1; i >= 0; --i) {
    const QString line = Dictionaries.at(i);
    QStringList users;
    SplitByChar(StrAfterChar(line, u'=', false), u',', users, true, true);
    if (!user.isEmpty() && users.contains(user, Qt::CaseInsensitive))
      Dictionaries[i] = StrBeforeChar(line, u'=', true).trimmed();
    else
      Dictionaries.removeAt(i);
  }
}

bool TVClass_VorlixConfigDictionaryEdit::CanEditDictionary(const QString& Desc) const {
  return Dictionaries.contains(Desc, Qt::CaseInsensitive);
}

void TVClass_VorlixConfigInputCategories::ReadFromVorlixIni(TExtIniFile& TheIniFile) {
  TheIniFile.ReadSectionValues(QStringLiteral("InputCategories"), Categories);
}

QString
TVClass_VorlixConfigInputCategories::ObjectTypeInputCategory(const QString& ObjectTypeDesc) const {
  return ValueOfName(Categories, ObjectTypeDesc);
}

// ---------------------------------------------------------------------------
// Data-sequence calculations

QString TVClass_DataseqCalculation::GetUserClassName() const {
  if (CalculationType() == TDataseqCalculationType::tdsct_formula) {
    QString name = Name();
    name.remove(QStringLiteral(">DS:"));
    name.remove(u'$');
    return name;
  }
  return ExtractFileBaseName(Name());
}

qint32 TVClass_DataseqCalculation::GetImageIndex() const {
  return CalculationType() == TDataseqCalculationType::tdsct_formula ? 46 : 123;
}

void TVClass_DataseqCalculations::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_DataseqCalculation>();
}

void TVClass_DataseqCalculations::GetCollectionClassInfo(
    TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_DataseqCalculation::StaticClass();
}

void TVClass_VorlixConfig::ReadDataseqCalculations(const QStringList& List) {
  for (const QString& value : List) {
    auto* calculation = FDataseqCalculations->AddClassToCollection<TVClass_DataseqCalculation>();
    if (value.contains(QStringLiteral(".VLO"), Qt::CaseInsensitive)) {
      calculation->SetCalculationType(TDataseqCalculationType::tdsct_layout);
      calculation->SetName(ExpandVorlixRootMacroPlain(value));
    } else {
      calculation->SetCalculationType(TDataseqCalculationType::tdsct_formula);
      calculation->SetName(value);
    }
  }
}
