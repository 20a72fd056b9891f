#include "data/records/TV_CalcFormula.h"

#include "config/VorlixConfig.h"
#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "measure/TV_MeasurementDataType.h"
#include "measure/TV_UnitSystems.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_TableStructure.h"
#include "ui/VorlixUIHandler.h"
#include "util/VorlixIOUtils.h"

#include <QDir>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_CalcFormula, TV_Vorlix, {
  // ident  type                       default  JSON key
  {1,       VType<TV_PropertyString>,  {},      "Name"},
  {2,       VType<TV_PropertyString>,  {},      "Formula"},
  {3,       VType<TV_PropertyString>,  {},      "Condition"},
  {4,       VType<TV_PropertyInt32>,   0,       "Options"},
  {5,       VType<TV_PropertyString>,  {},      "Destination"},
  {6,       VType<TV_PropertyByte>,    false,   "ProvideText"},
  {7,       VType<TV_PropertyByte>,    false,   "ExecOnCondResChange"},
  {8,       VType<TV_PropertyString>,  {},      "DestinationDataType"},
  {9,       VType<TV_PropertyWord16>,  0,       "Action"},
  {10,      VType<TV_PropertyString>,  {},      "EventField"},
  {11,      VType<TV_PropertyString>,  {},      "DetectionLimitValue"},
  {12,      VType<TV_PropertyString>,  {},      "Comment"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_CalcFormulas, TV_Vorlix, {
  {0,       VType<TVClass_CalcFormula>, {},     ""},
})
// clang-format on

namespace {

const QString VCFFilterText() { return LoadResText(5379); }

} // namespace

bool VorlixSystemEditMode() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  return config && config->ConfigSystem() && config->ConfigSystem()->SystemEdit();
}

// --- Formula ----------------------------------------------------------------

TVClass_CalcFormula::~TVClass_CalcFormula() { FreeRuntimeFields(); }

void TVClass_CalcFormula::CreateRuntimeFields() {
  inherited::CreateRuntimeFields();
  FDestinationField = TV_Vorlix::CreateRoot<TVClass_FieldDef>();
}

void TVClass_CalcFormula::FreeRuntimeFields() {
  FDestinationField.reset();
  inherited::FreeRuntimeFields();
}

void TVClass_CalcFormula::AssignRuntime(const TV_Vorlix* ASource) {
  inherited::AssignRuntime(ASource);
  const auto* source = static_cast<const TVClass_CalcFormula*>(ASource);
  DestinationFieldIndex = source->DestinationFieldIndex;
  if (source->FDestinationField) {
    FDestinationField.reset(
        static_cast<TVClass_FieldDef*>(source->FDestinationField->CreateRootClassCopy().release()));
  }
  CalculationResult = source->CalculationResult;
  CalculationError = source->CalculationError;
  CalculationState = source->CalculationState;
  ConditionState = source->ConditionState;
}

TCalcFormulaDTL TVClass_CalcFormula::DTLType() const {
  if (GetOption(cfo_DTLZero)) return tcfdtl_zero;
  if (GetOption(cfo_DTLMin)) return tcfdtl_min;
  if (GetOption(cfo_DTLValue)) return tcfdtl_value;
  return tcfdtl_max;
}

void TVClass_CalcFormula::SetDTLType(TCalcFormulaDTL AValue) {
  SetOption(cfo_DTLZero, AValue == tcfdtl_zero);
  SetOption(cfo_DTLMin, AValue == tcfdtl_min);
  SetOption(cfo_DTLValue, AValue == tcfdtl_value);
}

QString TVClass_CalcFormula::MacroForParser() const {
  return ProvideText() ? QStringLiteral("§T>") + Formula() : Formula();
}

bool TVClass_CalcFormula::IsSumFormula() const {
  const QString formula = Formula();
  return formula.contains(u'+') && !formula.contains(u'-') && !formula.contains(u'*') &&
         !formula.contains(u'/');
}

QString TVClass_CalcFormula::ActionIdent() const {
  if (Action() == tcfa_Nothing) return QString();
  return QString::number(Action()) + u'|' + DestinationDataType();
}

bool TVClass_CalcFormula::IsEGISFormula() const {
  return Formula().startsWith(QLatin1String("$EGIS"), Qt::CaseInsensitive);
}

QString TVClass_CalcFormula::UICalculationResult() const {
  if (CalculationResult.isEmpty() || !FDestinationField || !FDestinationField->IsDouble())
    return CalculationResult;
  const QString unitSystem = CurrentUnitSystem();
  return FDestinationField->UnitConvertFromBasic(CalculationResult,
                                                 TFieldUnitType::FieldUnitSystemUnit, unitSystem,
                                                 true) +
         u' ' + FDestinationField->GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, unitSystem);
}

qint32 TVClass_CalcFormula::CalculationStateImage() const {
  switch (CalculationState) {
  case tfcalcs_NotCalculatedOnlyComplete:
  case tfcalcs_NotCalculatedNoRecordValues: return 264;
  case tfcalcs_NotCalculatedConditionFalse:
  case tfcalcs_NotCalculatedConditionNotChanged:
  case tfcalcs_CalculatedNotLastValid: return 432;
  case tfcalcs_Calculated: return 46;
  case tfcalcs_CalculatedError: return 93;
  case tfcalcs_CalculatedNoOverwrite: return 38;
  case tfcalcs_Unknown:
  case tfcalcs_CalculatedStarted: break;
  }
  return 382;
}

QString TVClass_CalcFormula::CalculationStateHint() const {
  switch (CalculationState) {
  case tfcalcs_NotCalculatedOnlyComplete: return LoadResText(5297);
  case tfcalcs_NotCalculatedNoRecordValues: return LoadResText(5298);
  case tfcalcs_NotCalculatedConditionFalse: return LoadResText(5299);
  case tfcalcs_NotCalculatedConditionNotChanged: return LoadResText(5300);
  case tfcalcs_CalculatedError: return CalculationError;
  case tfcalcs_CalculatedNoOverwrite: return LoadResText(8801);
  case tfcalcs_CalculatedNotLastValid: return LoadResText(8802);
  default: return QString();
  }
}

bool TVClass_CalcFormula::RequiresDestinationFile() const {
  if (!IsEGISFormula()) return false;
  const QString formula = Formula();
  const qsizetype close = formula.lastIndexOf(u')');
  const qsizetype open = close < 0 ? -1 : formula.lastIndexOf(u'(', close);
  const QString inner = open < 0 ? QString() : formula.mid(open + 1, close - open - 1);
  for (const QString& pair : inner.split(u' ', Qt::SkipEmptyParts)) {
    if (pair.section(u'=', 0, 0).trimmed().compare(QLatin1String("Source"), Qt::CaseInsensitive) ==
        0)
      return false;
  }
  return true;
}

QString TVClass_CalcFormula::GetRequiredFileNameInstall() const {
  return RequiresDestinationFile() ? Destination() + QStringLiteral(".geojson") : QString();
}

QString TVClass_CalcFormula::GetRequiredFileName() const {
  const QString name = GetRequiredFileNameInstall();
  if (name.isEmpty()) return name;
  const TVClass_VorlixConfig* config = VorlixConfig();
  const QString folder = config && config->ConfigSystem() ? config->ConfigSystem()->SyslibFolder()
                                                          : QString();
  return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

bool TVClass_CalcFormula::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& AValidInfo) {
  quint16 error = 0;
  if (Name().isEmpty()) {
    error = 7042;
  } else if (const auto* formulas = GetParentClass<TVClass_CalcFormulas>()) {
    for (qint32 i = 0; i < formulas->Count() && error == 0; ++i) {
      const TVClass_CalcFormula* other = formulas->Formula(i);
      if (other != this && other->Name().compare(Name(), Qt::CaseInsensitive) == 0) error = 1644;
    }
  }
  if (error == 0) return true;
  AValidInfo.IsValid = false;
  AValidInfo.InvalidClass = this;
  AValidInfo.ErrorNumber = error;
  AValidInfo.ErrorMessage = LoadResText(error);
  return false;
}

QString TVClass_CalcFormula::GetUserClassName() const { return TextOrResText(Name(), 6948); }

qint32 TVClass_CalcFormula::GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const {
  return GetParentClass<TVClass_TableStructure>() ? 10863 : 8072;
}

void TVClass_CalcFormula::GetJSONExportPropertyNames(QStringList& AList) const {
  AList = {QStringLiteral("Name"),        QStringLiteral("Formula"),
           QStringLiteral("Condition"),   QStringLiteral("Options"),
           QStringLiteral("Destination"), QStringLiteral("ProvideText"),
           QStringLiteral("ExecOnCondResChange"), QStringLiteral("DestinationDataType"),
           QStringLiteral("Action"),      QStringLiteral("EventField"),
           QStringLiteral("DetectionLimitValue"), QStringLiteral("Comment")};
}

bool TVClass_CalcFormula::FRAME_CanEdit() const {
  if (!VorlixSystemEditMode()) return false;
  IVorlixMeasurementDataType* dataType = nullptr;
  return ParentSupports(dataType) && dataType->INFO_FrameCanEdit();
}

bool TVClass_CalcFormula::BuildParameterTree(TV_Vorlix* APropVorlix, qint32 APropID,
                                             TVClass_VorlixTree* ATree, QString& AInfoHint) {
  // The nearest measurement description (582), else the nearest table structure.
  TV_VorlixClass description = VorlixClassRegistry().GetVorlixClass(582);
  TV_Vorlix* owner = description ? GetParentClass(description) : nullptr;
  if (!owner) owner = GetParentClass<TVClass_TableStructure>();
  if (owner) return owner->BuildParameterTree(APropVorlix, APropID, ATree, AInfoHint);
  return inherited::BuildParameterTree(APropVorlix, APropID, ATree, AInfoHint);
}

// --- Collection -------------------------------------------------------------

void TVClass_CalcFormulas::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_CalcFormula>();
}

TSTMIdf& TVClass_CalcFormulas::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return StmIdf(QStringLiteral("Vorlix-CalcFormulas"));
}

QString TVClass_CalcFormulas::GetUserClassName() const { return LoadResText(5686); }

void TVClass_CalcFormulas::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_CalcFormula::StaticClass();
  AOptions.OrderImportant = false;
  AOptions.PropsMsg = 0;
  AOptions.HintRes = 3256;
  AOptions.MinItemCount = 0;
  if (VorlixSystemEditMode()) {
    AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet;
    AOptions.CollectionFrameButton =
        TCollectionFrameButton::tcfbtn_Add | TCollectionFrameButton::tcfbtn_Insert |
        TCollectionFrameButton::tcfbtn_Duplicate | TCollectionFrameButton::tcfbtn_Delete |
        TCollectionFrameButton::tcfbtn_Up | TCollectionFrameButton::tcfbtn_Down |
        TCollectionFrameButton::tcfbtn_ImportCol | TCollectionFrameButton::tcfbtn_ExportCol;
  } else {
    AOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_hidebuttons;
  }
}

bool TVClass_CalcFormulas::HasActiveFormulas() const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Formula(i)->Active()) return true;
  return false;
}

bool TVClass_CalcFormulas::HasDestinationActive(const QString& AFieldName) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Formula(i)->Active() && Formula(i)->Destination() == AFieldName) return true;
  return false;
}

bool TVClass_CalcFormulas::HasFieldDestination(const QString& AFieldName) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Formula(i)->Destination() == AFieldName) return true;
  return false;
}

bool TVClass_CalcFormulas::HasEGISFormulas(bool AAlsoActive) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Formula(i)->IsEGISFormula() && (!AAlsoActive || Formula(i)->Active())) return true;
  return false;
}

void TVClass_CalcFormulas::DeaktivateAll() {
  for (qint32 i = 0; i < Count(); ++i)
    Formula(i)->SetActive(false);
}

void TVClass_CalcFormulas::RemoveFPSFormulas() {
  for (qint32 i = Count() - 1; i >= 0; --i)
    if (Formula(i)->FPSUnits()) AtFree(i);
}

void TVClass_CalcFormulas::GetRequiredFileNames(QStringList& AList) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Formula(i)->HasRequiredFileName()) AList.append(Formula(i)->GetRequiredFileName());
}

void TVClass_CalcFormulas::GetRequiredFileNamesInstall(QStringList& AList) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (Formula(i)->HasRequiredFileName()) AList.append(Formula(i)->GetRequiredFileNameInstall());
}

bool TVClass_CalcFormulas::ExportFormulas() {
  const auto& ask = VorlixUIHandler().UIOnGetSaveFileName;
  QString fileName;
  if (!ask || !ask(VCFFilterText(), fileName) || fileName.isEmpty()) return false;
  for (qint32 i = 0; i < Count(); ++i)
    Formula(i)->BeforeExportVorlixClass();
  SaveVorlixClassToFile(fileName);
  return true;
}

bool TVClass_CalcFormulas::ImportFormulas() {
  const TVorlixUIHandler& ui = VorlixUIHandler();
  QString fileName;
  if (!ui.UIOnGetOpenFileName || !ui.UIOnCompareClasses) return false;
  if (!ui.UIOnGetOpenFileName(VCFFilterText(), fileName) || fileName.isEmpty()) return false;
  // The owner link lets the imported formulas present themselves as ours do.
  auto imported = CreateRuntime<TVClass_CalcFormulas>(ParentVorlix);
  imported->LoadVorlixClassFromFile(fileName, true);
  TVorlixCompareClassesTexts texts;
  texts.Caption = LoadResText(1398);
  texts.Heading = LoadResText(1399);
  texts.Explanation = LoadResText(1404) + u' ' + LoadResText(1411);
  texts.LeftCaption = LoadResText(1413);
  texts.RightCaption = LoadResText(1414);
  texts.HelpTopic = 9029;
  if (!ui.UIOnCompareClasses(this, imported.get(), texts)) return false;
  TreeViewUI_RefreshChildNodes(false);
  return true;
}
