#include "query/TV_SVQ_Execute.h"

#include "core/VorlixIDList.h"
#include "core/VorlixResText.h"
#include "graphics/logconfig/TV_SVQ_Geothermic.h"
#include "query/TV_SVQ_Clausel.h"

#include <functional>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Operation, TV_Vorlix, {
  // ident  type                         default    JSON key
  {1,       VType<TV_PropertyWord16>,    0,         "OperationID"},
  {2,       VType<TV_PropertyString>,    {},        "OperationName"},
  {3,       VType<TVClass_IDList>,       {},        "IDs"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Calculation, TV_Vorlix, {
  {1,       VType<TV_PropertyWord16>,    0,         "CalculationID"},
  {2,       VType<TV_PropertyString>,    {},        "CalculationName"},
  {3,       VType<TV_PropertyByte>,      qlc_layer, "CalculationBasis"},
  {4,       VType<TV_PropertyWord16>,    0,         "BasisID"},
  {5,       VType<TV_PropertyWord16>,    0,         "GeneralID"},
  {6,       VType<TV_PropertyString>,    {},        "Expression"},
  {7,       VType<TVClass_IDList>,       {},        "MultiClassification"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Classifications, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Generalisations, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_ProfileTypes, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Calculations, TV_Vorlix, {})
VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Geothermics, TV_Vorlix, {})

VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_Execute, TV_Vorlix, {
  {1,       VType<TVClass_SVQ_Classifications>,  {},  "Classifications"},
  {2,       VType<TVClass_SVQ_Generalisations>,  {},  "Generalisations"},
  {3,       VType<TVClass_SVQ_ProfileTypes>,     {},  "ProfileTypes"},
  {4,       VType<TVClass_SVQ_Calculations>,     {},  "Calculations"},
  {5,       VType<TVClass_SVQ_Geothermics>,      {},  "Geothermics"},
})
// clang-format on

namespace {

// One line "name [id]" per item that passes AFilter, in collection order.
void AddOperationLines(const TV_Vorlix& ACollection, QStringList& AList,
                       const std::function<bool(const TV_Vorlix&)>& AFilter = {}) {
  for (qint32 i = 0; i < ACollection.Count(); ++i) {
    const TV_Vorlix* item = ACollection.CollectionItemClass(i);
    if (!item || (AFilter && !AFilter(*item))) continue;
    AList.append(item->GetPVString(2) + QStringLiteral(" [") +
                 QString::number(item->GetPVWord16(1)) + u']');
  }
}

} // namespace

// --- Operation ---------------------------------------------------------------------

TVClass_IDList* TVClass_SVQ_Operation::GetIDs() const {
  return GetChild<TVClass_IDList>(3);
}

bool TVClass_SVQ_Operation::OperationID0() const {
  return GetIDs()->Count() == 1 && GetIDs()->GetID(0) == 0;
}

TSVQ_Operation TVClass_SVQ_Operation::GetOperationType() const {
  if (ParentVorlix && ParentVorlix->Is<TVClass_SVQ_Generalisations>()) return vlqo_general;
  if (ParentVorlix && ParentVorlix->Is<TVClass_SVQ_ProfileTypes>()) return vlqo_abfolge;
  return vlqo_class;
}

QString TVClass_SVQ_Operation::GetUserClassName() const {
  return TextOrResText(OperationName(), 3321);
}

qint32 TVClass_SVQ_Operation::GetImageIndex() const {
  switch (GetOperationType()) {
  case vlqo_general:
    return 327;
  case vlqo_abfolge:
    return 252;
  default:
    return 329;
  }
}

qint32 TVClass_SVQ_Operation::GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const {
  switch (GetOperationType()) {
  case vlqo_general:
    return 6665;
  case vlqo_abfolge:
    return 6673;
  default:
    return 6573;
  }
}

void TVClass_SVQ_Operation::AfterAddCollectionItem(qint32 AIndex) {
  inherited::AfterAddCollectionItem(AIndex);
  SVQ_GiveFreeID(this, false);
}

bool TVClass_SVQ_Operation::ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) {
  if (OperationName().isEmpty()) return SVQ_Invalid(ValidInfo, 1643);
  if (GetIDs()->Count() == 0) {
    switch (GetOperationType()) {
    case vlqo_general:
      return SVQ_Invalid(ValidInfo, 4474);
    case vlqo_abfolge:
      return SVQ_Invalid(ValidInfo, 4510);
    default:
      return SVQ_Invalid(ValidInfo, 4397);
    }
  }
  return SVQ_LayerQueryValid(this, AClass, ValidInfo);
}

// --- Calculation -------------------------------------------------------------------

TVClass_IDList* TVClass_SVQ_Calculation::MultiClassification() const {
  return GetChild<TVClass_IDList>(7);
}

QString TVClass_SVQ_Calculation::GetUserClassName() const {
  return TextOrResText(CalculationName(), 3469);
}

void TVClass_SVQ_Calculation::AfterAddCollectionItem(qint32 AIndex) {
  inherited::AfterAddCollectionItem(AIndex);
  SVQ_GiveFreeID(this, false);
}

bool TVClass_SVQ_Calculation::ClassIsValid(TV_Vorlix* /*AClass*/, TTV_ValidInfo& ValidInfo) {
  const TSVQ_CalcBasis basis = CalculationBasis();
  if (CalculationName().isEmpty()) return SVQ_Invalid(ValidInfo, 1643);
  if (basis == qlc_paket && GeneralID() == 0) return SVQ_Invalid(ValidInfo, 4565);
  if (basis == qlc_MultiClassification && MultiClassification()->Count() == 0)
    return SVQ_Invalid(ValidInfo, 8383);
  if (basis == qlc_layer && BasisID() == 0) return SVQ_Invalid(ValidInfo, 4564);
  if ((basis == qlc_paket || basis == qlc_geothermic) && BasisID() == 0)
    return SVQ_Invalid(ValidInfo, 4540);
  if (BasisID() != 0 && Expression().isEmpty()) return SVQ_Invalid(ValidInfo, 4541);
  return true;
}

// --- Collections -------------------------------------------------------------------

#define SVQ_IMPLEMENT_OPERATION_COLLECTION(Name, ItemClass, TextID, ImageIndex)                    \
  void Name::InitClassProperties() {                                                               \
    inherited::InitClassProperties();                                                              \
    LoadClassCollection<ItemClass>();                                                              \
  }                                                                                                \
  void Name::GetOperationList(QStringList& List) const {                                           \
    AddOperationLines(*this, List);                                                                \
  }                                                                                                \
  QString Name::GetUserClassName() const {                                                         \
    return LoadResText(TextID);                                                                    \
  }                                                                                                \
  qint32 Name::GetImageIndex() const {                                                             \
    return ImageIndex;                                                                             \
  }                                                                                                \
  void Name::GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const {                \
    inherited::GetCollectionClassInfo(ACollectionOptions);                                         \
    SVQ_CollectionInfo(ACollectionOptions, &ItemClass::StaticClass());                             \
  }

SVQ_IMPLEMENT_OPERATION_COLLECTION(TVClass_SVQ_Classifications, TVClass_SVQ_Operation, 4392, 329)
SVQ_IMPLEMENT_OPERATION_COLLECTION(TVClass_SVQ_Generalisations, TVClass_SVQ_Operation, 4522, 327)
SVQ_IMPLEMENT_OPERATION_COLLECTION(TVClass_SVQ_ProfileTypes, TVClass_SVQ_Operation, 4550, 252)
SVQ_IMPLEMENT_OPERATION_COLLECTION(TVClass_SVQ_Calculations, TVClass_SVQ_Calculation, 4523, 46)
SVQ_IMPLEMENT_OPERATION_COLLECTION(TVClass_SVQ_Geothermics, TVClass_SVQ_Geothermic, 2153, 311)

#undef SVQ_IMPLEMENT_OPERATION_COLLECTION

bool TVClass_SVQ_Generalisations::CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) {
  return SVQ_LayerQueryCanDelete(this, AItem, AMessageText);
}

void TVClass_SVQ_Calculations::GetOperationList(QStringList& List,
                                                TSVQ_CalculationBasis CalculationBasis) const {
  AddOperationLines(*this, List, [&](const TV_Vorlix& AItem) {
    const bool multi = static_cast<const TVClass_SVQ_Calculation&>(AItem).CalculationBasis() ==
                       qlc_MultiClassification;
    return CalculationBasis == qlcb_all ||
           (CalculationBasis == qlcb_MultiClassifications ? multi : !multi);
  });
}

// --- Execution options -------------------------------------------------------------

void TVClass_SVQ_Execute::InitClassProperties() {
  inherited::InitClassProperties();
  SVQ_SetSortIDs(this, {1, 2, 3, 4, 5});
}

QString TVClass_SVQ_Execute::GetUserClassName() const {
  return LoadResText(4468);
}

void GetClassErrorTextIDs(TSVQ_ClassError Error, bool SingleCondition, qint16& Message,
                          qint16& Hint) {
  switch (Error) {
  case vlqce_OK:
    break;
  case vlqce_classfile:
    Message = 4402;
    Hint = 4403;
    break;
  case vlqce_opid:
    Message = 4404;
    Hint = 4405;
    break;
  case vlqce_loctype:
    Message = 4450;
    Hint = 0;
    break;
  case vlqce_tabs:
    Message = 1186;
    break;
  case vlqce_calc:
    Message = 4406;
    Hint = SingleCondition ? 4451 : 4407;
    break;
  case vlqce_params:
    Message = 2282;
    Hint = 0;
    break;
  }
}
