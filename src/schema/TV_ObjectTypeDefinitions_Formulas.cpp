// Formulas that fill fields of the core tables when an object is created,
// edited or changed: from calculated object-type variables and built-in ones.
#include "config/VorlixConfig.h"
#include "core/VorlixResText.h"
#include "data/object/TV_ObjectTypes.h"
#include "data/records/TV_CalcFormula.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/TV_ObjectTypeVars.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/VorlixFormat.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using Defs = TVClass_ObjectTypeDefinitions;
constexpr quint8 O = Defs::lvfo_Overwrite;
constexpr quint8 C = Defs::lvfo_OnCreation;
constexpr quint8 P = Defs::lvfo_Plain;

enum class TFlagCondition : quint8 { None, RWPKB, ZIBO, NotZIBO };
enum class TFormulaExtra : quint8 { None, NotOnlyComplete, ChangeOnly, EditOnly };

struct TSystemFormula {
  const char16_t* ObjectTypes; // separated by ","
  TFlagCondition Flag;
  const char16_t* Field;
  const char16_t* Formula;
  quint8 Options;
  const char16_t* Condition;
  TFormulaExtra Extra;
};

using F = TFlagCondition;
using X = TFormulaExtra;

// Built-in formulas of the main general-data table, in the order they are added.
const TSystemFormula SystemFormulas[] = {
    {u"NIPROGEO", F::None, u"LONGNAME", u"$SHORTNAME$", O, nullptr, X::None},
    {u"MTOWSTV2", F::RWPKB, u"SHORTNAME", u"$LONGNAME@Copy(1,16)$", O, nullptr, X::None},
    {u"MTOWSTV2", F::RWPKB, u"BOHRZ_VON",
     u"$BZEITA_J@PadLeft(4,0)$$BZEITA_M@PadLeft(2,0)$$BZEITA_T@PadLeft(2,0)$", O, nullptr,
     X::NotOnlyComplete},
    {u"MTOWSTV2", F::RWPKB, u"TK25", u"$%PRJIDTK25$", C, nullptr, X::None},
    {u"MTOWSTV2", F::RWPKB, u"GA_IDENT", u"$%PRJIDTK25$ * 100000 + $%OBJECTID$", P, nullptr,
     X::None},
    {u"MTOWSTV2", F::RWPKB, u"LP_SYMCOL", u"1", O, u"$ZCOORDE$ < 20", X::None},
    {u"MTOWSTV2", F::RWPKB, u"LP_SYMCOL", u"3", O, u"($ZCOORDE$ >= 20) and ($ZCOORDE$ < 50)",
     X::None},
    {u"MTOWSTV2", F::RWPKB, u"LP_SYMCOL", u"10", O, u"($ZCOORDE$ >= 50) and ($ZCOORDE$ < 100)",
     X::None},
    {u"MTOWSTV2", F::RWPKB, u"LP_SYMCOL", u"14", O, u"$ZCOORDE$ >= 100", X::None},
    {u"MTOWSTV2", F::RWPKB, u"LP_SYMNR", u"17", O, nullptr, X::ChangeOnly},
    {u"MTOWSTV2", F::RWPKB, u"LP_SYMNR", u"56", O, u"$MTO2SVDA.COUNT$ > 0", X::ChangeOnly},
    {u"MTOWSTV2", F::None, u"ERFNAME", u"$%USERNAME$", C, nullptr, X::None},
    {u"MTOWSTV2", F::None, u"ERFDAT", u"$%NOW$", C, nullptr, X::None},
    {u"ABDBKZAM,GUTAKZAM,AMOTRAS,GMOTRAS", F::None, u"ERFDAT", u"$%NOW$", C, nullptr, X::None},
    {u"ABDBKZAM,GUTAKZAM,AMOTRAS,GMOTRAS", F::None, u"DATAEND", u"$%NOW$", O, nullptr,
     X::EditOnly},
    {u"ABDBKZAM,GUTAKZAM", F::None, u"LONGNAME", u"NULL", C, nullptr, X::None},
    {u"WELKGEOA", F::None, u"B_DATUM", u"$%NOW$", C, nullptr, X::None},
    {u"WELKGEOA", F::None, u"S_DATUM", u"$%NOW$", C, nullptr, X::None},
    {u"SHSTDAGD", F::None, u"LONGNAME",
     u"$BPKTKARTE$$[/]LFD_ARNUM@PadLeft(4,0)$$[/]ARFACH@C$", O, nullptr, X::None},
    {u"ABDBSEP3", F::NotZIBO, u"ARNUM", u"$%OBJECTID$ + 9000", C | P, nullptr, X::None},
    {u"ABDBSEP3", F::None, u"BID", u"$TK25@C$$ARFACH@C$$ARNUM@PadLeft(4,0)$", C, nullptr,
     X::None},
    {u"ABDBSEP3", F::ZIBO, u"ANAME", u"$BOHRPUNKTK@C$$[/]ARNUM@PadLeft(4,0)$$[/]ARFACH@C$", O,
     nullptr, X::None},
    {u"ABDBSEP3", F::ZIBO, u"VERTR", u"U", C, nullptr, X::None},
    {u"ABDBSEP3", F::ZIBO, u"XCOORD", u"NULL", C, nullptr, X::None},
    {u"ABDBSEP3", F::ZIBO, u"YCOORD", u"NULL", C, nullptr, X::None},
    {u"ABDBSEP3", F::ZIBO, u"BLAND", u"SH", C, nullptr, X::None},
    {u"ABDBSEP3", F::ZIBO, u"HFIND", u"NV", C, nullptr, X::None},
    {u"ABDBSEP3", F::ZIBO, u"HSYS", u"NULL", C, nullptr, X::None},
    {u"ABDBSEP3", F::ZIBO, u"LOGMESS", u"0", C, nullptr, X::None},
    {u"ABDBSEP3", F::None, u"SHORTNAME", u"$AKBEZ$", O, nullptr, X::None},
    {u"ABDBSEP3", F::None, u"LONGNAME", u"$ANAME@Copy(1,41)$", O, nullptr, X::None},
    {u"ABDBSEP3", F::None, u"ERFNAME", u"$%USERNAME$", C, nullptr, X::None},
    {u"ABDBSEP3", F::None, u"ERFDATUM", u"$%NOW$", C, nullptr, X::None},
    {u"V1BORLOG", F::None, u"SHORTNAME", u"$LONGNAME@Copy(1,16)$", O, nullptr, X::None},
};

struct THemisphere {
  const char16_t* ValueField;
  const char16_t* HemisphereField;
  char16_t Negative;
  char16_t Positive;
};

const std::array<THemisphere, 4> Hemispheres{{
    {u"LATITUDE", u"LATIT_NS", u's', u'n'},
    {u"LONGITUDE", u"LONG_EW", u'w', u'e'},
    {u"LATWGS84", u"LATWGS84D", u's', u'n'},
    {u"LONGWGS84", u"LONGWGS84D", u'w', u'e'},
}};

bool FlagHolds(TFlagCondition AFlag) {
  const TVClass_VorlixConfig* config = VorlixConfig();
  const TVClass_VorlixConfigSpecialFunctions* special =
      config ? config->ConfigSpecialFunctions() : nullptr;
  switch (AFlag) {
  case F::None: return true;
  case F::RWPKB: return special && special->FNetworkRWPKB;
  case F::ZIBO: return special && special->FNetworkZIBO;
  case F::NotZIBO: return !(special && special->FNetworkZIBO);
  }
  return false;
}

bool NamesObjectType(const char16_t* AList, const QString& ADescriptor) {
  const QStringList names = QString::fromUtf16(AList).split(u',');
  for (const QString& name : names)
    if (!name.isEmpty() && name.compare(ADescriptor, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString Text(const char16_t* AText) { return AText ? QString::fromUtf16(AText) : QString(); }

} // namespace

TVClass_CalcFormula* TVClass_ObjectTypeDefinitions::LocVar_AddFormula(
    TVClass_TableStructure* AStructure, const QString& AFieldName, const QString& AFormula,
    quint8 AOptions) {
  if (!AStructure) return nullptr;
  TV_Vorlix* list = AStructure->LocVarFormulasNeeded();
  if (!list) return nullptr;
  auto* formula = list->AddClassToCollection<TVClass_CalcFormula>();
  formula->SetDestination(AFieldName);
  formula->SetFormula(AFormula);
  formula->SetActive(true);
  formula->SetOnlyComplete(true);
  const bool onCreation = (AOptions & lvfo_OnCreation) != 0;
  formula->SetOverwrite(onCreation || (AOptions & lvfo_Overwrite) != 0);
  formula->SetObjectCreateOnly(onCreation);
  const bool plain = (AOptions & lvfo_Plain) != 0;
  formula->SetProvideText(!plain);
  formula->SetObjectTranslateMacro(!plain);
  return formula;
}

TVClass_TableStructure* TVClass_ObjectTypeDefinitions::LocVar_FindTargetField(
    const QString& AObjectTypeDescriptor, const QString& ATarget, TVClass_FieldDef*& AFieldDef,
    QString& AFieldName) const {
  AFieldDef = nullptr;
  const QString target = ATarget.toUpper();
  const qsizetype dot = target.indexOf(u'.');
  TVClass_TableStructure* structure = nullptr;
  if (dot >= 0) {
    structure = FindObjectTypeCoreStructure(AObjectTypeDescriptor, target.left(dot));
    AFieldName = target.mid(dot + 1);
  } else {
    structure = FindObjectTypeCoreStructure(AObjectTypeDescriptor, 1, false, -1);
    AFieldName = target;
  }
  if (structure) AFieldDef = structure->GetFieldDefs()->FindFieldDef(AFieldName);
  return structure;
}

QString TVClass_ObjectTypeDefinitions::LocVar_TranslateEGISMacros(const QString& AFormula) {
  static const QString pointValue = QStringLiteral("%EGIS_GETPOINTVALUE");
  QString result = AFormula;
  qsizetype start = result.indexOf(u'$');
  while (start >= 0) {
    const qsizetype end = result.indexOf(u'$', start + 1);
    if (end < 0) break;
    const QString macro = result.mid(start + 1, end - start - 1);
    qsizetype next = end + 1;
    if (macro.startsWith(pointValue, Qt::CaseInsensitive)) {
      // Without a ":" the whole macro text is passed on.
      QString call = QStringLiteral("$EGIS(Method=GetPointValue ") +
                     macro.mid(macro.indexOf(u':') + 1) + QStringLiteral(")$");
      call.replace(u';', u' ');
      result.replace(start, end - start + 1, call);
      next = start + call.size();
    }
    start = result.indexOf(u'$', next);
  }
  return result;
}

void TVClass_ObjectTypeDefinitions::LocVar_AddSystemFormulas(const TVClass_ObjectType* AObjectType) {
  if (!AObjectType) return;
  const QString descriptor = AObjectType->Descriptor();
  TVClass_TableStructure* main = FindObjectTypeCoreStructure(descriptor, 1, false, -1);
  for (const TSystemFormula& row : SystemFormulas) {
    if (!NamesObjectType(row.ObjectTypes, descriptor) || !FlagHolds(row.Flag)) continue;
    TVClass_CalcFormula* formula =
        LocVar_AddFormula(main, Text(row.Field), Text(row.Formula), row.Options);
    if (!formula) continue;
    if (row.Condition) formula->SetCondition(Text(row.Condition));
    switch (row.Extra) {
    case X::None: break;
    case X::NotOnlyComplete: formula->SetOnlyComplete(false); break;
    case X::ChangeOnly: formula->SetObjectChangeOnly(true); break;
    case X::EditOnly: formula->SetObjectEditOnly(true); break;
    }
  }

  TVClass_TableStructure* hemisphereTable = nullptr;
  if (descriptor.compare(u"V1BORLOG", Qt::CaseInsensitive) == 0)
    hemisphereTable = main;
  else if (NamesObjectType(u"V1GRGRM,V1GRACTN,V1GRANLY,V1GRPANL", descriptor))
    hemisphereTable = FindDefinitionsCoreStructure(QStringLiteral("V1GROOPT"));
  if (!hemisphereTable) return;
  // A value whose sign contradicts its hemisphere letter is negated.
  for (const THemisphere& row : Hemispheres) {
    const QString value = Text(row.ValueField);
    const QString hemisphere = Text(row.HemisphereField);
    const QString negated = u'$' + value + QStringLiteral("$ * (-1)");
    if (auto* f = LocVar_AddFormula(hemisphereTable, value, negated, O | P))
      f->SetCondition(QStringLiteral("($%1$ > 0) and ($%2$ ='%3')")
                          .arg(value, hemisphere, QString(row.Negative)));
    if (auto* f = LocVar_AddFormula(hemisphereTable, value, negated, O | P))
      f->SetCondition(QStringLiteral("($%1$ < 0) and ($%2$ ='%3')")
                          .arg(value, hemisphere, QString(row.Positive)));
  }
}

void TVClass_ObjectTypeDefinitions::LocVar_PrepareFormulas() {
  for (TVClass_TableStructure* structure : DefinitionsCoreStructures().Walk()) {
    if (TV_Vorlix* list = structure->LocVarFormulas()) list->FreeAll();
  }
  static const std::vector<qint32> passes[] = {{15, 24, 28}, {18, 25, 29}, {30}};
  const TVClass_ObjectTypes* objectTypes = ObjectTypes();
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    const TVClass_ObjectType* objectType = objectTypes->ObjectType(i);
    LocVar_AddSystemFormulas(objectType);
    const TVClass_ObjectTypeVars* vars = objectType->ObjectTypeVars();
    for (const auto& kinds : passes) {
      for (qint32 v = 0; vars && v < vars->Count(); ++v) {
        const TVClass_ObjectTypeVar* var = vars->Var(v);
        if (std::find(kinds.begin(), kinds.end(), var->VarType()) == kinds.end()) continue;
        if (var->ObjectTypeVarValue().isEmpty()) continue;
        TVClass_FieldDef* field = nullptr;
        QString fieldName;
        TVClass_TableStructure* structure = LocVar_FindTargetField(
            objectType->Descriptor(), var->DisplayNameUILocalized(), field, fieldName);
        if (!structure) {
          LogMsg(Format(LoadResText(9362), {var->DisplayNameUILocalized(),
                                            objectType->Descriptor()}));
          continue;
        }
        const TLocVarCalcMacroType macroType = var->GetCalcMacroType();
        if (macroType == TLocVarCalcMacroType::cmt_clear && field) {
          field->SetIsLocVarClearField(true);
          continue;
        }
        const bool autoCharID = macroType == TLocVarCalcMacroType::cmt_autocharid && field;
        if (autoCharID) field->SetIsLocVarAutoCharID(true);
        TVClass_CalcFormula* formula = LocVar_AddFormula(
            structure, fieldName,
            autoCharID ? QStringLiteral("$%AUTOCHARID$")
                       : LocVar_TranslateEGISMacros(var->ObjectTypeVarValue()),
            0);
        if (!formula) continue;
        formula->SetOverwrite(autoCharID ? false : var->OverwriteValue());
        formula->SetObjectChangeOnly(var->ObjectChangeCalculation());
        formula->SetProvideText(var->TranslateMacro());
      }
    }
  }
}
