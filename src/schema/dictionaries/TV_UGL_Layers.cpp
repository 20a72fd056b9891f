#include "schema/dictionaries/TV_UGL_Layers.h"

#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "schema/TV_SchemaServices.h"
#include "schema/dictionaries/TV_DictionaryFinder.h"
#include "schema/dictionaries/TV_DictionaryValidation.h"
#include "schema/dictionaries/TV_UGL_Conf.h"
#include "schema/dictionaries/TV_UGL_LayerXML.h"
#include "util/Ext_Str_Codes.h"
#include "util/Ext_math.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Property, TV_Vorlix, {
  {1,       VType<TV_PropertyWord16>,         {},            "PropertyGUID"},
  {2,       VType<TV_PropertyString>,         {},            "PropValue"},
  {3,       VType<TV_PropertyString>,         {},            "UGL_PropertyGUID"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Properties, TV_Vorlix, {
  {0,       VType<TVClass_UGL_Property>,      {},            ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_GroundType, TV_Vorlix, {
  {1,       VType<TV_PropertyWord16>,         {},            "GroundTypeID"},
  {2,       VType<TVClass_UGL_Properties>,    {},            "UGL_Properties"},
  {3,       VType<TV_PropertyString>,         {},            "UGL_GroundTypeID"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_GroundTypes, TV_Vorlix, {
  {0,       VType<TVClass_UGL_GroundType>,    {},            ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Description, TV_Vorlix, {
  {1,       VType<TV_PropertyString>,         "no",          "InterbeddedCode"},
  {2,       VType<TVClass_UGL_GroundTypes>,   {},            "UGL_GroundTypes"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_SubLayer, TV_Vorlix, {
  {1,       VType<TV_PropertyReal>,           {},            "Top"},
  {2,       VType<TV_PropertyByte>,           false,         "TopDefined"},
  {3,       VType<TV_PropertyReal>,           {},            "Bottom"},
  {4,       VType<TV_PropertyByte>,           false,         "BottomDefined"},
  {5,       VType<TVClass_UGL_Description>,   {},            "UGL_Description"},
  {6,       VType<TV_PropertyString>,         {},            "Description"},
  {7,       VType<TV_PropertyByte>,           false,         "PlotToGraphic"},
  {8,       VType<TV_PropertyByte>,           false,         "TransparentGraphic"},
  {9,       VType<TV_PropertyByte>,           false,         "UserDefinedDescription"},
  {10,      VType<TV_PropertyByte>,           true,          "AtDefined"},
  {11,      VType<TV_PropertyString>,         {},            "UGL_SubLayerGUID"},
  {12,      VType<TV_PropertyString>,         {},            "UGL_SubLayerStreamGUID"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_SubLayers, TV_Vorlix, {
  {0,       VType<TVClass_UGL_SubLayer>,      {},            ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Layer, TV_Vorlix, {
  {1,       VType<TV_PropertyReal>,           {},            "Bottom"},
  {2,       VType<TVClass_UGL_Description>,   {},            "UGL_Description"},
  {3,       VType<TVClass_UGL_SubLayers>,     {},            "UGL_SubLayers"},
  {4,       VType<TV_PropertyString>,         {},            "Description"},
  {5,       VType<TV_PropertyByte>,           false,         "UserDefinedDescription"},
  {6,       VType<TV_PropertyString>,         {},            "GroundUnit"},
  {7,       VType<TV_PropertyString>,         {},            "UnitSymbol"},
  {8,       VType<TV_PropertyString>,         {},            "UGL_LayerGUID"},
  {9,       VType<TV_PropertyString>,         {},            "UGL_LayerStreamGUID"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_Layers, TV_Vorlix, {
  {0,       VType<TVClass_UGL_Layer>,         {},            ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_UGL_LayerData, TV_Vorlix, {
  {1,       VType<TVClass_UGL_Layers>,        {},            "UGL_Layers"},
})
// clang-format on

namespace {
template <class T> T* ItemAs(const TV_Vorlix* AList, qint32 AIndex) {
  if (!AList || AIndex < 0 || AIndex >= AList->Count()) return nullptr;
  TV_Object* item = AList->At(AIndex);
  return item->Is<T>() ? static_cast<T*>(item) : nullptr;
}

template <class TItem> void SetCollectionBasics(TCollectionOptions& AOptions, quint16 AMinimum) {
  AOptions.CollectionClass = &TItem::StaticClass();
  AOptions.HintRes = 3256;
  AOptions.MinItemCount = AMinimum;
}

// A GUID text for a new object; objects read from a stream keep theirs.
void EnsureGuid(TV_Vorlix& AObject, quint8 AIdent) {
  if (!AObject.LoaderHasClass(AIdent) && AObject.GetPVString(AIdent).isEmpty())
    AObject.SetPVString(AIdent, NewGuidText());
}

void RenewGuid(TV_Vorlix& AObject, quint8 AIdent, bool AClear) {
  AObject.SetPVString(AIdent, AClear ? QString() : NewGuidText());
}

QString WithoutLineBreaks(QString AText) {
  AText.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  AText.replace(u'\r', u' ');
  return AText;
}

const QString LineBreak = QStringLiteral("\r\n");

bool FailWith(TTV_ValidInfo& ValidInfo, TV_Vorlix* AClass, const QString& AMessage) {
  ValidInfo.IsValid = false;
  ValidInfo.InvalidClass = AClass;
  ValidInfo.ErrorMessage = AMessage;
  return false;
}

// The message of a user-written text while the coded data changed.
QString PendingDescriptionMessage() {
  return LoadResText(5889).replace(QStringLiteral("%s"), LoadResText(5844)) + LineBreak +
         LineBreak + LoadResText(5894).replace(QStringLiteral("%s"), LoadResText(5893));
}

void CheckDescriptionGroundTypes(TV_Vorlix& ALayer, TVClass_UGL_Description* ADescription) {
  if (ADescription && !ALayer.Compare_HasCompareInfo()) ADescription->CheckGroundTypeCount();
}

// The borehole writes the text; a user-written text then counts as generated.
template <class T> void GenerateLayerText(T& ALayer) {
  if (IUGLLayerOwner* owner = UGLLayerOwnerOf(&ALayer)) owner->GenerateDescription(&ALayer);
  ALayer.MustCalcDescription = false;
  ALayer.SetUserDefinedDescription(false);
}

// A user-written text is kept and only marked as behind the coded data.
template <class T> void CheckAutoCalcLayerText(T& ALayer) {
  if (ALayer.UserDefinedDescription())
    ALayer.MustCalcDescription = true;
  else
    ALayer.GenerateDescription();
}

void BuildGroundTypeGuids(const TVClass_UGL_Description* ADescription, bool AClear) {
  if (ADescription && ADescription->UGL_GroundTypes())
    ADescription->UGL_GroundTypes()->BuildGUIDS(AClear);
}
} // namespace

IUGLLayerOwner* UGLLayerOwnerOf(const TV_Vorlix* AObject) {
  for (TV_Vorlix* parent = AObject ? AObject->ParentVorlix : nullptr; parent;
       parent = parent->ParentVorlix)
    if (auto* owner = dynamic_cast<IUGLLayerOwner*>(parent)) return owner;
  return nullptr;
}

IUGLSampleOwner* UGLSampleOwnerOf(const TV_Vorlix* AObject) {
  for (TV_Vorlix* parent = AObject ? AObject->ParentVorlix : nullptr; parent;
       parent = parent->ParentVorlix)
    if (auto* owner = dynamic_cast<IUGLSampleOwner*>(parent)) return owner;
  return nullptr;
}

TVClass_UGL_LayerData* UGLLayerDataOf(const TV_Vorlix* AObject) {
  return AObject ? AObject->GetParentClass<TVClass_UGL_LayerData>() : nullptr;
}

// --- Properties ---------------------------------------------------------------------

void TVClass_UGL_Property::AfterInitClass() {
  inherited::AfterInitClass();
  EnsureGuid(*this, 3);
}

TVClass_UGL_Conf_PropertyLink* TVClass_UGL_Property::UGL_Conf_PropertyLink() const {
  auto* groundType = GetParentClass<TVClass_UGL_GroundType>();
  TVClass_UGL_Conf_GroundType* confGroundType =
      groundType ? groundType->UGL_Conf_GroundType() : nullptr;
  if (!confGroundType || !confGroundType->UGL_Conf_PropertyLinks()) return nullptr;
  return confGroundType->UGL_Conf_PropertyLinks()->FindLink(PropertyGUID());
}
TVClass_UGL_Conf_Property* TVClass_UGL_Property::UGL_Conf_Property() const {
  TVClass_UGL_Conf_PropertyLink* link = UGL_Conf_PropertyLink();
  return link ? link->UGL_Conf_Property() : nullptr;
}
bool TVClass_UGL_Property::MainRequired() const {
  TVClass_UGL_Conf_PropertyLink* link = UGL_Conf_PropertyLink();
  return link && link->MainRequired();
}
bool TVClass_UGL_Property::SubRequired() const {
  TVClass_UGL_Conf_PropertyLink* link = UGL_Conf_PropertyLink();
  return link && link->SubRequired();
}
QString TVClass_UGL_Property::PropertyName() const {
  TVClass_UGL_Conf_Property* property = UGL_Conf_Property();
  return property ? property->Name() : QString::number(PropertyGUID());
}

void TVClass_UGL_Properties::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UGL_Property>();
}
TVClass_UGL_Property* TVClass_UGL_Properties::PropertyAt(qint32 AIndex) const {
  return ItemAs<TVClass_UGL_Property>(this, AIndex);
}
TVClass_UGL_Property* TVClass_UGL_Properties::FindProperty(quint16 APropertyGUID) const {
  for (qint32 i = 0; i < Count(); ++i)
    if (auto* property = PropertyAt(i); property && property->PropertyGUID() == APropertyGUID)
      return property;
  return nullptr;
}
void TVClass_UGL_Properties::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  AOptions.CollectionClass = &TVClass_UGL_Property::StaticClass();
}
TVClass_UGL_Property* TVClass_UGL_Properties::AddProperty(quint16 APropertyGUID) {
  auto* property = AddClassToCollection<TVClass_UGL_Property>();
  property->SetPropertyGUID(APropertyGUID);
  return property;
}

// --- Ground types -------------------------------------------------------------------

void TVClass_UGL_GroundType::AfterInitClass() {
  inherited::AfterInitClass();
  EnsureGuid(*this, 3);
  // Every property that the standard links must exist for the masks.
  if (GroundTypeID() != 0) PrepareNeededProperties(GroundTypeID(), false);
}

TVClass_UGL_Conf_GroundTypes* TVClass_UGL_GroundType::UGL_Conf_GroundTypes() const {
  TVClass_UGL_LayerData* layerData = UGLLayerDataOf(this);
  TVClass_UGL_Conf_Standard* standard = layerData ? layerData->UGL_Conf_Standard() : nullptr;
  return standard ? standard->UGL_Conf_GroundTypes() : nullptr;
}
TVClass_UGL_Conf_GroundType* TVClass_UGL_GroundType::UGL_Conf_GroundType() const {
  TVClass_UGL_Conf_GroundTypes* groundTypes = UGL_Conf_GroundTypes();
  return groundTypes ? groundTypes->FindGroundType(GroundTypeID()) : nullptr;
}

void TVClass_UGL_GroundType::GetActAndNewConfGroundType(quint16 ANewGroundTypeID,
                                                        TVClass_UGL_Conf_GroundType*& AAct,
                                                        TVClass_UGL_Conf_GroundType*& ANew,
                                                        QStringList* AActList,
                                                        QStringList* ANewList) const {
  TVClass_UGL_Conf_GroundTypes* groundTypes = UGL_Conf_GroundTypes();
  AAct = groundTypes ? groundTypes->FindGroundType(GroundTypeID()) : nullptr;
  ANew = groundTypes ? groundTypes->FindGroundType(ANewGroundTypeID) : nullptr;
  if (AActList && AAct && AAct->UGL_Conf_PropertyLinks())
    AAct->UGL_Conf_PropertyLinks()->GetPropertyIDList(*AActList);
  if (ANewList && ANew && ANew->UGL_Conf_PropertyLinks())
    ANew->UGL_Conf_PropertyLinks()->GetPropertyIDList(*ANewList);
}

bool TVClass_UGL_GroundType::CheckLooseProperties(quint16 ANewGroundTypeID,
                                                  QString& ALooseNames) const {
  TVClass_UGL_Conf_GroundType* act = nullptr;
  TVClass_UGL_Conf_GroundType* next = nullptr;
  QStringList actList, newList;
  GetActAndNewConfGroundType(ANewGroundTypeID, act, next, &actList, &newList);
  if (!act) return false;
  bool result = false;
  for (const QString& id : std::as_const(actList)) {
    if (newList.contains(id)) continue;
    TVClass_UGL_Property* property =
        UGL_Properties() ? UGL_Properties()->FindProperty(id.toUShort()) : nullptr;
    if (!property || property->PropValue().isEmpty()) continue;
    result = true;
    ALooseNames += property->PropertyName() + LineBreak;
  }
  return result;
}

void TVClass_UGL_GroundType::PrepareNeededProperties(quint16 ANewGroundTypeID,
                                                     bool ADeleteNotNeededProperties) {
  TVClass_UGL_Properties* properties = UGL_Properties();
  if (!properties) return;
  TVClass_UGL_Conf_GroundTypes* groundTypes = UGL_Conf_GroundTypes();
  TVClass_UGL_Conf_GroundType* next =
      groundTypes ? groundTypes->FindGroundType(ANewGroundTypeID) : nullptr;
  TVClass_UGL_Conf_PropertyLinks* links = next ? next->UGL_Conf_PropertyLinks() : nullptr;
  if (ADeleteNotNeededProperties) {
    for (qint32 i = properties->Count() - 1; i >= 0; --i) {
      TVClass_UGL_Property* property = properties->PropertyAt(i);
      if (!property || !links || !links->FindLink(property->PropertyGUID())) properties->AtFree(i);
    }
  }
  if (!links) return;
  for (qint32 i = 0; i < links->Count(); ++i) {
    TVClass_UGL_Conf_PropertyLink* link = links->LinkAt(i);
    if (link && !properties->FindProperty(link->PropertyID()))
      properties->AddProperty(link->PropertyID());
  }
}

void TVClass_UGL_GroundType::CheckCalcDescription() {
  if (auto* subLayer = GetParentClass<TVClass_UGL_SubLayer>())
    subLayer->CheckAutoCalcDescription();
  else if (auto* layer = GetParentClass<TVClass_UGL_Layer>())
    layer->CheckAutoCalcDescription();
}

bool TVClass_UGL_GroundType::CheckProperties(TTV_ValidInfo& ValidInfo) {
  TVClass_UGL_Properties* properties = UGL_Properties();
  if (!properties) return true;
  auto* subLayer = GetParentClass<TVClass_UGL_SubLayer>();
  auto* layer = GetParentClass<TVClass_UGL_Layer>();
  const IVorlixDictionaryAccess* access = VorlixDictionaryAccess();
  for (qint32 i = 0; i < properties->Count(); ++i) {
    TVClass_UGL_Property* property = properties->PropertyAt(i);
    TVClass_UGL_Conf_Property* confProperty = property ? property->UGL_Conf_Property() : nullptr;
    // Only values coded against a dictionary are checked; free texts are not.
    if (!confProperty || confProperty->Dictionary().isEmpty()) continue;
    const bool required = subLayer ? property->SubRequired() : property->MainRequired();
    ValidInfo.Clear();
    ValidInfo.InvalidClass = this;
    ValidInfo.InLayerValidType = TTV_ValidLayerType::rt_sep3;
    ValidInfo.InFieldDictionary = confProperty->Dictionary();
    ValidInfo.InFieldMaxLen = 254;
    ValidInfo.InLayerSubLayer = subLayer != nullptr;
    if (subLayer) {
      ValidInfo.InLayerTop = subLayer->Top();
      ValidInfo.InLayerBottom = subLayer->Bottom();
    } else if (layer) {
      ValidInfo.InLayerTop = layer->Top();
      ValidInfo.InLayerBottom = layer->Bottom();
    }
    const QString value = property->PropValue();
    if (value.isEmpty()) {
      if (!required) continue;
      return FailWith(ValidInfo, this,
                      LoadResText(5878).replace(QStringLiteral("%s"), property->PropertyName()));
    }
    QString message;
    // Without a dictionary registration no dictionary is loaded and the
    // value cannot be checked; the check then reports the missing dictionary.
    const bool valid =
        access ? DictionaryRegistration::ValidateMultiCode(TUGLRegistryFinder(*access), value,
                                                           confProperty->Dictionary(), message)
               : false;
    if (!valid) {
      if (message.isEmpty()) message = LoadResText(1857);
      return FailWith(ValidInfo, this, message);
    }
  }
  return true;
}

void TVClass_UGL_GroundType::BuildGUIDS(bool AClear) {
  RenewGuid(*this, 3, AClear);
  if (TVClass_UGL_Properties* properties = UGL_Properties())
    for (qint32 i = 0; i < properties->Count(); ++i)
      if (auto* property = properties->PropertyAt(i)) RenewGuid(*property, 3, AClear);
}

QString TVClass_UGL_GroundType::GetUserClassName() const {
  if (!FRuntimeClassNameDescription.isEmpty()) return FRuntimeClassNameDescription;
  TVClass_UGL_Conf_GroundType* confGroundType = UGL_Conf_GroundType();
  return confGroundType ? confGroundType->Name() : QString::number(GroundTypeID());
}

bool TVClass_UGL_GroundType::ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) {
  if (!UGL_Conf_GroundType()) return FailWith(ValidInfo, this, LoadResText(5865));
  return CheckProperties(ValidInfo) && inherited::ClassIsValid(AClass, ValidInfo);
}

bool TVClass_UGL_GroundType::CollectionCompareItemID(QString& AID) const {
  AID = QString::number(GroundTypeID());
  return true;
}

void TVClass_UGL_GroundTypes::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UGL_GroundType>();
}
TVClass_UGL_GroundType* TVClass_UGL_GroundTypes::GroundTypeAt(qint32 AIndex) const {
  return ItemAs<TVClass_UGL_GroundType>(this, AIndex);
}
TVClass_UGL_GroundType* TVClass_UGL_GroundTypes::AddGroundType(quint16 AGroundTypeID) {
  auto* groundType = AddClassToCollection<TVClass_UGL_GroundType>();
  if (AGroundTypeID != 0) {
    groundType->SetGroundTypeID(AGroundTypeID);
    groundType->PrepareNeededProperties(AGroundTypeID, false);
  }
  return groundType;
}
QString TVClass_UGL_GroundTypes::GetClassNameDescriptions() const {
  QStringList names;
  for (qint32 i = 0; i < Count(); ++i)
    if (auto* groundType = GroundTypeAt(i)) names.append(groundType->GetUserClassName());
  return names.join(QStringLiteral(" / "));
}
void TVClass_UGL_GroundTypes::BuildGUIDS(bool AClear) {
  for (qint32 i = 0; i < Count(); ++i)
    if (auto* groundType = GroundTypeAt(i)) groundType->BuildGUIDS(AClear);
}
QString TVClass_UGL_GroundTypes::GetUserClassName() const { return LoadResText(3950); }
void TVClass_UGL_GroundTypes::GetClipboardInfo(TV_VorlixClass AClipboardClass,
                                               TTV_ClipboardInfo& AClipboardInfo) const {
  inherited::GetClipboardInfo(AClipboardClass, AClipboardInfo);
  AClipboardInfo.ItemClassName = LoadResText(3949);
}
void TVClass_UGL_GroundType::ExecutePasteFromClipboard(TV_Vorlix* AClipClass,
                                                       TClipInsertOption AInsertOption) {
  inherited::ExecutePasteFromClipboard(AClipClass, AInsertOption);
  FRuntimeClassNameDescription.clear();
  CheckCalcDescription();
}
void TVClass_UGL_GroundTypes::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  SetCollectionBasics<TVClass_UGL_GroundType>(AOptions, 2);
  AOptions.OrderImportant = true;
}

// --- Descriptions -------------------------------------------------------------------

TVClass_UGL_GroundType* TVClass_UGL_Description::MainGroundType() const {
  return UGL_GroundTypes() ? UGL_GroundTypes()->GroundTypeAt(0) : nullptr;
}

void TVClass_UGL_Description::CheckGroundTypeCount() {
  TVClass_UGL_GroundTypes* groundTypes = UGL_GroundTypes();
  if (!groundTypes) return;
  if (IsInterbedded()) {
    while (groundTypes->Count() < 2) groundTypes->AddGroundType();
  } else if (groundTypes->Count() == 0) {
    groundTypes->AddGroundType();
  } else {
    while (groundTypes->Count() > 1) groundTypes->AtFree(groundTypes->Count() - 1);
  }
}

bool TVClass_UGL_Description::HasValidInterbeddedCode() const {
  const QString code = InterbeddedCode();
  if (code.isEmpty()) return false;
  const IVorlixDictionaryAccess* access = VorlixDictionaryAccess();
  TVClass_UGL_LayerData* layerData = UGLLayerDataOf(this);
  if (!access || !layerData) return false;
  QString message;
  return DictionaryRegistration::ValidateMultiCode(TUGLRegistryFinder(*access), code,
                                                   layerData->InterbeddedDictionaryName(), message);
}

// --- Sub-layers ---------------------------------------------------------------------

void TVClass_UGL_SubLayer::AfterInitClass() {
  inherited::AfterInitClass();
  EnsureGuid(*this, 11);
  CheckDescriptionGroundTypes(*this, UGL_Description());
}

TVClass_UGL_Layer* TVClass_UGL_SubLayer::MainLayer() const {
  return GetParentClass<TVClass_UGL_Layer>();
}
double TVClass_UGL_SubLayer::TopCalculated() const {
  if (TopDefined()) return Top();
  TVClass_UGL_Layer* layer = MainLayer();
  return layer ? layer->Top() : 0;
}
double TVClass_UGL_SubLayer::BottomCalculated() const {
  if (BottomDefined() || AtDefined()) return Bottom();
  TVClass_UGL_Layer* layer = MainLayer();
  return layer ? layer->Bottom() : 0;
}
double TVClass_UGL_SubLayer::RemarkDepth() const {
  if (TopDefined() && BottomDefined()) return (TopCalculated() + BottomCalculated()) / 2;
  if (!TopDefined() && !BottomDefined()) return TopCalculated();
  const double depth = TopDefined() ? Top() : Bottom();
  // A remark at the layer's bottom is drawn just inside the layer.
  TVClass_UGL_Layer* layer = MainLayer();
  if (layer && CompareFloat(depth, layer->Bottom()) == 0) return depth - 0.001;
  return depth;
}
QString TVClass_UGL_SubLayer::DescriptionWithoutLF() const {
  return WithoutLineBreaks(Description());
}
void TVClass_UGL_SubLayer::GenerateDescription() { GenerateLayerText(*this); }
void TVClass_UGL_SubLayer::CheckAutoCalcDescription() { CheckAutoCalcLayerText(*this); }
QString TVClass_UGL_SubLayer::LayerPreviewText() const {
  IUGLLayerOwner* owner = UGLLayerOwnerOf(this);
  const bool sample = IsSampleLayer();
  const QString symbol = owner ? owner->UnitSystemSymbol(sample, -1) : QString();
  auto view = [&](double AValue) {
    return (owner ? owner->DepthValueToViewString(AValue, sample) : QString()) + symbol;
  };
  return view(TopCalculated()) + u'-' + view(BottomCalculated()) + u' ' + DescriptionWithoutLF();
}
void TVClass_UGL_SubLayer::BuildGUIDS(bool AClear) {
  RenewGuid(*this, 11, AClear);
  BuildGroundTypeGuids(UGL_Description(), AClear);
}

QString TVClass_UGL_SubLayer::GetUserClassName() const {
  IUGLLayerOwner* owner = UGLLayerOwnerOf(this);
  const bool sample = IsSampleLayer();
  auto view = [&](double AValue) {
    return owner ? owner->DepthValueToViewString(AValue, sample) : QString();
  };
  QString depths;
  if (AtDefined()) {
    depths = LoadResText(1584).toLower() + u' ' + view(Top()) + u' ';
  } else {
    if (TopDefined()) depths += LoadResText(1149) + u' ' + view(Top()) + u' ';
    if (BottomDefined()) depths += LoadResText(1150) + u' ' + view(Bottom()) + u' ';
  }
  if (!depths.isEmpty() && owner) depths += owner->UnitSystemSymbol(sample, -1) + u' ';
  TVClass_UGL_LayerData* layerData = UGLLayerDataOf(this);
  return depths + (layerData ? layerData->LayerUserClassName(UGL_Description()) : QString());
}

bool TVClass_UGL_SubLayer::ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) {
  if (AtDefined() && !TopDefined()) return FailWith(ValidInfo, this, LoadResText(5890));
  if (TopDefined() && BottomDefined() && CompareFloat(Bottom(), Top()) <= 0)
    return FailWith(ValidInfo, this, LoadResText(1862));
  if (TVClass_UGL_Layer* layer = MainLayer()) {
    auto outside = [&](double ADepth) {
      return CompareFloat(ADepth, layer->Top()) < 0 || CompareFloat(ADepth, layer->Bottom()) > 0;
    };
    if ((TopDefined() && outside(Top())) || (BottomDefined() && outside(Bottom())))
      return FailWith(ValidInfo, this, LoadResText(1876));
  }
  if (TVClass_UGL_Description* description = UGL_Description();
      description && !description->HasValidInterbeddedCode())
    return FailWith(ValidInfo, this, LoadResText(5864));
  if (UserDefinedDescription() && MustCalcDescription)
    return FailWith(ValidInfo, this, PendingDescriptionMessage());
  return inherited::ClassIsValid(AClass, ValidInfo);
}

bool TVClass_UGL_SubLayer::CollectionCompareItemID(QString& AID) const {
  AID = QString::number(AtDefined() ? Top() : Bottom());
  return true;
}

void TVClass_UGL_SubLayers::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UGL_SubLayer>();
}
TVClass_UGL_SubLayer* TVClass_UGL_SubLayers::SubLayerAt(qint32 AIndex) const {
  return ItemAs<TVClass_UGL_SubLayer>(this, AIndex);
}
TVClass_UGL_SubLayer* TVClass_UGL_SubLayers::AddSubLayer() {
  return AddClassToCollection<TVClass_UGL_SubLayer>();
}
QString TVClass_UGL_SubLayers::GetUserClassName() const { return LoadResText(3958); }
void TVClass_UGL_SubLayers::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  SetCollectionBasics<TVClass_UGL_SubLayer>(AOptions, 0);
}

// --- Main layers --------------------------------------------------------------------

void TVClass_UGL_Layer::AfterInitClass() {
  inherited::AfterInitClass();
  EnsureGuid(*this, 8);
  // The layers of a sample have no sub-layers.
  if (IsSampleLayer() && UGL_SubLayers()) UGL_SubLayers()->FreeAll();
  CheckDescriptionGroundTypes(*this, UGL_Description());
}

double TVClass_UGL_Layer::Top() const {
  TVClass_UGL_Layer* previous = GetPreviousLayer();
  return previous ? previous->Bottom() : 0;
}
double TVClass_UGL_Layer::TopSampleLayer() const {
  IUGLSampleOwner* sample = UGLSampleOwnerOf(this);
  return sample ? sample->UGLSampleTop() + Top() : Top();
}
double TVClass_UGL_Layer::BottomSampleLayer() const {
  IUGLSampleOwner* sample = UGLSampleOwnerOf(this);
  return sample ? sample->UGLSampleTop() + Bottom() : Bottom();
}

namespace {
QString LayerDepthText(const TVClass_UGL_Layer& ALayer, double ADepth) {
  IUGLLayerOwner* owner = UGLLayerOwnerOf(&ALayer);
  if (!owner) return QString();
  const bool sample = ALayer.IsSampleLayer();
  return owner->DepthValueToViewString(ADepth, sample) + owner->UnitSystemSymbol(sample, -1);
}
} // namespace

QString TVClass_UGL_Layer::TopDisplayText() const {
  return LayerDepthText(*this, IsSampleLayer() ? TopSampleLayer() : Top());
}
QString TVClass_UGL_Layer::BottomDisplayText() const { return LayerDepthText(*this, Bottom()); }

QString TVClass_UGL_Layer::DescriptionWithoutLF() const { return WithoutLineBreaks(Description()); }

QString TVClass_UGL_Layer::FullLayerDescription() const {
  QString result = DescriptionWithoutLF();
  if (TVClass_UGL_SubLayers* subLayers = UGL_SubLayers())
    for (qint32 i = 0; i < subLayers->Count(); ++i)
      if (auto* subLayer = subLayers->SubLayerAt(i))
        result += LineBreak + subLayer->DescriptionWithoutLF();
  return result;
}

TVClass_UGL_Layer* TVClass_UGL_Layer::GetPreviousLayer() const {
  auto* layers = ParentVorlix && ParentVorlix->Is<TVClass_UGL_Layers>()
                     ? static_cast<TVClass_UGL_Layers*>(ParentVorlix)
                     : nullptr;
  return layers ? layers->LayerAt(CollectionIndex() - 1) : nullptr;
}
TVClass_UGL_Layer* TVClass_UGL_Layer::GetNextLayer() const {
  auto* layers = ParentVorlix && ParentVorlix->Is<TVClass_UGL_Layers>()
                     ? static_cast<TVClass_UGL_Layers*>(ParentVorlix)
                     : nullptr;
  return layers ? layers->LayerAt(CollectionIndex() + 1) : nullptr;
}

void TVClass_UGL_Layer::GenerateDescription() { GenerateLayerText(*this); }
void TVClass_UGL_Layer::CheckAutoCalcDescription() { CheckAutoCalcLayerText(*this); }
void TVClass_UGL_Layer::CheckAutoCalcDescriptionNextLayer() {
  if (TVClass_UGL_Layer* next = GetNextLayer()) next->CheckAutoCalcDescription();
}

bool TVClass_UGL_Layer::CheckInsertToGraphic(bool AutoRange, double RangeTop, double RangeBottom,
                                             double& NewTop, double& NewBottom) const {
  if (AutoRange) {
    NewTop = Top();
    NewBottom = Bottom();
    return true;
  }
  return RangesOverlap(Top(), Bottom(), RangeTop, RangeBottom, NewTop, NewBottom);
}

QString TVClass_UGL_Layer::LayerPreviewText() const {
  QString result =
      TopDisplayText() + u'-' + BottomDisplayText() + u' ' + DescriptionWithoutLF();
  if (TVClass_UGL_SubLayers* subLayers = UGL_SubLayers())
    for (qint32 i = 0; i < subLayers->Count(); ++i)
      if (auto* subLayer = subLayers->SubLayerAt(i))
        result += LineBreak + subLayer->LayerPreviewText();
  return result;
}

void TVClass_UGL_Layer::BuildGUIDS(bool AClear) {
  RenewGuid(*this, 8, AClear);
  BuildGroundTypeGuids(UGL_Description(), AClear);
  if (TVClass_UGL_SubLayers* subLayers = UGL_SubLayers())
    for (qint32 i = 0; i < subLayers->Count(); ++i)
      if (auto* subLayer = subLayers->SubLayerAt(i)) subLayer->BuildGUIDS(AClear);
}

QString TVClass_UGL_Layer::GetUserClassName() const {
  QString result = LoadResText(1150) + u' ' + BottomDisplayText();
  if (TVClass_UGL_LayerData* layerData = UGLLayerDataOf(this))
    result += u' ' + layerData->LayerUserClassName(UGL_Description());
  return result;
}

bool TVClass_UGL_Layer::ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) {
  if (CompareFloat(Bottom(), 0) == 0) return FailWith(ValidInfo, this, LoadResText(5983));
  if (CompareFloat(Bottom(), Top()) <= 0) return FailWith(ValidInfo, this, LoadResText(1845));
  if (IUGLSampleOwner* sample = UGLSampleOwnerOf(this);
      sample && CompareFloat(Bottom(), sample->UGLSampleLength(), 1e-9) > 0)
    return FailWith(ValidInfo, this, LoadResText(5982));
  if (TVClass_UGL_Description* description = UGL_Description();
      description && !description->HasValidInterbeddedCode())
    return FailWith(ValidInfo, this, LoadResText(5864));
  if (!UnitSymbol().isEmpty()) {
    const IVorlixDictionaryAccess* access = VorlixDictionaryAccess();
    TVClass_UGL_LayerData* layerData = UGLLayerDataOf(this);
    const QString dictionary = layerData ? layerData->UnitSymbolDictionaryName() : QString();
    QString message;
    if (access && !dictionary.isEmpty() && access->GetDictionaryByDescriptor(dictionary) &&
        !DictionaryRegistration::ValidateMultiCode(TUGLRegistryFinder(*access), UnitSymbol(),
                                                   dictionary, message))
      return FailWith(ValidInfo, this,
                      LoadResText(2073) + QStringLiteral(": ") + LineBreak + LoadResText(1857));
  }
  if (UserDefinedDescription() && MustCalcDescription)
    return FailWith(ValidInfo, this, PendingDescriptionMessage());
  return inherited::ClassIsValid(AClass, ValidInfo);
}

bool TVClass_UGL_Layer::CollectionCompareItemID(QString& AID) const {
  AID = QString::number(Bottom());
  return true;
}

void TVClass_UGL_Layers::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_UGL_Layer>();
}
TVClass_UGL_Layer* TVClass_UGL_Layers::LayerAt(qint32 AIndex) const {
  return ItemAs<TVClass_UGL_Layer>(this, AIndex);
}
TVClass_UGL_Layer* TVClass_UGL_Layers::AddLayer(double ABottom) {
  auto* layer = AddClassToCollection<TVClass_UGL_Layer>();
  layer->SetBottom(ABottom);
  return layer;
}
QString TVClass_UGL_Layers::GetUserClassName() const { return LoadResText(3947); }
void TVClass_UGL_Layers::GetClipboardInfo(TV_VorlixClass AClipboardClass,
                                          TTV_ClipboardInfo& AClipboardInfo) const {
  inherited::GetClipboardInfo(AClipboardClass, AClipboardInfo);
  AClipboardInfo.ItemClassName = LoadResText(2952);
}
void TVClass_UGL_Layer::ExecutePasteFromClipboard(TV_Vorlix* AClipClass,
                                                  TClipInsertOption AInsertOption) {
  if (AInsertOption != TClipInsertOption::tclpo_PasteClass) return;
  inherited::ExecutePasteFromClipboard(AClipClass, AInsertOption);
  if (IsSampleLayer() && UGL_SubLayers()) UGL_SubLayers()->FreeAll();
}
void TVClass_UGL_Layers::GetCollectionClassInfo(TCollectionOptions& AOptions) const {
  inherited::GetCollectionClassInfo(AOptions);
  SetCollectionBasics<TVClass_UGL_Layer>(AOptions, 0);
}

// --- Layer data ---------------------------------------------------------------------

double TVClass_UGL_LayerData::MaxDepth() const {
  TVClass_UGL_Layers* layers = UGL_Layers();
  TVClass_UGL_Layer* last = layers ? layers->LayerAt(layers->Count() - 1) : nullptr;
  return last ? last->Bottom() : 0;
}
TVClass_UGL_Conf_Standard* TVClass_UGL_LayerData::UGL_Conf_Standard() const {
  IUGLLayerOwner* owner = UGLLayerOwnerOf(this);
  return owner ? owner->UGL_Config_Standard() : nullptr;
}
QString TVClass_UGL_LayerData::InterbeddedDictionaryName() const {
  TVClass_UGL_Conf_Standard* standard = UGL_Conf_Standard();
  return standard ? standard->InterbeddedDictionary() : QString();
}
QString TVClass_UGL_LayerData::UnitSymbolDictionaryName() const {
  TVClass_UGL_Conf_Standard* standard = UGL_Conf_Standard();
  return standard ? standard->UnitSymbolDictionary() : QString();
}
QString TVClass_UGL_LayerData::LayerUserClassName(const TVClass_UGL_Description* ADescription) const {
  if (!ADescription) return QString();
  QString result;
  if (ADescription->IsInterbedded()) {
    QString code = ADescription->InterbeddedCode();
    if (const IVorlixDictionaryAccess* access = VorlixDictionaryAccess())
      code = access->TRANSLATE_Content(code, InterbeddedDictionaryName(), 0,
                                       TWB_WhatText::Klartext,
                                       TSVO_TransOpts() + to_AppendBlanks, false, 0);
    result = code + u' ';
  }
  if (TVClass_UGL_GroundTypes* groundTypes = ADescription->UGL_GroundTypes())
    result += groundTypes->GetClassNameDescriptions();
  return result;
}
TVClass_UGL_Layer* TVClass_UGL_LayerData::FindMainLayerByDepth(double ADepth) const {
  TVClass_UGL_Layers* layers = UGL_Layers();
  for (qint32 i = 0; layers && i < layers->Count(); ++i)
    if (auto* layer = layers->LayerAt(i); layer && DepthInInterval(ADepth, layer->Top(), layer->Bottom()))
      return layer;
  return nullptr;
}
QString TVClass_UGL_LayerData::GetUserClassName() const {
  if (IUGLSampleOwner* sample = UGLSampleOwnerOf(this)) return sample->UGLSampleUserClassName();
  return LoadResText(3957);
}
