#include "schema/dictionaries/VorlixTreeSep3.h"

#include "core/VorlixIDList.h"
#include "core/VorlixResText.h"
#include "core/VorlixValidation.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryFinder.h"
#include "util/Ext_Str_Codes.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"

#include <algorithm>
#include <functional>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVorlixTreeSEP3, TVorlix_FormelTree, {})
// clang-format on

// ---------------------------------------------------------------------------
// Node infos

TSEP3_NodeCodeInfo::TSEP3_NodeCodeInfo()
    : Restriction(std::make_unique<TDictionaryQueryRestriction>()),
      DictCode(TV_Vorlix::CreateRoot<TVClass_DictionaryCode>()) {}

TSEP3_NodeCodeInfo::~TSEP3_NodeCodeInfo() = default;

void TSEP3_NodeCodeInfo::SetDictCode(const TVClass_DictionaryCode* ACode) {
  if (!ACode) return;
  DictCode = TV_Vorlix::CreateRoot<TVClass_DictionaryCode>();
  DictCode->AssignClass(ACode);
  CodeFound = true;
  TypOK = DictCode->CodeTypes() && DictCode->CodeTypes()->HasTypeInfo();
}

bool TSEP3_NodeCodeInfo::NormTypeInCodeTypeList(quint32 ANormType) const {
  if (!TypOK || !Finder) return false;
  const TVClass_Dictionary* dictionary = Finder->GetDictionaryByDescriptor(DicDesc);
  const TVClass_IDList* types = DictCode->CodeTypes() ? DictCode->CodeTypes()->Types() : nullptr;
  if (!dictionary || !types) return false;
  for (qint32 i = 0; i < types->Count(); ++i) {
    if (dictionary->TYPES_GetTypeOptionOfType(static_cast<quint32>(types->GetID(i))) == ANormType)
      return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Parsing into a work tree

namespace {

struct TWorkNode {
  QString Text;
  TWorkNode* Parent = nullptr;
  std::vector<std::unique_ptr<TWorkNode>> Children;

  TWorkNode* Add(const QString& AText) {
    Children.push_back(std::make_unique<TWorkNode>());
    Children.back()->Text = AText;
    Children.back()->Parent = this;
    return Children.back().get();
  }
  qsizetype IndexOf(const TWorkNode* AChild) const {
    for (qsizetype i = 0; i < static_cast<qsizetype>(Children.size()); ++i)
      if (Children[i].get() == AChild) return i;
    return -1;
  }
};

// Pre-order successor of a node within the work tree.
TWorkNode* NextWorkNode(TWorkNode* ANode) {
  if (!ANode->Children.empty()) return ANode->Children.front().get();
  for (TWorkNode* node = ANode; node->Parent; node = node->Parent) {
    const qsizetype index = node->Parent->IndexOf(node);
    if (index + 1 < static_cast<qsizetype>(node->Parent->Children.size()))
      return node->Parent->Children[index + 1].get();
  }
  return nullptr;
}

// The formula parser's operator search and parenthesis stripping, bound to a tree.
using TFindOperator = std::function<void(const QString&, qint32&, qint32&)>;
using TStripParentheses = std::function<QString(const QString&)>;

// Builds the nodes iteratively, so that a long chain of operators cannot
// exhaust the stack.
void BuildWorkTree(TWorkNode* ATop, const TFindOperator& AFindOperator,
                   const TStripParentheses& AStripParentheses,
                   const std::function<QString(qint32)>& AOpName) {
  std::vector<TWorkNode*> pending{ATop};
  while (!pending.empty()) {
    TWorkNode* node = pending.back();
    pending.pop_back();
    qint32 position = 0;
    qint32 slot = 0;
    AFindOperator(node->Text, position, slot);
    if (slot == 0) {
      node->Text = AStripParentheses(node->Text);
      continue;
    }
    const QString symbol = AOpName(slot);
    const QString left = AStripParentheses(node->Text.left(position - 1));
    const QString right = AStripParentheses(node->Text.mid(position - 1 + symbol.size()));
    // Only the transition may lack its left operand (a prefix minus).
    if (!(symbol == QString(SEP3Node::Transition) && left.isEmpty()))
      pending.push_back(node->Add(left));
    pending.push_back(node->Add(right));
    node->Text = symbol;
  }
}

// Moves the children of nested nodes with the same operator up into their
// parent, keeping the order of the string.
void FlattenOperator(TWorkNode* ATop, QChar ASymbol) {
  for (TWorkNode* node = ATop; node; node = NextWorkNode(node)) {
    if (node->Text != QString(ASymbol)) continue;
    bool changed = true;
    while (changed) {
      changed = false;
      for (qsizetype i = 0; i < static_cast<qsizetype>(node->Children.size()); ++i) {
        if (node->Children[i]->Text != QString(ASymbol)) continue;
        std::unique_ptr<TWorkNode> child = std::move(node->Children[i]);
        node->Children.erase(node->Children.begin() + i);
        // The grandchildren go to the front of the node's children.
        for (qsizetype k = static_cast<qsizetype>(child->Children.size()) - 1; k >= 0; --k) {
          child->Children[k]->Parent = node;
          node->Children.insert(node->Children.begin(), std::move(child->Children[k]));
        }
        changed = true;
        break;
      }
    }
  }
}

// The three passes over attribute nodes ("®"), each repeated from the top
// after every change: an empty first operand goes, a node with one operand
// is replaced by it, and a node with more operands gives its first operand
// an attribute group holding the others.
enum class TAttributePass { DropEmptyFirst, ReplaceSingle, MakeGroup };

bool ChangeAttributeNode(TWorkNode* ATop, TAttributePass APass) {
  for (TWorkNode* node = ATop; node; node = NextWorkNode(node)) {
    if (node->Text != QString(SEP3Node::Attribute) || !node->Parent) continue;
    const size_t count = node->Children.size();
    if (APass == TAttributePass::DropEmptyFirst) {
      if (count < 2 || !node->Children.front()->Text.isEmpty()) continue;
      node->Children.erase(node->Children.begin());
      return true;
    }
    if ((APass == TAttributePass::ReplaceSingle) != (count == 1) || count == 0) continue;
    TWorkNode* parent = node->Parent;
    const qsizetype index = parent->IndexOf(node);
    std::unique_ptr<TWorkNode> self = std::move(parent->Children[index]);
    std::unique_ptr<TWorkNode> first = std::move(self->Children.front());
    self->Children.erase(self->Children.begin());
    if (!self->Children.empty()) {
      TWorkNode* group = first->Add(QString(SEP3Node::AttributeGroup));
      for (std::unique_ptr<TWorkNode>& child : self->Children) {
        child->Parent = group;
        group->Children.push_back(std::move(child));
      }
    }
    first->Parent = parent;
    parent->Children[index] = std::move(first);
    return true;
  }
  return false;
}

// Characters that were no delimiters were hidden from the parser.
QString RestoreHiddenChars(const QString& AText) {
  QString text = AText;
  text.replace(QChar(0x00C5), u'(');
  text.replace(QChar(0x00C6), u')');
  text.replace(QChar(0x00C7), u'-');
  text.replace(QChar(0x00C8), u',');
  return text;
}

bool SameText(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

} // namespace

// ---------------------------------------------------------------------------
// Creation and building

void TVorlixTreeSEP3::CreateRuntimeFields() {
  // Not the formula tree's own step: code strings know no functions, so that
  // a code such as "ln" stays an operand.
  TVClass_VorlixTree::CreateRuntimeFields();
  SetOpNames();
  SetExpression(QString());
  VorlixType = VorlixFormulaType::Empty;
  CurrentNumberUnit = TCurrentNumberUnit::NumberUnitMeter;
}

void TVorlixTreeSEP3::SetOpNames() {
  for (qint32 slot = 1; slot <= OpCount; ++slot)
    SetOpName(slot, QStringLiteral("~"));
  SetOpName(2, QString(SEP3Node::Transition));
  SetOpName(3, QString(SEP3Node::Attribute));
  SetOpName(12, QString(SEP3Node::Enumeration));
}

TVClass_Dictionary* TVorlixTreeSEP3::FindDictionary(const QString& ADescriptor) const {
  if (!FDictionaryFinder || ADescriptor.isEmpty()) return nullptr;
  return FDictionaryFinder->GetDictionaryByDescriptor(ADescriptor);
}

void TVorlixTreeSEP3::CreateTree(const QString& DictionaryDesc, const QString& Inhalt, double AOK,
                                 double AUK, bool AIsSubLayer, qint32 /*TeilStringIndex*/) {
  CreateTreeSEP3(DictionaryDesc, Inhalt, AOK, AUK, AIsSubLayer);
}

void TVorlixTreeSEP3::CreateTreeSEP3(const QString& ADefDict, const QString& Inhalt, double AOK,
                                     double AUK, bool AIsSubLayer) {
  const QString content = TrimBlanksRight(Inhalt);
  const TVClass_Dictionary* dictionary = FindDictionary(ADefDict);
  if (content.isEmpty() || !dictionary) return;
  DefDict = ADefDict;
  VorlixType = VorlixFormulaType::SEP3Syntax;
  OriExpression = content;
  OK = AOK;
  UK = AUK;
  IsSubLayer = AIsSubLayer;
  const QString delimiters = dictionary->Description()->Delimiters();
  QString working = content;
  if (delimiters.contains(u'+')) working.replace(u'+', u'-');
  while (TVClass_VorlixTreeNode* node = Items()->GetFirstNode())
    node->Delete();

  QString formula;
  for (qsizetype i = 0; i < working.size(); ++i) {
    const QChar c = working.at(i);
    if (c == u' ') {
      formula += SEP3Node::Blank;
    } else if (c == u'(') {
      if (delimiters.contains(u'(')) {
        formula += SEP3Node::Attribute;
        formula += u'(';
        if (i + 1 < working.size() && working.at(i + 1) == u')') formula += SEP3Node::Blank;
      } else {
        formula += QChar(0x00C5);
      }
    } else if (c == u')') {
      formula += delimiters.contains(u')') ? c : QChar(0x00C6);
    } else if (c == u',') {
      formula += delimiters.contains(u',') ? SEP3Node::Enumeration : QChar(0x00C8);
    } else if (c == u'-') {
      formula += delimiters.contains(u'-') ? c : QChar(0x00C7);
    } else {
      formula += c;
    }
  }

  TWorkNode root;
  root.Text = QString(SEP3Node::Root);
  TWorkNode* top = root.Add(StripParentheses(TrimBlanksRight(formula)));
  BuildWorkTree(
      top, [this](const QString& AText, qint32& APos, qint32& ASlot) { FindOperator(AText, APos, ASlot); },
      [this](const QString& AText) { return StripParentheses(AText); },
      [this](qint32 ASlot) { return OpName(ASlot); });
  FlattenOperator(&root, SEP3Node::Enumeration);
  FlattenOperator(&root, SEP3Node::Transition);
  for (TAttributePass pass : {TAttributePass::DropEmptyFirst, TAttributePass::ReplaceSingle,
                              TAttributePass::MakeGroup}) {
    while (ChangeAttributeNode(&root, pass)) {
    }
  }
  for (TWorkNode* node = &root; node; node = NextWorkNode(node))
    node->Text = RestoreHiddenChars(node->Text);

  // Copy breadth by breadth so that deep trees need no recursion.
  std::vector<std::pair<const TWorkNode*, TVClass_VorlixTreeNode*>> pending{
      {&root, Items()->AddChild(nullptr, root.Text)}};
  while (!pending.empty()) {
    auto [work, node] = pending.back();
    pending.pop_back();
    for (const std::unique_ptr<TWorkNode>& child : work->Children)
      pending.emplace_back(child.get(), Items()->AddChild(node, child->Text));
  }
}

double TVorlixTreeSEP3::GetDepthFromObThickness(double AThickness) const {
  return AThickness < UK - OK ? OK + AThickness : AThickness;
}

double TVorlixTreeSEP3::GetDepthFromUnThickness(double AThickness) const {
  return AThickness < UK - OK ? UK - AThickness : AThickness;
}

// ---------------------------------------------------------------------------
// Operands

QString TVorlixTreeSEP3::GetDicDesc(const QString& TheCode, bool& HasSZ) const {
  static const struct {
    const char16_t* Prefix;
    const char16_t* Dictionary;
  } Prefixes[] = {{u"S:", u"S3STRAT"}, {u"P:", u"S3PETRO"}, {u"G:", u"S3GENES"},
                  {u"F:", u"S3FARBE"}, {u"Z:", u"S3ZUSAT"}, {u"R:", u"S3BOGRP"}};
  HasSZ = false;
  for (const auto& prefix : Prefixes) {
    if (TheCode.startsWith(QString::fromUtf16(prefix.Prefix))) {
      HasSZ = true;
      return QString::fromUtf16(prefix.Dictionary);
    }
  }
  return DefDict;
}

bool TVorlixTreeSEP3::GetNodeCodeInfo(TVClass_VorlixTreeNode* ANode,
                                      TSEP3_NodeCodeInfo& NodeCodeInfo) const {
  return GetNodeCodeInfo(ANode, 0, TWB_WhatText::SEP, NodeCodeInfo);
}

namespace {
// The code types of the dictionary's type parameter with the type option.
void CopyTypesOfOption(const TVClass_Dictionary& ADictionary, quint32 AOption,
                       TSEP3_NodeCodeInfo& AInfo) {
  const TVClass_DictionaryTypeParam* param =
      ADictionary.TypeParams() ? ADictionary.TypeParams()->FindParamByTypeOption(AOption)
                               : nullptr;
  if (param && param->TypeTypes()) AInfo.DictCode->CodeTypes()->AssignClass(param->TypeTypes());
  AInfo.CodeFound = true;
  AInfo.TypOK = AInfo.DictCode->CodeTypes()->HasTypeInfo();
}

quint16 LanguageOrDefault(const TVClass_Dictionary& ADictionary, quint16 ALanguage) {
  return ALanguage != 0 ? ALanguage : ADictionary.Description()->DefaultStandard();
}
} // namespace

bool TVorlixTreeSEP3::GetNodeCodeInfo(TVClass_VorlixTreeNode* ANode, quint16 TranslateTRC,
                                      TWB_WhatText TranslateTXWhat,
                                      TSEP3_NodeCodeInfo& NodeCodeInfo) const {
  if (!ANode || ANode->Text().isEmpty() || IsStructureNode(ANode)) return false;
  TSEP3_NodeCodeInfo& info = NodeCodeInfo;
  info.Finder = FDictionaryFinder;
  info.Node = ANode;
  info.TheCode = ANode->Text();
  info.DicDesc = GetDicDesc(info.TheCode, info.HasSZ);
  if (info.HasSZ) {
    info.TheCode.remove(0, 2);
    if (info.TheCode.isEmpty()) {
      info.Err = 4016;
      return true;
    }
  }
  const TVClass_Dictionary* dictionary =
      FindDictionary(info.AlterDict.isEmpty() ? info.DicDesc : info.AlterDict);
  if (!dictionary) {
    info.Err = 1861;
    return true;
  }
  const quint16 language = LanguageOrDefault(*dictionary, TranslateTRC);
  const bool inAttribute = IsAttribut(ANode);
  const bool colourDictionary = SameText(info.DicDesc, QStringLiteral("S3FARBE"));

  bool wellFormed = false;
  if (colourDictionary && ParseMunsellCode(info.TheCode, wellFormed) && wellFormed) {
    if (!inAttribute) {
      info.Err = 4040;
      return true;
    }
    CopyTypesOfOption(*dictionary, TVClass_DictionaryTypeParam::tpo_Colour, info);
    info.Klar = info.TheCode;
    info.TheType = TSEP3_CodeType::sct_Munsell;
    return true;
  }

  info.FZ = u' ';
  info.Zahl = 0;
  if (!info.TheCode.isEmpty() && QStringView(u"?!%").contains(info.TheCode.back())) {
    info.FZ = info.TheCode.back();
    info.TheCode.chop(1);
  }
  if (!dictionary->SEARCH_CodeInExtIntCodes(info.TheCode))
    info.Zahl = StripQuantityDigit(info.TheCode, u'1', u'5');

  bool found = false;
  QString text;
  const TVClass_DictionaryCode* code = nullptr;
  if (dictionary->Description()->AllowConcatCode()) {
    TVorlixStringObjects parts;
    dictionary->SEARCH_ConcatCodes(info.TheCode, info.Restriction.get(), parts);
    bool failed = false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
      const auto* part = dynamic_cast<const TVClass_DictionaryCode*>(parts[i].Object);
      if (!part) {
        if (parts[i].Text != QStringLiteral("=")) {
          text += parts[i].Text;
          failed = true;
        }
        continue;
      }
      if (!code) {
        code = part;
        info.SetDictCode(code);
      }
      const QString partText = part->TranslationLong(language, true);
      if (i + 1 < parts.size() && parts[i + 1].Text == QStringLiteral("=")) {
        text += dictionary->SEARCH_ReplaceLich(partText, language);
      } else {
        if (language == 5 && !text.isEmpty()) text += u'-';
        text += partText;
      }
    }
    found = code && !failed;
  } else {
    QChar follow = info.FZ;
    code = dictionary->SEARCH_CODEExt(info.TheCode, follow, info.Restriction.get());
    if (code) {
      info.FZ = follow.isNull() ? QChar(u' ') : follow;
      info.SetDictCode(code);
      found = true;
      text = TranslateTXWhat != TWB_WhatText::DIN
                 ? code->TranslationLong(language, true)
                 : AppendSuffixOrMacron(code->TranslationNorm(language),
                                        dictionary->PARAMS_GetNormExtension(info.Zahl, language));
    }
  }
  if (text.isEmpty()) text = info.TheCode;
  info.CodeLong = text;
  if (found && TranslateTXWhat != TWB_WhatText::DIN) {
    const QString number =
        dictionary->PARAMS_GetNumberTranslation(info.Zahl, language, code->TranslateNumberType());
    if (!number.isEmpty()) text = number + u' ' + text;
  }
  if (!found && info.Zahl != 0) text += QString::number(info.Zahl);
  if (info.FZ != u' ') text += info.FZ;
  info.Klar = text;
  if (found) info.TheType = TSEP3_CodeType::sct_Code;

  if (found && info.Zahl != 0 &&
      code->TranslateNumberType() == TDictCodeTranslateNumberType::dctnu_Empty) {
    info.Err = 4022;
    info.TheCode += QString::number(info.Zahl);
    return true;
  }

  if (!found) {
    QString rest = info.TheCode;
    QChar comparison = u' ';
    if (!rest.isEmpty() && (rest.front() == u'<' || rest.front() == u'>')) {
      comparison = rest.front();
      rest.remove(0, 1);
    }
    if (rest.isEmpty() || IsPointFloatText(rest)) {
      if (!inAttribute) {
        info.Err = 4080;
        return true;
      }
      info.GGZ = comparison;
      info.Klar = comparison == u' ' ? QString() : QString(comparison);
      if (info.FZ == u'%') {
        if (rest.contains(u'.')) {
          info.Err = 4014;
          return true;
        }
        CopyTypesOfOption(*dictionary, TVClass_DictionaryTypeParam::tpo_Percent, info);
        info.Klar += rest + u'%';
        info.TheType = TSEP3_CodeType::sct_ProzentZahl;
      } else {
        const qsizetype point = rest.indexOf(u'.');
        if (point >= 0 && rest.size() - point - 1 > 5) {
          info.Err = 4015;
          return true;
        }
        info.Klar += rest;
        switch (CurrentNumberUnit) {
        case TCurrentNumberUnit::NumberUnitGrad:
          info.Klar += QChar(0x00B0);
          info.TheType = TSEP3_CodeType::sct_GradZahl;
          break;
        case TCurrentNumberUnit::NumberUnitMeter:
          info.Klar += u'm';
          info.TheType = TSEP3_CodeType::sct_Zahl;
          break;
        case TCurrentNumberUnit::NumberUnitEmpty:
          info.TheType = TSEP3_CodeType::sct_Zahl;
          break;
        }
        dictionary->TYPES_DefineNumberType(info.DictCode->CodeTypes());
        info.CodeFound = true;
        info.TypOK = true;
      }
      found = true;
    }
  }

  if (!found) {
    bool complete = false;
    info.Err =
        colourDictionary && ParseMunsellCode(info.TheCode, complete) ? 4037 : 1857;
    return true;
  }
  if (!info.TypOK) {
    info.Err = 4017;
  } else if (!inAttribute && info.DictCode->HasTypeID(89)) {
    info.Err = 4055;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Structure

bool TVorlixTreeSEP3::NodeIsAttributChar(const TVClass_VorlixTreeNode* ANode) {
  if (!ANode) return false;
  const QString text = ANode->Text();
  return text == QString(SEP3Node::AttributeGroup) || text == QString(SEP3Node::AttributeMark) ||
         text == LoadResText(4044);
}

bool TVorlixTreeSEP3::IsAttribut(const TVClass_VorlixTreeNode* ANode) {
  return CountParentAtt(ANode) > 0;
}

qint32 TVorlixTreeSEP3::CountParentAtt(const TVClass_VorlixTreeNode* ANode) {
  qint32 count = 0;
  for (const TVClass_VorlixTreeNode* node = ANode ? ANode->ParentNode() : nullptr; node;
       node = node->ParentNode())
    if (NodeIsAttributChar(node)) ++count;
  return count;
}

bool TVorlixTreeSEP3::HasDirectAttribut(const TVClass_VorlixTreeNode* ANode,
                                        TVClass_VorlixTreeNode*& AttNode) {
  AttNode = nullptr;
  if (!ANode) return false;
  for (TVClass_VorlixTreeNode* child = ANode->GetFirstChild(); child;
       child = child->GetNextSibling()) {
    if (child->Text() == QString(SEP3Node::AttributeGroup)) {
      AttNode = child;
      return true;
    }
  }
  return false;
}

bool TVorlixTreeSEP3::HasAttribut(const TVClass_VorlixTreeNode* ANode,
                                  TVClass_VorlixTreeNode*& AttNode) {
  if (HasDirectAttribut(ANode, AttNode)) return true;
  const TVClass_VorlixTreeNode* parent = ANode ? ANode->ParentNode() : nullptr;
  if (!parent) return false;
  const QString text = parent->Text();
  if (text == QString(SEP3Node::Enumeration) || text == QString(SEP3Node::Transition) ||
      text == QString(SEP3Node::TransitionMark))
    return HasDirectAttribut(parent, AttNode);
  return false;
}

TVClass_VorlixTreeNode* TVorlixTreeSEP3::DoNextSkipAtt(const TVClass_VorlixTreeNode* ANode) {
  if (!ANode) return nullptr;
  TVClass_VorlixTreeNode* next = ANode->GetNext();
  while (next && NodeIsAttributChar(next)) {
    // Past the group's whole subtree.
    TVClass_VorlixTreeNode* after = nullptr;
    for (const TVClass_VorlixTreeNode* node = next; node && !after; node = node->ParentNode())
      after = node->GetNextSibling();
    next = after;
  }
  return next;
}

bool TVorlixTreeSEP3::IsStructureNode(const TVClass_VorlixTreeNode* ANode) {
  if (!ANode) return false;
  const QString text = ANode->Text();
  if (text.size() == 1) {
    const QChar c = text.front();
    if (c == SEP3Node::Root || c == SEP3Node::Enumeration || c == SEP3Node::Transition ||
        c == SEP3Node::AttributeGroup || c == SEP3Node::Blank || c == SEP3Node::Attribute ||
        c == SEP3Node::TransitionMark || c == SEP3Node::AttributeMark)
      return true;
  }
  static const quint16 DisplayTexts[] = {4041, 4042, 4043, 4044, 2651};
  return std::any_of(std::begin(DisplayTexts), std::end(DisplayTexts),
                     [&](quint16 id) { return text == LoadResText(id); });
}

void TVorlixTreeSEP3::GetSubCodeList(TVClass_VorlixTreeNode* ParentNode,
                                     TVClass_VorlixTreeNode* ExcludeThisNode,
                                     TSEP3_NodeCodeInfos& CodeList) const {
  if (!ParentNode) return;
  for (TVClass_VorlixTreeNode* node = DoNextSkipAtt(ParentNode);
       node && node->HasAsParent(ParentNode); node = DoNextSkipAtt(node)) {
    if (node == ExcludeThisNode || IsStructureNode(node)) continue;
    auto info = std::make_unique<TSEP3_NodeCodeInfo>();
    if (GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, *info)) CodeList.push_back(std::move(info));
  }
}

bool TVorlixTreeSEP3::IsSubLayerNode(TVClass_VorlixTreeNode* ANode) const {
  const TVClass_Dictionary* sart = FindDictionary(QStringLiteral("S3SART"));
  if (!sart) return false;
  TSEP3_NodeCodeInfo info;
  if (!GetNodeCodeInfo(ANode, 0, TWB_WhatText::Klartext, info) || info.TheCode.isEmpty())
    return false;
  if (info.HasSZ && !ANode->Text().startsWith(QStringLiteral("P:"))) return false;
  QString code = info.TheCode;
  if (!code.isEmpty() && code.back() >= u'1' && code.back() <= u'5') code.chop(1);
  if (!sart->TYPES_CodeHasType(code, 86)) return false;
  if (!info.CodeFound) return true;
  const TVClass_Dictionary* own = FindDictionary(info.DicDesc);
  return own && (own->TYPES_CodeHasTypeNameInList(info.TheCode, QStringLiteral("Attri_A"), 0) ||
                 own->TYPES_CodeHasTypeNameInList(info.TheCode, QStringLiteral("Attri_B"), 0));
}

bool TVorlixTreeSEP3::CheckTyp(TVClass_VorlixTreeNode* ANode, const QString& Nodetyp) const {
  if (!ANode) return false;
  if (Nodetyp == QString(SEP3Node::Enumeration) || Nodetyp == QString(SEP3Node::Transition) ||
      Nodetyp == QString(SEP3Node::AttributeGroup) || Nodetyp == QString(SEP3Node::Root))
    return ANode->Text() == Nodetyp;
  bool ok = false;
  const qint32 typeID = Nodetyp.toInt(&ok);
  if (!ok) return false;
  TSEP3_NodeCodeInfo info;
  return GetNodeCodeInfo(ANode, info) && info.CodeFound && info.TypOK &&
         info.DictCode->HasTypeID(typeID);
}

// ---------------------------------------------------------------------------
// Matching

bool TVorlixTreeSEP3::CodeQuantOK(const TSEP3_NodeCodeInfo& NodeCodeInfo,
                                  const QStringList& ListQuant) {
  if (ListQuant.isEmpty() || NodeCodeInfo.TheType != TSEP3_CodeType::sct_Code) return true;
  const QString quantity =
      NodeCodeInfo.Zahl == 0 ? QStringLiteral("3") : QString::number(NodeCodeInfo.Zahl);
  return ListQuant.contains(quantity);
}

bool TVorlixTreeSEP3::CodeFZOK(const TSEP3_NodeCodeInfo& NodeCodeInfo, const QStringList& ListFZ) {
  return ListFZ.isEmpty() || ListFZ.contains(QString(NodeCodeInfo.FZ));
}

bool TVorlixTreeSEP3::CodeMatching(const TSEP3_NodeCodeInfo& NodeCodeInfo,
                                   const TVClass_Dictionary* TheDic, const QString& SearchString,
                                   const QStringList& ListQuant, const QStringList& ListFZ) const {
  bool matches = false;
  if (SearchString.startsWith(QStringLiteral("INTREE"), Qt::CaseInsensitive)) {
    if (!TheDic || !TheDic->TREE_HasTree()) return false;
    TVClass_DictionaryTreeNode* treeNode =
        TheDic->TREE_GetTreeNodeByCode(TrimBlanks(SearchString.mid(6)));
    if (!treeNode) return false;
    TDictionaryCodeRefs codes;
    TheDic->TREE_GetTreeNodeCodes(treeNode, codes);
    for (qint32 i = 0; i < codes.Count() && !matches; ++i)
      matches = CompareDictionaryCodes(codes.At(i)->Code(), NodeCodeInfo.TheCode) == 0;
  } else {
    matches = WildcardMatch(NodeCodeInfo.TheCode, SearchString, u'%', u'_', true);
  }
  return matches && CodeQuantOK(NodeCodeInfo, ListQuant) && CodeFZOK(NodeCodeInfo, ListFZ);
}

bool TVorlixTreeSEP3::CodeMatchingInList(const TSEP3_NodeCodeInfos& CodeList,
                                         const TVClass_Dictionary* TheDic,
                                         const QString& SearchString,
                                         const QStringList& ListQuant,
                                         const QStringList& ListFZ) const {
  return std::any_of(CodeList.begin(), CodeList.end(), [&](const auto& info) {
    return CodeMatching(*info, TheDic, SearchString, ListQuant, ListFZ);
  });
}

bool TVorlixTreeSEP3::NodeCodeMatchingInList(const TSEP3_NodeCodeInfo& NodeCodeInfo,
                                             const TVClass_Dictionary* TheDic,
                                             const QStringList& ListDef,
                                             const QStringList& ListQuant,
                                             const QStringList& ListFZ) const {
  return std::any_of(ListDef.begin(), ListDef.end(), [&](const QString& search) {
    return CodeMatching(NodeCodeInfo, TheDic, search, ListQuant, ListFZ);
  });
}

void TVorlixTreeSEP3::GenerateDelimiterInfo() {
  QString rest = OriExpression;
  for (TVClass_VorlixTreeNode* node = RootNode(); node; node = node->GetNext()) {
    if (IsStructureNode(node) || node->Text().isEmpty()) continue;
    const qsizetype at = rest.indexOf(node->Text());
    if (at < 0) continue;
    const QString before = rest.left(at);
    node->StateIndex = before == QStringLiteral(",")   ? 1
                       : before == QStringLiteral("-") ? 2
                       : before == QStringLiteral("+") ? 3
                                                       : 4;
    rest = rest.mid(at + node->Text().size());
  }
}
