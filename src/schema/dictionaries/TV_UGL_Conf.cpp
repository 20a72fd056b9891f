#include "schema/dictionaries/TV_UGL_Conf.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixTranslationTypes.h"
#include "core/VorlixValidation.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_Mask.h"
#include "schema/TV_TableStructure.h"
#include "schema/TV_TableStructures.h"
#include "util/Ext_Str_Numbers.h"
#include "util/V3_TC.h"

#include <QDateTime>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_Property, TV_Vorlix, {
  // ident  type                              default        JSON key
  {1,       VType<TV_PropertyWord16>,         {},            "PropertyID"},
  {2,       VType<TV_PropertyString>,         {},            ""},
  {3,       VType<TV_PropertyString>,         {},            "Dictionary"},
  {4,       VType<TV_PropertyString>,         ",-()",        "Delimiters"},
  {5,       VType<TVClass_LocalizeStrings>,   {},            "Name_LocalizeStrings"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_Properties, TV_Vorlix, {
  {0,       VType<TVClass_UGL_Conf_Property>, {},            ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_PropertyLink, TV_Vorlix, {
  {1,       VType<TV_PropertyWord16>,         {},            "PropertyID"},
  {2,       VType<TV_PropertyByte>,           false,         "MainRequired"},
  {3,       VType<TV_PropertyByte>,           false,         "SubRequired"},
  {4,       VType<TV_PropertyByte>,           true,          "MainVisible"},
  {5,       VType<TV_PropertyByte>,           true,          "SubVisible"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_PropertyLinks, TV_Vorlix, {
  {0,       VType<TVClass_UGL_Conf_PropertyLink>, {},        ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_MaskHeader, TV_Vorlix, {
  {1,       VType<TV_PropertyWord16>,         {},            "GUID"},
  {2,       VType<TVClass_MaskItem_Label>,    {},            "MaskItem_Label"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_MaskHeaders, TV_Vorlix, {
  {0,       VType<TVClass_UGL_Conf_MaskHeader>, {},          ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_GroundType, TV_Vorlix, {
  {1,       VType<TV_PropertyWord16>,         {},            "GroundTypeID"},
  {2,       VType<TV_PropertyString>,         {},            ""},
  {3,       VType<TV_PropertyString>,         {},            "Code"},
  {4,       VType<TVClass_UGL_Conf_PropertyLinks>, {},       "UGL_Conf_PropertyLinks"},
  {5,       VType<TV_PropertyString>,         {},            ""},
  {6,       VType<TVClass_LocalizeStrings>,   {},            "Name_LocalizeStrings"},
  {7,       VType<TVClass_UGL_Conf_MaskHeaders>, {},         ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_GroundTypes, TV_Vorlix, {
  {0,       VType<TVClass_UGL_Conf_GroundType>, {},          ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_TransStyleSheet, TV_Vorlix, {
  {1,       VType<TV_PropertyMemo>,           {},            "Content"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_TransStyleSheets, TV_Vorlix, {
  {1,       VType<TVClass_UGL_Conf_TransStyleSheet>, {},     "MainLayerXSL"},
  {2,       VType<TVClass_UGL_Conf_TransStyleSheet>, {},     "SubLayerXSL"},
  {3,       VType<TV_PropertyString>,         {},            "Name"},
  {4,       VType<TV_PropertyString>,         {},            "MacroName"},
  {5,       VType<TV_PropertyByte>,           0,             "TranslateTRC"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_ExtendedTransStyleSheets, TV_Vorlix, {
  {0,       VType<TVClass_UGL_Conf_TransStyleSheets>, {},    ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_Samples, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,         {},            "SampleTypes"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_DescriptionType, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,         {},            "DescriptionTypeName"},
  {2,       VType<TV_PropertyString>,         {},            "DescriptionTypeStylesheetRef"},
  {3,       VType<TV_PropertyString>,         {},            "DescriptionTypeDataSourceMacro"},
  {4,       VType<TV_PropertyString>,         {},            "BoreholeFullTextMacro"},
  {5,       VType<TV_PropertyInt16>,          9,             "TranslateTRC"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_DescriptionTypes, TV_Vorlix, {
  {0,       VType<TVClass_UGL_Conf_DescriptionType>, {},     ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_DefaultMacro, TV_Vorlix, {
  {1,       VType<TV_PropertyInt16>,          9,             "TranslateLanguage"},
  {2,       VType<TV_PropertyString>,         {},            "FullTextMacro"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_DefaultMacros, TV_Vorlix, {
  {0,       VType<TVClass_UGL_Conf_DefaultMacro>, {},        ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_Standard, TV_Vorlix, {
  {1,       VType<TV_PropertyWord16>,         {},            "StandardID"},
  {2,       VType<TV_PropertyString>,         {},            "Name"},
  {3,       VType<TVClass_UGL_Conf_Properties>, {},          "UGL_Conf_Properties"},
  {4,       VType<TVClass_UGL_Conf_GroundTypes>, {},         "UGL_Conf_GroundTypes"},
  {5,       VType<TV_PropertyString>,         {},            "InterbeddedDictionary"},
  {6,       VType<TVClass_UGL_Conf_TransStyleSheets>, {},    "UGL_Conf_TransStyleSheets"},
  {7,       VType<TVClass_UGL_Conf_Samples>,  {},            "UGL_Conf_Samples"},
  {8,       VType<TVClass_UGL_Conf_ExtendedTransStyleSheets>, {}, "UGL_Conf_ExtendedTransStyleSheets"},
  {9,       VType<TV_PropertyString>,         {},            "UnitSymbolDictionary"},
  {10,      VType<TVClass_UGL_Conf_DescriptionTypes>, {},    "UGL_Conf_DescriptionTypes"},
  {11,      VType<TV_PropertyInt32>,          9,             "ClassLanguage"},
  {12,      VType<TVClass_UGL_Conf_DefaultMacros>, {},       ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf_Standards, TV_Vorlix, {
  {0,       VType<TVClass_UGL_Conf_Standard>, {},            ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_HistoryItem, TV_Vorlix, {
  {1,       VType<TV_PropertyDateTime>,       {},            "ChangeDateTime"},
  {2,       VType<TV_PropertyString>,         {},            "User"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_HistoryItems, TV_Vorlix, {
  {0,       VType<TVClass_HistoryItem>,       {},            ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_VersionHistory, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,         {},            "StreamGUID"},
  {2,       VType<TVClass_HistoryItems>,      {},            "HistoryItems"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Conf, TV_Vorlix, {
  {1,       VType<TVClass_UGL_Conf_Standards>, {},           "UGL_Conf_Standards"},
  {2,       VType<TVClass_VersionHistory>,    {},            "VersionHistory"},
})
// clang-format on

namespace {
template <class T> T* ItemAs(const TV_Vorlix* AList, qint32 AIndex) {
  if (!AList || AIndex < 0 || AIndex >= AList->Count()) return nullptr;
  TV_Object* item = AList->At(AIndex);
  return item->Is<T>() ? static_cast<T*>(item) : nullptr;
}

template <class T> void ForEachItem(const TV_Vorlix* AList, const std::function<void(T*)>& AProc) {
  if (!AList) return;
  for (qint32 i = 0; i < AList->Count(); ++i)
    if (T* item = ItemAs<T>(AList, i)) AProc(item);
}

template <class TItem>
void SetCollectionBasics(TCollectionOptions& AOptions, quint16 AHint, quint16 AMinimum) {
  AOptions.CollectionClass = &TItem::StaticClass();
  AOptions.HintRes = AHint;
  AOptions.MinItemCount = AMinimum;
}

// "[" number "]" two blanks name: the display form of numbered items.
QString NumberedName(quint16 ANumber, const QString& AName) {
  return u'[' + QString::number(ANumber) + QStringLiteral("]  ") + AName;
}

QString ItemName(const TVClass_LocalizeStrings* ATexts, const QString& ASingleName) {
  if (ATexts && ATexts->Count() > 0) return ATexts->GetUIString(TResourceLanguage::vstr_automatic);
  return ASingleName;
}

void SetItemName(TVClass_LocalizeStrings* ATexts, TV_Vorlix& AItem, const QString& AValue) {
  if (ATexts && ATexts->Count() > 0)
    ATexts->SetUIString(AValue);
  else
    AItem.SetPVString(2, AValue);
}

// An older file names items in one language only; the name moves into the
// multilingual texts so that it is edited and shown like the others.
void AdoptSingleName(TVClass_LocalizeStrings* ATexts, const TV_Vorlix& AItem) {
  const QString single = AItem.GetPVString(2);
  if (ATexts && ATexts->Count() == 0 && !single.isEmpty())
    ATexts->SetString(TResourceLanguage::vstr_automatic, single);
}

const QString LineBreak = QStringLiteral("\r\n");

// The text fields of a layer table: type "C", length 254, counted from 1.
TVClass_FieldDef* AddLayerTextField(TVClass_FieldDefs& AFieldDefs, const QString& AName,
                                    const QString& ALongName) {
  return AFieldDefs.AddField(AName, QStringLiteral("C"), 254, 0,
                             static_cast<quint16>(AFieldDefs.Count() + 1), 0, ALongName);
}
} // namespace

QString UGLLayerFieldName(quint16 AStandardID, quint16 APropertyID) {
  return QStringLiteral("UGL_%1_%2")
      .arg(AStandardID, 4, 10, QLatin1Char('0'))
      .arg(APropertyID, 4, 10, QLatin1Char('0'));
}

// --- Properties ---------------------------------------------------------------------

TVClass_LocalizeStrings* TVClass_UGL_Conf_Property::Name_LocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(5);
}
QString TVClass_UGL_Conf_Property::Name() const {
  return ItemName(Name_LocalizeStrings(), GetPVString(2));
}
void TVClass_UGL_Conf_Property::SetName(const QString& AValue) {
  SetItemName(Name_LocalizeStrings(), *this, AValue);
}
QString TVClass_UGL_Conf_Property::GetUserClassName() const {
  return NumberedName(PropertyID(), Name());
}
void TVClass_UGL_Conf_Property::AfterInitClass() {
  inherited::AfterInitClass();
  AdoptSingleName(Name_LocalizeStrings(), *this);
}

void TVClass_UGL_Conf_Properties::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UGL_Conf_Property>();
}
TVClass_UGL_Conf_Property* TVClass_UGL_Conf_Properties::PropertyAt(qint32 AIndex) const {
  return ItemAs<TVClass_UGL_Conf_Property>(this, AIndex);
}
TVClass_UGL_Conf_Property* TVClass_UGL_Conf_Properties::FindProperty(quint16 APropertyID) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (auto* property = PropertyAt(i); property && property->PropertyID() == APropertyID)
      return property;
  return nullptr;
}
void TVClass_UGL_Conf_Properties::GetGUIDList(QStringList& AList) const {
  ForEachItem<TVClass_UGL_Conf_Property>(
      this, [&](auto* AItem) { AList.append(QString::number(AItem->PropertyID())); });
}
QString TVClass_UGL_Conf_Properties::GetUserClassName() const { return LoadResText(1342); }
void TVClass_UGL_Conf_Properties::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  SetCollectionBasics<TVClass_UGL_Conf_Property>(AOptions, 3256, 0);
}

// --- Property links -----------------------------------------------------------------

TVClass_UGL_Conf_Property* TVClass_UGL_Conf_PropertyLink::UGL_Conf_Property() const {
  // The nearest properties collection among the ancestors' children.
  for (TV_Vorlix* parent = ParentVorlix; parent; parent = parent->ParentVorlix) {
    if (auto* standard = parent->Is<TVClass_UGL_Conf_Standard>()
                             ? static_cast<TVClass_UGL_Conf_Standard*>(parent)
                             : nullptr) {
      TVClass_UGL_Conf_Properties* properties = standard->UGL_Conf_Properties();
      return properties ? properties->FindProperty(PropertyID()) : nullptr;
    }
  }
  return nullptr;
}
QString TVClass_UGL_Conf_PropertyLink::GetUserClassName() const {
  QString name = u'[' + QString::number(PropertyID()) + u']';
  if (const TVClass_UGL_Conf_Property* property = UGL_Conf_Property())
    name += u' ' + property->Name();
  return name;
}

void TVClass_UGL_Conf_PropertyLinks::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UGL_Conf_PropertyLink>();
}
TVClass_UGL_Conf_PropertyLink* TVClass_UGL_Conf_PropertyLinks::LinkAt(qint32 AIndex) const {
  return ItemAs<TVClass_UGL_Conf_PropertyLink>(this, AIndex);
}
TVClass_UGL_Conf_PropertyLink* TVClass_UGL_Conf_PropertyLinks::FindLink(quint16 APropertyID) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (auto* link = LinkAt(i); link && link->PropertyID() == APropertyID) return link;
  return nullptr;
}
void TVClass_UGL_Conf_PropertyLinks::GetPropertyIDList(QStringList& AList) const {
  ForEachItem<TVClass_UGL_Conf_PropertyLink>(
      this, [&](auto* AItem) { AList.append(QString::number(AItem->PropertyID())); });
}
QString TVClass_UGL_Conf_PropertyLinks::GetUserClassName() const { return LoadResText(1342); }
void TVClass_UGL_Conf_PropertyLinks::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  SetCollectionBasics<TVClass_UGL_Conf_PropertyLink>(AOptions, 3256, 0);
}

// --- Mask headers -------------------------------------------------------------------

TVClass_MaskItem_Label* TVClass_UGL_Conf_MaskHeader::MaskItem_Label() const {
  return GetChild<TVClass_MaskItem_Label>(2);
}
QString TVClass_UGL_Conf_MaskHeader::GetUserClassName() const {
  const TVClass_MaskItem_Label* label = MaskItem_Label();
  const TVClass_LocalizeStrings* texts = label ? label->LabelLocalizeStrings() : nullptr;
  return NumberedName(GUID(), texts ? texts->GetUIString(TResourceLanguage::vstr_automatic)
                                    : QString());
}
void TVClass_UGL_Conf_MaskHeaders::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UGL_Conf_MaskHeader>();
}
QString TVClass_UGL_Conf_MaskHeaders::GetUserClassName() const { return LoadResText(2574); }
void TVClass_UGL_Conf_MaskHeaders::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  SetCollectionBasics<TVClass_UGL_Conf_MaskHeader>(AOptions, 3256, 0);
}

// --- Ground types -------------------------------------------------------------------

void TVClass_UGL_Conf_GroundType::InitClassProperties() {
  inherited::InitClassProperties();
  if (TV_Vorlix* links = GetChild<TV_Vorlix>(4)) links->SortID = 1;
  if (TV_Vorlix* headers = GetChild<TV_Vorlix>(7)) headers->SortID = 2;
}
TVClass_LocalizeStrings* TVClass_UGL_Conf_GroundType::Name_LocalizeStrings() const {
  return GetChild<TVClass_LocalizeStrings>(6);
}
QString TVClass_UGL_Conf_GroundType::Name() const {
  return ItemName(Name_LocalizeStrings(), GetPVString(2));
}
void TVClass_UGL_Conf_GroundType::SetName(const QString& AValue) {
  SetItemName(Name_LocalizeStrings(), *this, AValue);
}
QString TVClass_UGL_Conf_GroundType::GetUserClassName() const {
  return NumberedName(GroundTypeID(), Name());
}
void TVClass_UGL_Conf_GroundType::AfterInitClass() {
  inherited::AfterInitClass();
  AdoptSingleName(Name_LocalizeStrings(), *this);
}

void TVClass_UGL_Conf_GroundTypes::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UGL_Conf_GroundType>();
}
TVClass_UGL_Conf_GroundType* TVClass_UGL_Conf_GroundTypes::GroundTypeAt(qint32 AIndex) const {
  return ItemAs<TVClass_UGL_Conf_GroundType>(this, AIndex);
}
TVClass_UGL_Conf_GroundType*
TVClass_UGL_Conf_GroundTypes::FindGroundType(quint16 AGroundTypeID) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (auto* type = GroundTypeAt(i); type && type->GroundTypeID() == AGroundTypeID) return type;
  return nullptr;
}
void TVClass_UGL_Conf_GroundTypes::AddIPItemNames(TVorlixStringObjects& AList) const {
  AList.clear();
  ForEachItem<TVClass_UGL_Conf_GroundType>(this, [&](TVClass_UGL_Conf_GroundType* AItem) {
    TVClass_LocalizeStrings* texts = AItem->Name_LocalizeStrings();
    if (!texts) return;
    texts->SetString(TResourceLanguage::vstr_english, AItem->Name());
    AList.append({texts->BuildIPString(TResourceLanguage::vstr_automatic, AItem->Name()), AItem});
  });
}
QString TVClass_UGL_Conf_GroundTypes::GetUserClassName() const { return LoadResText(3950); }
void TVClass_UGL_Conf_GroundTypes::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  SetCollectionBasics<TVClass_UGL_Conf_GroundType>(AOptions, 3256, 0);
}

// --- Style sheets -------------------------------------------------------------------

QString TVClass_UGL_Conf_TransStyleSheet::GetUserClassName() const {
  return LoadResText(IsMainLayerSheet() ? 2659 : 2660);
}

void TVClass_UGL_Conf_TransStyleSheets::InitClassProperties() {
  inherited::InitClassProperties();
  if (TV_Vorlix* main = GetChild<TV_Vorlix>(1)) main->SortID = 1;
  if (TV_Vorlix* sub = GetChild<TV_Vorlix>(2)) sub->SortID = 2;
}
QString TVClass_UGL_Conf_TransStyleSheets::GetUserClassName() const {
  if (HasAsParent(&TVClass_UGL_Conf_ExtendedTransStyleSheets::StaticClass()))
    return TextOrResText(Name(), 1042);
  return LoadResText(5850);
}

void TVClass_UGL_Conf_ExtendedTransStyleSheets::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UGL_Conf_TransStyleSheets>();
}
TVClass_UGL_Conf_TransStyleSheets*
TVClass_UGL_Conf_ExtendedTransStyleSheets::PairAt(qint32 AIndex) const {
  return ItemAs<TVClass_UGL_Conf_TransStyleSheets>(this, AIndex);
}
QString TVClass_UGL_Conf_ExtendedTransStyleSheets::GetUserClassName() const {
  return LoadResText(4077);
}
void TVClass_UGL_Conf_ExtendedTransStyleSheets::GetCollectionClassInfo(
    TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  SetCollectionBasics<TVClass_UGL_Conf_TransStyleSheets>(AOptions, 3256, 0);
}

QString TVClass_UGL_Conf_Samples::GetUserClassName() const { return LoadResText(1069); }

// --- Description types --------------------------------------------------------------

TVClass_UGL_Conf_Standard* TVClass_UGL_Conf_DescriptionType::Standard() const {
  return GetParentClass<TVClass_UGL_Conf_Standard>();
}
QString TVClass_UGL_Conf_DescriptionType::DescriptionTypeFullName() const {
  const TVClass_UGL_Conf_Standard* standard = Standard();
  return standard ? standard->Name() + u' ' + DescriptionTypeName() : QString();
}
QString TVClass_UGL_Conf_DescriptionType::GetUserClassName() const {
  return TextOrResText(DescriptionTypeName(), 5684);
}
bool TVClass_UGL_Conf_DescriptionType::ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) {
  quint16 failure = 0;
  if (DescriptionTypeName().isEmpty())
    failure = 5604;
  else if (DescriptionTypeStylesheetRef().isEmpty())
    failure = 5605;
  else if (DescriptionTypeDataSourceMacro().isEmpty())
    failure = 5606;
  if (failure != 0) {
    ValidInfo.IsValid = false;
    ValidInfo.ErrorMessage = LoadResText(failure);
    return false;
  }
  if (auto* conf = GetParentClass<TVClass_UGL_Conf>()) return conf->ClassIsValid(AClass, ValidInfo);
  return true;
}

void TVClass_UGL_Conf_DescriptionTypes::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UGL_Conf_DescriptionType>();
}
TVClass_UGL_Conf_DescriptionType* TVClass_UGL_Conf_DescriptionTypes::TypeAt(qint32 AIndex) const {
  return ItemAs<TVClass_UGL_Conf_DescriptionType>(this, AIndex);
}
QString TVClass_UGL_Conf_DescriptionTypes::GetUserClassName() const { return LoadResText(5688); }
void TVClass_UGL_Conf_DescriptionTypes::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  SetCollectionBasics<TVClass_UGL_Conf_DescriptionType>(AOptions, 5688, 0);
}

// --- Default macros -----------------------------------------------------------------

QString TVClass_UGL_Conf_DefaultMacro::GetUserClassName() const {
  if (const TVClass_TranslationTypes* types = GlobalTranslationTypes())
    return types->GetTypeName(static_cast<quint16>(TranslateLanguage()));
  return QString::number(TranslateLanguage());
}

void TVClass_UGL_Conf_DefaultMacros::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UGL_Conf_DefaultMacro>();
}
QString TVClass_UGL_Conf_DefaultMacros::FindMacro(qint32 ATranslateLanguage) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (auto* macro = ItemAs<TVClass_UGL_Conf_DefaultMacro>(this, i);
        macro && macro->TranslateLanguage() == ATranslateLanguage)
      return macro->FullTextMacro();
  return QString();
}
QString TVClass_UGL_Conf_DefaultMacros::GetUserClassName() const { return LoadResText(3301); }
void TVClass_UGL_Conf_DefaultMacros::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  SetCollectionBasics<TVClass_UGL_Conf_DefaultMacro>(AOptions, 3256, 0);
  AOptions.OrderImportant = false;
}

// --- Standard -----------------------------------------------------------------------

void TVClass_UGL_Conf_Standard::InitClassProperties() {
  inherited::InitClassProperties();
  // Tree order of the children.
  const std::pair<quint8, qint32> sortIDs[] = {{3, 1}, {4, 2}, {6, 3}, {8, 4},
                                               {7, 5}, {10, 6}, {12, 7}};
  for (const auto& [ident, sortID] : sortIDs)
    if (TV_Vorlix* child = GetChild<TV_Vorlix>(ident)) child->SortID = sortID;
}

QString TVClass_UGL_Conf_Standard::GetUserClassName() const {
  return NumberedName(StandardID(), Name());
}

void TVClass_UGL_Conf_Standard::GetJSONExportPropertyNames(QStringList& AList) const {
  AList = {QStringLiteral("StandardID"),
           QStringLiteral("Name"),
           QStringLiteral("UGL_Conf_Properties"),
           QStringLiteral("UGL_Conf_GroundTypes"),
           QStringLiteral("UGL_Conf_TransStyleSheets"),
           QStringLiteral("UGL_Conf_Samples"),
           QStringLiteral("UGL_Conf_ExtendedTransStyleSheets"),
           QStringLiteral("InterbeddedDictionary"),
           QStringLiteral("UnitSymbolDictionary"),
           QStringLiteral("UGL_Conf_DescriptionTypes"),
           QStringLiteral("ClassLanguage")};
}

void TVClass_UGL_Conf_Standard::AddPropertiesToFieldDefs(TVClass_FieldDefs& AFieldDefs) const {
  ForEachItem<TVClass_UGL_Conf_Property>(
      UGL_Conf_Properties(), [&](TVClass_UGL_Conf_Property* AProperty) {
        TVClass_FieldDef* field =
            AddLayerTextField(AFieldDefs, UGLLayerFieldName(StandardID(), AProperty->PropertyID()),
                              Name() + QStringLiteral(" - ") + AProperty->Name());
        if (AProperty->Dictionary().isEmpty()) {
          field->SetField_Opt(0);
        } else {
          field->SetField_Dic(AProperty->Dictionary());
          field->SetField_Opt(4);
        }
      });
}

void TVClass_UGL_Conf_Standard::AddSpecialTranslationStyleFields(
    TVClass_FieldDefs& AFieldDefs) const {
  ForEachItem<TVClass_UGL_Conf_TransStyleSheets>(
      UGL_Conf_ExtendedTransStyleSheets(), [&](TVClass_UGL_Conf_TransStyleSheets* APair) {
        if (AFieldDefs.HasField(APair->MacroName())) return;
        TVClass_FieldDef* field = AddLayerTextField(AFieldDefs, APair->MacroName(), APair->Name());
        field->SetField_Grp(QStringLiteral("%UGLStyleSheet"));
      });
}

void TVClass_UGL_Conf_Standard::AddSpecialTranslationStyleFieldNames(QStringList& AList) const {
  ForEachItem<TVClass_UGL_Conf_TransStyleSheets>(
      UGL_Conf_ExtendedTransStyleSheets(), [&](TVClass_UGL_Conf_TransStyleSheets* APair) {
        AList.append(QStringLiteral("-}   ") + APair->Name() + QStringLiteral(" [") +
                     APair->MacroName() + u']');
      });
}

void TVClass_UGL_Conf_Standard::GetTranslationStyleNames(QStringList& AList) const {
  AList.append(LoadResText(7766) + QStringLiteral(" [$GEOLDESC$]"));
  ForEachItem<TVClass_UGL_Conf_TransStyleSheets>(
      UGL_Conf_ExtendedTransStyleSheets(), [&](TVClass_UGL_Conf_TransStyleSheets* APair) {
        AList.append(APair->Name() + QStringLiteral(" [") + APair->MacroName() + u']');
      });
}

QString TVClass_UGL_Conf_Standard::GetStyleSheetErrorDescription(
    const TVClass_UGL_Conf_TransStyleSheet* ATransStyleSheet) const {
  QString text = LineBreak + LineBreak + LoadResText(3946) + QStringLiteral(": ") + Name() +
                 LineBreak;
  const auto* pair = ATransStyleSheet && ATransStyleSheet->ParentVorlix &&
                             ATransStyleSheet->ParentVorlix->Is<TVClass_UGL_Conf_TransStyleSheets>()
                         ? static_cast<const TVClass_UGL_Conf_TransStyleSheets*>(
                               ATransStyleSheet->ParentVorlix)
                         : nullptr;
  if (pair)
    text += QStringLiteral("Stylesheet: ") + pair->Name() + QStringLiteral(" (") +
            pair->MacroName() + u')' + LineBreak;
  return text;
}

void TVClass_UGL_Conf_Standards::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UGL_Conf_Standard>();
}
TVClass_UGL_Conf_Standard* TVClass_UGL_Conf_Standards::StandardAt(qint32 AIndex) const {
  return ItemAs<TVClass_UGL_Conf_Standard>(this, AIndex);
}
TVClass_UGL_Conf_Standard* TVClass_UGL_Conf_Standards::FindStandard(quint16 AStandardID) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (auto* standard = StandardAt(i); standard && standard->StandardID() == AStandardID)
      return standard;
  return nullptr;
}
void TVClass_UGL_Conf_Standards::AddItemNames(TVorlixStringObjects& AList) const {
  AList.clear();
  ForEachItem<TVClass_UGL_Conf_Standard>(
      this, [&](TVClass_UGL_Conf_Standard* AItem) { AList.append({AItem->Name(), AItem}); });
}
QString TVClass_UGL_Conf_Standards::GetUserClassName() const { return LoadResText(3953); }
void TVClass_UGL_Conf_Standards::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  SetCollectionBasics<TVClass_UGL_Conf_Standard>(AOptions, 3256, 0);
}

// --- Version history ----------------------------------------------------------------

void TVClass_HistoryItem::InitClassProperties() {
  inherited::InitClassProperties();
  // A new item records when and by whom; a loaded one keeps its stored values.
  if (!LoaderHasClass(1)) {
    const QDateTime now = QDateTime::currentDateTime();
    double date = 0, time = 0;
    TryEncodeDate(now.date().year(), now.date().month(), now.date().day(), date);
    TryEncodeTime(now.time().hour(), now.time().minute(), now.time().second(), 0, time);
    SetChangeDateTime(ComposeDateTime(date, time));
  }
  if (!LoaderHasClass(2)) SetUser(GetWindowsUserName());
}
QString TVClass_HistoryItem::GetUserClassName() const {
  return FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn:ss"), ChangeDateTime()) +
         QStringLiteral(" (") + User() + u')';
}
void TVClass_HistoryItems::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_HistoryItem>();
}
void TVClass_HistoryItems::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  SetCollectionBasics<TVClass_HistoryItem>(AOptions, 0, 0);
}
QString TVClass_VersionHistory::GetUserClassName() const { return LoadResText(11027); }
void TVClass_VersionHistory::TreeViewUI_CreateChildNodes() {
  ForEachItem<TVClass_HistoryItem>(HistoryItems(),
                                   [&](TVClass_HistoryItem* AItem) { TreeViewUI_AddChildClass(AItem); });
}

// --- Configuration ------------------------------------------------------------------

qint32 TVClass_UGL_Conf::StandardCount() const {
  const TVClass_UGL_Conf_Standards* standards = UGL_Conf_Standards();
  return standards ? standards->Count() : 0;
}
TVClass_UGL_Conf_Standard* TVClass_UGL_Conf::StandardAt(qint32 AIndex) const {
  const TVClass_UGL_Conf_Standards* standards = UGL_Conf_Standards();
  return standards ? standards->StandardAt(AIndex) : nullptr;
}
TVClass_UGL_Conf_Standard* TVClass_UGL_Conf::FindStandard(quint16 AStandardID) const {
  const TVClass_UGL_Conf_Standards* standards = UGL_Conf_Standards();
  return standards ? standards->FindStandard(AStandardID) : nullptr;
}

QString TVClass_UGL_Conf::GetUserClassName() const { return LoadResText(3954); }

void TVClass_UGL_Conf::TreeViewUI_CreateChildNodes() {
  if (TVClass_UGL_Conf_Standards* standards = UGL_Conf_Standards())
    TreeViewUI_AddChildClass(standards);
}

void TVClass_UGL_Conf::GetDictionaryList(QStringList& AList, TIntegerList* AUGLLanguages) const {
  for (qint32 i = 0; i < StandardCount(); ++i) {
    const TVClass_UGL_Conf_Standard* standard = StandardAt(i);
    if (!standard) continue;
    if (AUGLLanguages && !AUGLLanguages->contains(standard->ClassLanguage()))
      AUGLLanguages->append(standard->ClassLanguage());
    if (!standard->InterbeddedDictionary().isEmpty())
      AList.append(standard->InterbeddedDictionary());
    if (!standard->UnitSymbolDictionary().isEmpty())
      AList.append(standard->UnitSymbolDictionary());
    ForEachItem<TVClass_UGL_Conf_Property>(standard->UGL_Conf_Properties(),
                                           [&](TVClass_UGL_Conf_Property* AProperty) {
                                             if (!AProperty->Dictionary().isEmpty())
                                               AList.append(AProperty->Dictionary());
                                           });
  }
}

std::unique_ptr<TVClass_TableStructure>
TVClass_UGL_Conf::CreateLayerTableStructure(bool AddStandardProperties,
                                            const TVClass_FieldDef* DepthUnitFieldDef) const {
  return CreateLayerTableStructureFrom(SystemTableStructure(QStringLiteral("LOCDEPTN")),
                                       AddStandardProperties, DepthUnitFieldDef);
}

std::unique_ptr<TVClass_TableStructure> TVClass_UGL_Conf::CreateLayerTableStructureFrom(
    const TVClass_TableStructure* ASystemStructure, bool AddStandardProperties,
    const TVClass_FieldDef* DepthUnitFieldDef) const {
  if (!ASystemStructure) return nullptr;
  std::unique_ptr<TVClass_TableStructure> structure(
      static_cast<TVClass_TableStructure*>(ASystemStructure->CreateRootClassCopy().release()));
  TVClass_TableDescription* description = structure->GetDescription();
  description->SetTab_Desc(ConfDescriptor);
  description->GetDisplayName_LocalizeStrings()->SetupNew(ConfDescriptor);
  description->SetTab_Opt(1280);
  description->SetTab_Type(2);
  TVClass_FieldDefs* fields = structure->GetFieldDefs();
  if (DepthUnitFieldDef) {
    for (const char* name : {"DEPTHFROM", "DEPTHTO"})
      if (TVClass_FieldDef* field = fields->FindFieldDef(QLatin1String(name)))
        field->AssignSystemUnitDefs(DepthUnitFieldDef);
  }
  for (const char* name : {"GEOLDESC", "GROUNDUNIT", "UNITSYMBOL"})
    AddLayerTextField(*fields, QLatin1String(name), QString());
  const TVClass_UGL_Conf_Standard* first = StandardAt(0);
  description->SetTab_Language(static_cast<quint16>(first ? first->ClassLanguage() : 9));
  if (AddStandardProperties)
    for (qint32 i = 0; i < StandardCount(); ++i)
      if (const TVClass_UGL_Conf_Standard* standard = StandardAt(i))
        standard->AddPropertiesToFieldDefs(*fields);
  return structure;
}

QString TVClass_UGL_Conf::GetDictionaryDescriptor(const QString& AFieldName) const {
  const auto structure = CreateLayerTableStructure(true, nullptr);
  if (!structure) return QString();
  const TVClass_FieldDef* field = structure->GetFieldDefs()->FindFieldDef(AFieldName);
  return field ? field->Field_Dic() : QString();
}

void TVClass_UGL_Conf::GetVLQVarNames(QStringList& AList) const {
  const auto structure = CreateLayerTableStructure(true, nullptr);
  if (!structure) return;
  TVorlixStringObjects names;
  structure->GetFieldDefs()->GetFieldNamesExt(
      names, TLTO_BuildFieldListOptions{lbtvo_DictionaryFieldsOnly, lbtvo_FieldNames}, 2);
  for (const auto& line : names) AList.append(line.Text);
}

void TVClass_UGL_Conf::AddSpecialTranslationStyleFields(TVClass_FieldDefs& AFieldDefs) const {
  for (qint32 i = 0; i < StandardCount(); ++i)
    if (const TVClass_UGL_Conf_Standard* standard = StandardAt(i))
      standard->AddSpecialTranslationStyleFields(AFieldDefs);
}

void TVClass_UGL_Conf::AddSpecialTranslationStyleFieldNames(QStringList& AList) const {
  for (qint32 i = 0; i < StandardCount(); ++i)
    if (const TVClass_UGL_Conf_Standard* standard = StandardAt(i))
      standard->AddSpecialTranslationStyleFieldNames(AList);
}

void TVClass_UGL_Conf::ForEachDescriptionType(
    const std::function<bool(TVClass_UGL_Conf_DescriptionType*)>& AProc) const {
  for (qint32 i = 0; i < StandardCount(); ++i) {
    const TVClass_UGL_Conf_Standard* standard = StandardAt(i);
    const TVClass_UGL_Conf_DescriptionTypes* types =
        standard ? standard->UGL_Conf_DescriptionTypes() : nullptr;
    if (!types) continue;
    for (qint32 k = 0; k < types->Count(); ++k)
      if (TVClass_UGL_Conf_DescriptionType* type = types->TypeAt(k); type && !AProc(type)) return;
  }
}

qint32 TVClass_UGL_Conf::CountDescriptionTypes() const {
  qint32 count = 0;
  ForEachDescriptionType([&](TVClass_UGL_Conf_DescriptionType*) { return ++count, true; });
  return count;
}

void TVClass_UGL_Conf::GetDescriptionTypeList(QStringList& AList) const {
  AList.clear();
  ForEachDescriptionType([&](TVClass_UGL_Conf_DescriptionType* AType) {
    AList.append(AType->DescriptionTypeDataSourceMacro());
    return true;
  });
}

TVClass_UGL_Conf_DescriptionType* TVClass_UGL_Conf::FindDescriptionType(const QString& AMacro) const {
  TVClass_UGL_Conf_DescriptionType* found = nullptr;
  ForEachDescriptionType([&](TVClass_UGL_Conf_DescriptionType* AType) {
    if (AType->DescriptionTypeDataSourceMacro() == AMacro) found = AType;
    return found == nullptr;
  });
  return found;
}

void TVClass_UGL_Conf::AddDescriptionTypesNames(TVorlixStringObjects& AList,
                                                bool AWithDescriptor) const {
  ForEachDescriptionType([&](TVClass_UGL_Conf_DescriptionType* AType) {
    QString text = AType->DescriptionTypeFullName();
    if (AWithDescriptor)
      text += QStringLiteral(" [") + ConfDescriptor + u':' + AType->DescriptionTypeDataSourceMacro() +
              u']';
    AList.append({text, AType});
    return true;
  });
}

TSTMIdf& TVClass_UGL_Conf::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  if (FReadingWithoutHeader) return EmptyStmIdf();
  TSTMIdf& idf = WithOutStreamVersion ? EmptyStmIdf() : StmIdf(QStringLiteral("VORLIX-UGLCONFIG"));
  // A headerless file is written back once in its own form, then gains the header.
  WithOutStreamVersion = false;
  return idf;
}

void TVClass_UGL_Conf::DoCommit() {
  if (TVClass_VersionHistory* history = VersionHistory())
    if (TVClass_HistoryItems* items = history->HistoryItems())
      items->AddClassToCollection<TVClass_HistoryItem>();
}

void TVClass_UGL_Conf::LoadVorlixClassFromStream(TVorlixStream& S) {
  if (S.HasCorrectHeader(StmIdf(QStringLiteral("VORLIX-UGLCONFIG")))) {
    WithOutStreamVersion = false;
    S.CheckStream(StmIdf(QStringLiteral("VORLIX-UGLCONFIG")));
    inherited::LoadVorlixClassFromStream(S);
    return;
  }
  WithOutStreamVersion = true;
  struct TReset {
    bool& Flag;
    ~TReset() { Flag = false; }
  } reset{FReadingWithoutHeader};
  FReadingWithoutHeader = true;
  inherited::LoadVorlixClassFromStream(S);
}

bool TVClass_UGL_Conf::ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) {
  if (!AClass || !AClass->Is<TVClass_UGL_Conf_DescriptionType>()) return true;
  const auto* type = static_cast<const TVClass_UGL_Conf_DescriptionType*>(AClass);
  quint16 failure = 0;
  if (const TV_Vorlix* types = type->ParentVorlix) {
    for (qint32 i = 0; i < types->Count() && failure == 0; ++i) {
      const auto* other = ItemAs<TVClass_UGL_Conf_DescriptionType>(types, i);
      if (other && other != type &&
          other->DescriptionTypeName().compare(type->DescriptionTypeName(), Qt::CaseInsensitive) ==
              0)
        failure = 5619;
    }
  }
  if (failure == 0 && type->HasAsParent(&TVClass_UGL_Conf_Standards::StaticClass())) {
    ForEachDescriptionType([&](TVClass_UGL_Conf_DescriptionType* AOther) {
      if (AOther != type && AOther->DescriptionTypeDataSourceMacro().compare(
                                type->DescriptionTypeDataSourceMacro(), Qt::CaseInsensitive) == 0)
        failure = 5628;
      return failure == 0;
    });
  }
  if (failure == 0) return true;
  ValidInfo.IsValid = false;
  ValidInfo.ErrorMessage = LoadResText(failure);
  return false;
}
