// The syntax check of SEP3 trees: a fixed order of checks that stops at the
// first problem, its messages, the codes that would fit instead, and the
// display texts of the tree dialog.
#include "schema/dictionaries/VorlixTreeSep3.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixValidation.h"
#include "core/VorlixIDList.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "util/Ext_Str_Numbers.h"

namespace {

bool SameText(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

bool IsOperandNode(const TVClass_VorlixTreeNode* ANode) {
  return ANode && !ANode->Text().isEmpty() && !TVorlixTreeSEP3::IsStructureNode(ANode);
}

// The operand nodes below ANode in depth-first order, attribute groups inside
// skipped.
std::vector<TVClass_VorlixTreeNode*> CodesUnder(const TVClass_VorlixTreeNode* ANode) {
  std::vector<TVClass_VorlixTreeNode*> codes;
  for (TVClass_VorlixTreeNode* node = TVorlixTreeSEP3::DoNextSkipAtt(ANode);
       node && node->HasAsParent(ANode); node = TVorlixTreeSEP3::DoNextSkipAtt(node))
    if (IsOperandNode(node)) codes.push_back(node);
  return codes;
}

bool IsNumberInfo(const TSEP3_NodeCodeInfo& AInfo) {
  return AInfo.TheType == TSEP3_CodeType::sct_Zahl ||
         AInfo.TheType == TSEP3_CodeType::sct_GradZahl;
}

// The number of a number operand, "<" or ">" left out.
double NumberOf(const TSEP3_NodeCodeInfo& AInfo, QString* ADigits = nullptr) {
  QString text = AInfo.TheCode;
  if (!text.isEmpty() && (text.front() == u'<' || text.front() == u'>')) text.remove(0, 1);
  if (ADigits) *ADigits = text;
  bool ok = false;
  const double value = TextToFloatChecked(text, ok);
  return ok ? value : 0.0;
}

TVClass_IDList* TransitionIDs(const TSEP3_NodeCodeInfo& AInfo) {
  return AInfo.DictCode->CodeTypes() ? AInfo.DictCode->CodeTypes()->Transitions() : nullptr;
}

void Fail(TTV_ValidInfo& ValidInfo, qint32 ANumber, qint32 ANumber2 = 0,
          TVClass_VorlixTreeNode* ARelNode = nullptr) {
  ValidInfo.ErrorNumber = ANumber;
  ValidInfo.ErrorNumber2 = ANumber2;
  ValidInfo.ErrorRelNode = ARelNode;
}

} // namespace

TVClass_VorlixTreeNode* TVorlixTreeSEP3::CheckSyntax(const QString& DictionaryDesc,
                                                     bool /*DictionaryKA4*/,
                                                     const QString& Inhalt,
                                                     TTV_ValidInfo& ValidInfo) {
  CreateTree(DictionaryDesc, Inhalt, ValidInfo.InLayerTop, ValidInfo.InLayerBottom,
             ValidInfo.InLayerSubLayer);
  return CheckSyntaxSEP3(ValidInfo);
}

TVClass_VorlixTreeNode* TVorlixTreeSEP3::CheckSyntaxSEP3(TTV_ValidInfo& ValidInfo,
                                                         TSEP3_CheckOptions ACheckOptions) {
  ValidInfo.ErrorNumber = 0;
  ValidInfo.ErrorNumber2 = 0;
  ValidInfo.ErrorExtInfo.clear();
  if (OriExpression.isEmpty() || !RootNode()) return nullptr;
  if (!ACheckOptions.testFlag(TSEP3_CheckOption::cop_NoTrennzeichen)) {
    if (TVClass_VorlixTreeNode* node = CheckTrennzeichen(ValidInfo)) return node;
  }
  using TCheck = TVClass_VorlixTreeNode* (TVorlixTreeSEP3::*)(TTV_ValidInfo&);
  static constexpr TCheck Checks[] = {
      &TVorlixTreeSEP3::CheckKlammer,   &TVorlixTreeSEP3::CheckFormalCodes,
      &TVorlixTreeSEP3::CheckUebergang, &TVorlixTreeSEP3::CheckAttribut,
      &TVorlixTreeSEP3::CheckAufzahl,   &TVorlixTreeSEP3::CheckSARTFld};
  for (TCheck check : Checks) {
    if (TVClass_VorlixTreeNode* node = (this->*check)(ValidInfo)) return node;
  }
  return nullptr;
}

TVClass_VorlixTreeNode* TVorlixTreeSEP3::CheckTrennzeichen(TTV_ValidInfo& ValidInfo) {
  const QString& text = OriExpression;
  TVClass_VorlixTreeNode* first = RootNode();
  ValidInfo.ErrorNumber = 1853;
  if (text.count(u'(') != text.count(u')')) {
    ValidInfo.ErrorNumber = 2650;
    return first;
  }
  if (QStringView(u"-(,").contains(text.back())) {
    ValidInfo.ErrorNumber2 = 4008;
    return first;
  }
  if (QStringView(u"-),").contains(text.front())) {
    ValidInfo.ErrorNumber2 = 4009;
    return first;
  }
  if (text.contains(QStringLiteral(",,")) || text.contains(QStringLiteral("--")) ||
      text.contains(u' ')) {
    ValidInfo.ErrorNumber2 = 4010;
    return first;
  }
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    const QChar c = text.at(i);
    const QChar next = text.at(i + 1);
    if (c == u')' && !QStringView(u")(,-").contains(next)) {
      ValidInfo.ErrorNumber = 4011;
      return first;
    }
    if (c == u',' && (next == u')' || next == u'-')) {
      ValidInfo.ErrorNumber2 = 4012;
      return first;
    }
    if (c == u'-' && (next == u')' || next == u',')) {
      ValidInfo.ErrorNumber2 = 4013;
      return first;
    }
  }
  ValidInfo.ErrorNumber = 0;
  return nullptr;
}

TVClass_VorlixTreeNode* TVorlixTreeSEP3::CheckKlammer(TTV_ValidInfo& ValidInfo) {
  const bool balanced = OriExpression.count(u'(') == OriExpression.count(u')');
  for (TVClass_VorlixTreeNode* node = RootNode(); node; node = node->GetNext()) {
    const QString text = node->Text();
    if (balanced && text.isEmpty()) {
      ValidInfo.ErrorNumber = 4002;
      return node;
    }
    if (!balanced && (text.contains(u'(') || text.contains(u')'))) {
      ValidInfo.ErrorNumber = 2650;
      return node;
    }
  }
  if (!balanced) ValidInfo.ErrorNumber = 2650;
  return nullptr;
}

TVClass_VorlixTreeNode* TVorlixTreeSEP3::CheckFormalCodes(TTV_ValidInfo& ValidInfo) {
  for (TVClass_VorlixTreeNode* node = RootNode(); node; node = node->GetNext()) {
    if (!IsOperandNode(node)) continue;
    TSEP3_NodeCodeInfo info;
    info.Restriction->Assign(*ValidInfo.InFieldDictionaryRestriction);
    GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, info);
    if (info.Err != 0) {
      ValidInfo.ErrorNumber = info.Err;
      return node;
    }
  }
  return nullptr;
}

TVClass_VorlixTreeNode* TVorlixTreeSEP3::CheckUebergang(TTV_ValidInfo& ValidInfo) {
  for (TVClass_VorlixTreeNode* transition = RootNode(); transition;
       transition = transition->GetNext()) {
    if (transition->Text() != QString(SEP3Node::Transition)) continue;
    TSEP3_NodeCodeInfos codes;
    for (TVClass_VorlixTreeNode* node : CodesUnder(transition)) {
      auto info = std::make_unique<TSEP3_NodeCodeInfo>();
      GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, *info);
      codes.push_back(std::move(info));
    }
    if (codes.size() < 2) continue;
    const bool allSame = std::all_of(codes.begin(), codes.end(), [&](const auto& info) {
      return info->TheCode == codes.front()->TheCode;
    });
    if (allSame) continue;
    for (const auto& info : codes) {
      const TVClass_IDList* ids = TransitionIDs(*info);
      if (!ids || ids->Count() == 0) {
        Fail(ValidInfo, 4036);
        return info->Node;
      }
    }
    for (size_t k = 1; k < codes.size(); ++k) {
      const TVClass_IDList* ids = TransitionIDs(*codes[k]);
      bool shared = false;
      for (qint32 i = 0; i < ids->Count() && !shared; ++i) {
        const qint32 id = ids->GetID(i);
        shared = std::all_of(codes.begin(), codes.begin() + static_cast<qsizetype>(k),
                             [id](const auto& before) { return TransitionIDs(*before)->HasID(id); });
      }
      if (shared) continue;
      // The transition kinds that all codes before the failing one share.
      QStringList common;
      const TVClass_IDList* firstIDs = TransitionIDs(*codes.front());
      for (qint32 i = 0; i < firstIDs->Count(); ++i) {
        const qint32 id = firstIDs->GetID(i);
        if (std::all_of(codes.begin(), codes.begin() + static_cast<qsizetype>(k),
                        [id](const auto& before) { return TransitionIDs(*before)->HasID(id); }))
          common.append(QString::number(id));
      }
      Fail(ValidInfo, 4018, 4019, codes[k - 1]->Node);
      ValidInfo.ErrorExtInfo = common.join(u',');
      return codes[k]->Node;
    }
  }
  return nullptr;
}

TVClass_VorlixTreeNode* TVorlixTreeSEP3::CheckAttribut(TTV_ValidInfo& ValidInfo) {
  const bool petro = SameText(DefDict, QStringLiteral("S3PETRO"));
  const TVClass_Dictionary* petroDictionary = FindDictionary(QStringLiteral("S3PETRO"));
  const TVClass_Dictionary* sart = FindDictionary(QStringLiteral("S3SART"));
  if (petro && (!petroDictionary || !sart)) return nullptr;
  const qint32 mainType =
      petro ? static_cast<qint32>(petroDictionary->TYPES_GetTypeIDByTypeOption(2)) : 0;
  const qint32 option7Type =
      petro ? static_cast<qint32>(petroDictionary->TYPES_GetTypeIDByTypeOption(7)) : 0;

  auto resolve = [this](const std::vector<TVClass_VorlixTreeNode*>& ANodes) {
    TSEP3_NodeCodeInfos infos;
    for (TVClass_VorlixTreeNode* node : ANodes) {
      auto info = std::make_unique<TSEP3_NodeCodeInfo>();
      GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, *info);
      infos.push_back(std::move(info));
    }
    return infos;
  };

  for (TVClass_VorlixTreeNode* group = RootNode(); group; group = group->GetNext()) {
    if (group->Text() != QString(SEP3Node::AttributeGroup)) continue;
    TVClass_VorlixTreeNode* owner = group->ParentNode();
    const TSEP3_NodeCodeInfos attributes = resolve(CodesUnder(group));
    const TSEP3_NodeCodeInfos described =
        resolve(IsOperandNode(owner) ? std::vector<TVClass_VorlixTreeNode*>{owner}
                                     : CodesUnder(owner));

    for (const auto& code : described) {
      for (const auto& attribute : attributes) {
        if (attribute->TheCode == QStringLiteral("nf") && described.size() > 1) {
          Fail(ValidInfo, 4047);
          return attribute->Node;
        }
        if (!attribute->DictCode->AllowedAttributeOf(code->DictCode.get())) {
          Fail(ValidInfo, 4025, 4026, code->Node);
          return attribute->Node;
        }
      }
    }

    // Depth attributes: numbers of type 72, alone or as one interval.
    qint32 depthCount = 0;
    bool depthInEnumeration = false;
    for (const auto& attribute : attributes) {
      if (!attribute->DictCode->HasTypeID(72)) continue;
      ++depthCount;
      const TVClass_VorlixTreeNode* parent = attribute->Node->ParentNode();
      if (parent && parent->Text() == QString(SEP3Node::Enumeration)) depthInEnumeration = true;
    }
    // An interval is a transition of exactly two numbers, the smaller first.
    auto checkInterval = [&](const TSEP3_NodeCodeInfo& AAttribute) -> bool {
      TVClass_VorlixTreeNode* parent = AAttribute.Node->ParentNode();
      if (!parent || parent->Text() != QString(SEP3Node::Transition)) return true;
      const TSEP3_NodeCodeInfos members = resolve(CodesUnder(parent));
      if (members.size() > 2) {
        Fail(ValidInfo, 4050);
        return false;
      }
      // A member that is no number is reported by the other checks.
      if (members.size() == 2 && IsNumberInfo(*members[0]) && IsNumberInfo(*members[1]) &&
          NumberOf(*members[0]) >= NumberOf(*members[1])) {
        Fail(ValidInfo, 4052);
        return false;
      }
      return true;
    };
    for (const auto& attribute : attributes) {
      if (!attribute->DictCode->HasTypeID(72)) continue;
      for (const auto& code : described) {
        if (code->DictCode->HasAttributeID(72)) {
          QString digits;
          const double depth = NumberOf(*attribute, &digits);
          const qsizetype point = digits.indexOf(u'.');
          if (point >= 0 && digits.size() - point - 1 > 2) {
            Fail(ValidInfo, 4039);
            return attribute->Node;
          }
          if ((OK != 0 || UK != 0) && (depth < OK || depth > UK)) {
            Fail(ValidInfo, 4038);
            return attribute->Node;
          }
          if (!checkInterval(*attribute)) return attribute->Node;
        } else {
          if (!checkInterval(*attribute)) return attribute->Node;
          if (depthCount > 2 || (depthCount > 1 && depthInEnumeration)) {
            Fail(ValidInfo, 4053);
            return code->Node;
          }
        }
      }
    }

    // Layer types belong into their own field, not into attributes of main components.
    if (petro && CountParentAtt(group) < (IsSubLayer ? 1 : 2)) {
      for (const auto& attribute : attributes) {
        if (!sart->TYPES_CodeHasType(attribute->TheCode, 86)) continue;
        for (const auto& code : described) {
          if ((mainType != 0 && code->DictCode->HasTypeID(mainType)) ||
              (option7Type != 0 && code->DictCode->HasTypeID(option7Type))) {
            if (IsSubLayer) Fail(ValidInfo, 4051, 0, code->Node);
            else Fail(ValidInfo, 4029, 4030, code->Node);
            return attribute->Node;
          }
        }
      }
    }
  }
  return nullptr;
}

TVClass_VorlixTreeNode* TVorlixTreeSEP3::FirstCodeWithoutType(TTV_ValidInfo& ValidInfo,
                                                              quint32 ATypeID, qint32 AFirstError,
                                                              qint32 ALaterError,
                                                              qint32 AListError) {
  // Without the type in the dictionary no code could pass: nothing to check.
  if (ATypeID == 0) return nullptr;
  const std::vector<TVClass_VorlixTreeNode*> codes = CodesUnder(RootNode());
  for (size_t i = 0; i < codes.size(); ++i) {
    TSEP3_NodeCodeInfo info;
    GetNodeCodeInfo(codes[i], 0, TWB_WhatText::Klartext, info);
    if (info.DictCode->HasTypeID(static_cast<qint32>(ATypeID))) continue;
    Fail(ValidInfo, i == 0 ? AFirstError : ALaterError, AListError, codes[i]);
    return codes[i];
  }
  return nullptr;
}

TVClass_VorlixTreeNode* TVorlixTreeSEP3::CheckAufzahl(TTV_ValidInfo& ValidInfo) {
  if (!SameText(DefDict, QStringLiteral("S3PETRO"))) return nullptr;
  const TVClass_Dictionary* dictionary = FindDictionary(DefDict);
  if (!dictionary) return nullptr;
  return FirstCodeWithoutType(ValidInfo, dictionary->TYPES_GetTypeIDByTypeOption(2), 4031,
                              4027, 4032);
}

TVClass_VorlixTreeNode* TVorlixTreeSEP3::CheckSARTFld(TTV_ValidInfo& ValidInfo) {
  if (!SameText(DefDict, QStringLiteral("S3SART"))) return nullptr;
  if (!FindDictionary(DefDict)) return nullptr;
  return FirstCodeWithoutType(ValidInfo, 86, 4033, 4453, 4452);
}

// ---------------------------------------------------------------------------
// Messages

namespace {
TVClass_VorlixTreeNode* RelatedTreeNode(const TTV_ValidInfo& ValidInfo) {
  return dynamic_cast<TVClass_VorlixTreeNode*>(ValidInfo.ErrorRelNode);
}

bool NamesNode(const TTV_ValidInfo& ValidInfo) {
  return (ValidInfo.ErrorNumber == 4018 || ValidInfo.ErrorNumber == 4025 ||
          ValidInfo.ErrorNumber == 4029) &&
         RelatedTreeNode(ValidInfo);
}

QString NamedNodeText(const TTV_ValidInfo& ValidInfo) {
  return LoadResTextFmt(static_cast<quint16>(ValidInfo.ErrorNumber),
                        {RelatedTreeNode(ValidInfo)->Text()});
}

const QString TwoReturns = QStringLiteral("\r\r");
} // namespace

QString TVorlixTreeSEP3::GetErrorMsg(const TTV_ValidInfo& ValidInfo) {
  if (NamesNode(ValidInfo))
    return NamedNodeText(ValidInfo) + TwoReturns +
           LoadResText(static_cast<quint16>(ValidInfo.ErrorNumber2));
  if (ValidInfo.ErrorNumber != 0)
    return LoadResText(static_cast<quint16>(ValidInfo.ErrorNumber)) + TwoReturns +
           LoadResText(static_cast<quint16>(ValidInfo.ErrorNumber2));
  return ValidInfo.ErrorMessage;
}

QString TVorlixTreeSEP3::GetErrorMsgKAB(const TTV_ValidInfo& ValidInfo) {
  if (NamesNode(ValidInfo)) return NamedNodeText(ValidInfo);
  return LoadResText(static_cast<quint16>(ValidInfo.ErrorNumber)) + TwoReturns +
         LoadResText(static_cast<quint16>(ValidInfo.ErrorNumber2));
}

bool TVorlixTreeSEP3::FillErrorShowList(const TTV_ValidInfo& ValidInfo, QStringList& List) const {
  const qint32 number = ValidInfo.ErrorNumber;
  if (number != 4018 && number != 4025 && number != 4027 && number != 4031 && number != 4033 &&
      number != 4453)
    return false;
  TVClass_VorlixTreeNode* node = RelatedTreeNode(ValidInfo);
  TSEP3_NodeCodeInfo info;
  if (!node || !GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, info) || !info.CodeFound ||
      !info.TypOK)
    return true;
  const TVClass_Dictionary* dictionary = FindDictionary(info.DicDesc);
  if (!dictionary) return true;
  QStringList ids;
  qint32 listNumber = 0;
  switch (number) {
  case 4018:
    listNumber = 1;
    ids = ValidInfo.ErrorExtInfo.split(u',', Qt::SkipEmptyParts);
    break;
  case 4025:
    if (const TVClass_IDList* attributes = info.DictCode->CodeTypes()->Attributes())
      ids = attributes->GetSeparatedIDs(u',').split(u',', Qt::SkipEmptyParts);
    break;
  case 4033:
  case 4453:
    ids = {QStringLiteral("86")};
    break;
  default:
    ids = {QString::number(dictionary->TYPES_GetTypeIDByTypeOption(2))};
    break;
  }
  if (!ids.isEmpty()) dictionary->TYPES_GetCodesByTypeList(listNumber, ids, List, false);
  return true;
}

void TVorlixTreeSEP3::ReplaceNodeChars(bool /*DictionaryKA4*/) {
  static const struct {
    QChar Char;
    quint16 TextID;
  } Display[] = {{SEP3Node::Root, 4041},
                 {SEP3Node::Enumeration, 4042},
                 {SEP3Node::Transition, 4043},
                 {SEP3Node::AttributeGroup, 4044},
                 {SEP3Node::Blank, 2651}};
  for (TVClass_VorlixTreeNode* node = RootNode(); node; node = node->GetNext()) {
    for (const auto& display : Display) {
      if (node->Text() == QString(display.Char)) {
        node->SetText(LoadResText(display.TextID));
        break;
      }
    }
  }
}
