#include "schema/dictionaries/TV_UGL_LayerXML.h"

#include "core/VorlixIDList.h"
#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryCode.h"
#include "schema/dictionaries/TV_DictionaryDescription.h"
#include "schema/dictionaries/TV_UGL_Conf.h"
#include "schema/dictionaries/TV_UGL_Layers.h"
#include "schema/dictionaries/VorlixTreeSep3.h"
#include "util/VorlixError.h"

#include <libxml/tree.h>

namespace {

const xmlChar* XmlName(const char* AName) {
  return reinterpret_cast<const xmlChar*>(AName);
}

// Ending of a grammatical type (1 to 4) in the inflecting languages.
QString GrammarEnding(qint32 ATranslateTRC, TCWB_GrammatikType AType) {
  const auto index = static_cast<qint32>(AType);
  if (index < 1 || index > 4) return QString();
  if (ATranslateTRC == UGLPortugueseTRC) {
    static const QString endings[] = {QStringLiteral("o"), QStringLiteral("a"), QStringLiteral("o"),
                                      QStringLiteral("o")};
    return endings[index - 1];
  }
  // The Russian adjective endings are texts 9235 to 9238 of the string table.
  if (ATranslateTRC == UGLRussianTRC) return LoadResText(static_cast<quint16>(9234 + index));
  return QString();
}

qint32 GrammarCut(qint32 ATranslateTRC) {
  return ATranslateTRC == UGLPortugueseTRC ? 1 : ATranslateTRC == UGLRussianTRC ? 2 : 0;
}

bool IsInflecting(qint32 ATranslateTRC) {
  return GrammarCut(ATranslateTRC) > 0;
}

// The running agreement while one property's code tree is written: the
// property's own noun type and the type its adjectives agree with.
struct TGrammarState {
  TCWB_GrammatikType Result = TCWB_GrammatikType::gcgrat_unknown;
  TCWB_GrammatikType Current = TCWB_GrammatikType::gcgrat_unknown;
};

class TPropertyTreeWriter {
public:
  TPropertyTreeWriter(const TVorlixTreeSEP3& ATree, const TVClass_Dictionary& ADictionary,
                      qint32 ATranslateTRC, TGrammarState& AGrammar)
      : FTree(ATree), FDictionary(ADictionary), FTranslateTRC(ATranslateTRC), FGrammar(AGrammar) {}

  void WriteChildren(const TVClass_VorlixTreeNode* ANode, xmlNode* AElement) {
    for (TVClass_VorlixTreeNode* child = ANode->GetFirstChild(); child;
         child = child->GetNextSibling())
      WriteNode(child, AElement);
  }

  void WriteNode(TVClass_VorlixTreeNode* ANode, xmlNode* AElement) {
    const QString text = ANode->Text();
    // Roots and enumerations only group; their codes stand side by side.
    if (text == SEP3Node::Root || text == SEP3Node::Enumeration) {
      WriteChildren(ANode, AElement);
      return;
    }
    TSEP3_NodeCodeInfo info;
    xmlNode* element = nullptr;
    if (FTree.GetNodeCodeInfo(ANode, static_cast<quint16>(FTranslateTRC), TWB_WhatText::Klartext,
                              info)) {
      element = UGLAppendElement(AElement, "CONTENT");
      if (info.TypOK) UGLSetAttribute(element, "Type", FirstTypeName(info));
      UGLSetAttribute(element, "Code", info.TheCode);
      UGLSetAttribute(element, "Value", AgreeingValue(info));
    } else if (text == SEP3Node::Transition) {
      element = UGLAppendElement(AElement, "TRANSITION");
      const bool plus = HasPlusChild(ANode);
      QString value = plus ? FDictionary.PARAMS_GetPlusTranslation(Language(), true)
                           : FDictionary.PARAMS_GetMinusTranslation(Language(), true);
      if (plus && FTranslateTRC == UGLRussianTRC &&
          (FGrammar.Current == TCWB_GrammatikType::gcgrat_frau ||
           FGrammar.Current == TCWB_GrammatikType::gcgrat_es ||
           FGrammar.Current == TCWB_GrammatikType::gcgrat_mehrzahl))
        value.replace(LoadResText(9234), GrammarEnding(FTranslateTRC, FGrammar.Current));
      UGLSetAttribute(element, "Code", plus ? QStringLiteral("+") : QStringLiteral("-"));
      UGLSetAttribute(element, "Value", value);
    } else if (text == SEP3Node::AttributeGroup) {
      element = UGLAppendElement(AElement, "ATTRIBUTES");
    } else {
      element = UGLAppendElement(AElement, "UNKNOWN");
    }
    WriteChildren(ANode, element);
  }

private:
  quint16 Language() const { return static_cast<quint16>(FTranslateTRC); }

  static bool HasPlusChild(const TVClass_VorlixTreeNode* ANode) {
    for (TVClass_VorlixTreeNode* child = ANode->GetFirstChild(); child;
         child = child->GetNextSibling())
      if (child->StateIndex == 3) return true;
    return false;
  }

  QString FirstTypeName(const TSEP3_NodeCodeInfo& AInfo) const {
    const TVClass_DictionaryCodeTypes* types = AInfo.DictCode->CodeTypes();
    const TVClass_IDList* ids = types ? types->Types() : nullptr;
    if (!ids || ids->Count() == 0) return QStringLiteral("UNKNOWN");
    QStringList names;
    TIntegerList first;
    first.append(ids->GetID(0));
    FDictionary.TYPES_GetTypeList(first, names, false);
    return names.value(0);
  }

  // The plain text, with an adjective's ending agreeing with the noun.
  QString AgreeingValue(const TSEP3_NodeCodeInfo& AInfo) {
    QString value = AInfo.Klar;
    if (!IsInflecting(FTranslateTRC) || !AInfo.CodeFound || !AInfo.DictCode->CodeDefs())
      return value;
    const TVClass_DictionaryCodeDef* definition =
        AInfo.DictCode->CodeDefs()->FindCodeDef(static_cast<quint16>(FTranslateTRC));
    if (!definition || !definition->Grammar()) return value;
    const TCWB_GrammatikType own = definition->Grammar()->GrammarType();
    if (FGrammar.Result == TCWB_GrammatikType::gcgrat_unknown) FGrammar.Result = own;
    if (FGrammar.Current == TCWB_GrammatikType::gcgrat_unknown) FGrammar.Current = FGrammar.Result;
    if (definition->Grammar()->UseGrammar() &&
        FGrammar.Current != TCWB_GrammatikType::gcgrat_unknown && FGrammar.Current != own)
      value = UGLGrammarAgreement(value, FTranslateTRC, FGrammar.Current);
    return value;
  }

  const TVorlixTreeSEP3& FTree;
  const TVClass_Dictionary& FDictionary;
  qint32 FTranslateTRC;
  TGrammarState& FGrammar;
};

void SetDepth(xmlNode* AElement, const char* AName, const IUGLLayerOwner& AOwner, double AValue,
              bool AIsSampleDescription) {
  UGLSetAttribute(AElement, AName, AOwner.DepthValueToXML(AValue, AIsSampleDescription));
}

} // namespace

QString UGLGrammarAgreement(const QString& AText, qint32 ATranslateTRC, TCWB_GrammatikType AType) {
  const QString ending = GrammarEnding(ATranslateTRC, AType);
  if (ending.isEmpty()) return AText;
  return AText.left(qMax<qsizetype>(0, AText.size() - GrammarCut(ATranslateTRC))) + ending;
}

xmlNode* UGLAppendElement(xmlNode* AParent, const char* AName) {
  xmlNode* element =
      AParent ? xmlNewDocNode(AParent->doc, nullptr, XmlName(AName), nullptr) : nullptr;
  if (!element || !xmlAddChild(AParent, element)) {
    if (element) xmlFreeNode(element);
    throw EVorlixError::CreateStr(
        QStringLiteral("The layer XML could not take the element %1").arg(QLatin1String(AName)));
  }
  return element;
}

void UGLSetAttribute(xmlNode* AElement, const char* AName, const QString& AValue) {
  const QByteArray value = AValue.toUtf8();
  // xmlSetProp escapes the value itself; an element always takes it unless memory runs out.
  if (!xmlSetProp(AElement, XmlName(AName), reinterpret_cast<const xmlChar*>(value.constData())))
    throw EVorlixError::CreateStr(
        QStringLiteral("The layer XML could not take the attribute %1").arg(QLatin1String(AName)));
}

// --- Element writers of the layer classes ---------------------------------------------

TCWB_GrammatikType TVClass_UGL_Property::UGLXML(xmlNode* ParentNode, qint32 TranslateTRC,
                                                TCWB_GrammatikType CurrentGrammatikType) const {
  TVClass_UGL_Conf_Property* confProperty = UGL_Conf_Property();
  if (!confProperty) return TCWB_GrammatikType::gcgrat_unknown;
  xmlNode* element = UGLAppendElement(ParentNode, "PROPERTY");
  UGLSetAttribute(element, "ID", QString::number(confProperty->PropertyID()));
  TVClass_LocalizeStrings* names = confProperty->Name_LocalizeStrings();
  UGLSetAttribute(element, "Name",
                  names ? names->GetString(TResourceLanguage::vstr_english) : QString());
  const QString value = PropValue();
  if (value.isEmpty()) return TCWB_GrammatikType::gcgrat_unknown;

  const IVorlixDictionaryAccess* access = VorlixDictionaryAccess();
  TVClass_Dictionary* dictionary =
      access && !confProperty->Dictionary().isEmpty()
          ? access->GetDictionaryByDescriptor(confProperty->Dictionary())
          : nullptr;
  if (!dictionary) {
    xmlNode* content = UGLAppendElement(element, "CONTENT");
    UGLSetAttribute(content, "Type", QStringLiteral("Property"));
    UGLSetAttribute(content, "Code", QString());
    UGLSetAttribute(content, "Value", value);
    return TCWB_GrammatikType::gcgrat_unknown;
  }

  const qint32 language =
      TranslateTRC != 0 ? TranslateTRC : dictionary->Description()->DefaultStandard();
  const TUGLRegistryFinder finder(*access);
  auto tree = TV_Vorlix::CreateRoot<TVorlixTreeSEP3>();
  tree->SetDictionaryFinder(&finder);
  tree->CreateTreeSEP3(dictionary->Description()->Descriptor(), value, 0, 0, false);
  tree->GenerateDelimiterInfo();
  TGrammarState grammar;
  grammar.Current = CurrentGrammatikType;
  if (TVClass_VorlixTreeNode* root = tree->RootNode())
    TPropertyTreeWriter(*tree, *dictionary, language, grammar).WriteNode(root, element);
  return IsInflecting(language) ? grammar.Result : TCWB_GrammatikType::gcgrat_unknown;
}

void TVClass_UGL_GroundType::UGLXML(xmlNode* ParentNode, qint32 TranslateTRC) const {
  TVClass_UGL_Conf_GroundType* confGroundType = UGL_Conf_GroundType();
  if (!confGroundType) return;
  xmlNode* element = UGLAppendElement(ParentNode, "GROUNDTYPE");
  UGLSetAttribute(element, "ID", QString::number(confGroundType->GroundTypeID()));
  UGLSetAttribute(element, "Code", confGroundType->Code());
  UGLSetAttribute(element, "Name", confGroundType->Name());
  TVClass_UGL_Conf_PropertyLinks* links = confGroundType->UGL_Conf_PropertyLinks();
  TVClass_UGL_Properties* properties = UGL_Properties();
  if (!links || !properties) return;

  // The description belongs to a main layer or to a sub-layer of one.
  const TV_Vorlix* holder = ParentVorlix ? ParentVorlix->ParentVorlix : nullptr;
  holder = holder ? holder->ParentVorlix : nullptr;
  auto* mainLayer =
      holder && holder->Is<TVClass_UGL_Layer>()
          ? const_cast<TVClass_UGL_Layer*>(static_cast<const TVClass_UGL_Layer*>(holder))
          : nullptr;
  auto* subLayer = holder && holder->Is<TVClass_UGL_SubLayer>()
                       ? static_cast<const TVClass_UGL_SubLayer*>(holder)
                       : nullptr;

  // The first linked property names the noun; later properties agree with it.
  TCWB_GrammatikType running = TCWB_GrammatikType::gcgrat_unknown;
  for (qint32 i = 0; i < links->Count(); ++i) {
    TVClass_UGL_Conf_PropertyLink* link = links->LinkAt(i);
    TVClass_UGL_Property* property = link ? properties->FindProperty(link->PropertyID()) : nullptr;
    if (!property) continue;
    const TCWB_GrammatikType found = property->UGLXML(element, TranslateTRC, running);
    if (i != 0) continue;
    running = found;
    if (mainLayer) {
      mainLayer->LastFoundedGrammatik = running;
    } else if (subLayer && running == TCWB_GrammatikType::gcgrat_unknown) {
      if (TVClass_UGL_Layer* layer = subLayer->MainLayer()) running = layer->LastFoundedGrammatik;
    }
  }
}

void TVClass_UGL_Description::UGLXML(xmlNode* ParentNode, qint32 TranslateTRC) const {
  xmlNode* element = UGLAppendElement(ParentNode, "INTERBEDDING");
  const QString code = InterbeddedCode();
  UGLSetAttribute(element, "Code", code);
  const IVorlixDictionaryAccess* access = VorlixDictionaryAccess();
  TVClass_UGL_LayerData* layerData = UGLLayerDataOf(this);
  // Without a registry the code stands for itself, as for an unloaded dictionary.
  UGLSetAttribute(element, "Value",
                  access && layerData ? access->TRANSLATE_Content(
                                            code, layerData->InterbeddedDictionaryName(),
                                            TranslateTRC, TWB_WhatText::Klartext, {}, false, 0)
                                      : code);
  if (TVClass_UGL_GroundTypes* groundTypes = UGL_GroundTypes())
    for (qint32 i = 0; i < groundTypes->Count(); ++i)
      if (TVClass_UGL_GroundType* groundType = groundTypes->GroundTypeAt(i))
        groundType->UGLXML(element, TranslateTRC);
}

void TVClass_UGL_SubLayer::UGLXML(xmlNode* ParentNode, qint32 TranslateTRC) const {
  xmlNode* element = UGLAppendElement(ParentNode, "SUBLAYER");
  const IUGLLayerOwner* owner = UGLLayerOwnerOf(this);
  if (!owner) return;
  const QString unit = owner->UnitSystemSymbol(false, TranslateTRC);
  if (AtDefined()) {
    SetDepth(element, "At", *owner, Top(), false);
    UGLSetAttribute(element, "Unit", unit);
  } else {
    if (TopDefined()) SetDepth(element, "From", *owner, Top(), false);
    if (BottomDefined()) SetDepth(element, "To", *owner, Bottom(), false);
    if (TopDefined() || BottomDefined()) UGLSetAttribute(element, "Unit", unit);
  }
  if (TVClass_UGL_Description* description = UGL_Description())
    description->UGLXML(element, TranslateTRC);
}

void TVClass_UGL_Layer::UGLXML(xmlNode* ParentNode, qint32 TranslateTRC) {
  xmlNode* element = UGLAppendElement(ParentNode, "MAINLAYER");
  const IUGLLayerOwner* owner = UGLLayerOwnerOf(this);
  if (!owner) return;
  if (IsSampleLayer()) {
    SetDepth(element, "From", *owner, TopSampleLayer(), false);
    SetDepth(element, "To", *owner, BottomSampleLayer(), false);
    UGLSetAttribute(element, "Unit", owner->UnitSystemSymbol(false, TranslateTRC));
    SetDepth(element, "Offset_From", *owner, Top(), true);
    SetDepth(element, "Offset_To", *owner, Bottom(), true);
    UGLSetAttribute(element, "Offset_Unit", owner->UnitSystemSymbol(true, TranslateTRC));
  } else {
    SetDepth(element, "From", *owner, Top(), false);
    SetDepth(element, "To", *owner, Bottom(), false);
    UGLSetAttribute(element, "Unit", owner->UnitSystemSymbol(false, TranslateTRC));
  }
  if (TVClass_UGL_Description* description = UGL_Description())
    description->UGLXML(element, TranslateTRC);
  if (TVClass_UGL_SubLayers* subLayers = UGL_SubLayers())
    for (qint32 i = 0; i < subLayers->Count(); ++i)
      if (TVClass_UGL_SubLayer* subLayer = subLayers->SubLayerAt(i))
        subLayer->UGLXML(element, TranslateTRC);
}
