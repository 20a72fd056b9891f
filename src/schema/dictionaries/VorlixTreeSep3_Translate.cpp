// SEP3 code strings as readable text and as the grain portions of a layer.
#include "schema/dictionaries/VorlixTreeSep3.h"

#include "graphics/logelements/TWBO_GAnteile.h"
#include "core/VorlixIDList.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixFormatSettings.h"

#include <QRegularExpression>
#include <set>

namespace {

bool SameText(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

bool IsNumberType(TSEP3_CodeType AType) {
  return AType == TSEP3_CodeType::sct_Zahl || AType == TSEP3_CodeType::sct_GradZahl ||
         AType == TSEP3_CodeType::sct_ProzentZahl;
}

// "(fS-mS)" loses its brackets at the start of the text and wherever a "("
// stands before it, so that the gaps around a transition read as in fS-mS.
QString UnwrapBracketedTransitions(const QString& AText) {
  static const QRegularExpression Group(
      QStringLiteral(R"(\(([A-Za-z*+^"][A-Za-z0-9*+^"]*-[A-Za-z*+^"][A-Za-z0-9*+^"]*)\))"));
  QString result;
  qsizetype copied = 0;
  for (QRegularExpressionMatchIterator it = Group.globalMatch(AText); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const qsizetype start = match.capturedStart();
    if (start != 0 && !AText.left(start).contains(u'(')) continue;
    result += AText.mid(copied, start - copied) + match.captured(1);
    copied = match.capturedEnd();
  }
  return result + AText.mid(copied);
}

} // namespace

QString TVorlixTreeSEP3::TranslateGap(const QString& AGap, const TVClass_Dictionary* ADictionary,
                                      quint16 ALanguage, TWB_WhatText AWhat, bool AAppendBlanks,
                                      bool& ANumberMode) const {
  if (!ADictionary) return QString();
  const bool longText = AWhat != TWB_WhatText::DIN;
  QString result;
  for (qsizetype i = 0; i < AGap.size(); ++i) {
    const QChar c = AGap.at(i);
    if (c == u'(') {
      if (i == 0 || AGap.at(i - 1) != u'(') result += u' ';
      if (!ANumberMode) result += u'(';
    } else if (c == u')') {
      if (ANumberMode) ANumberMode = false;
      else result += u')';
    } else if (c == u'+') {
      const QString plus = ADictionary->PARAMS_GetPlusTranslation(ALanguage, longText);
      result += plus.isEmpty() ? QStringLiteral("+") : plus;
    } else if (c == u'-') {
      const QString minus = ADictionary->PARAMS_GetMinusTranslation(ALanguage, longText);
      result += minus.isEmpty() ? QStringLiteral("-") : minus;
    } else if (c == u',') {
      result += u',';
      if (AAppendBlanks) result += u' ';
    } else {
      result += c;
    }
  }
  return result;
}

QString TVorlixTreeSEP3::Translate(const QString& DictionaryDesc, bool /*DictionaryKA4*/,
                                   const QString& Inhalt, quint16 TranslateTRC,
                                   TWB_WhatText TranslateTXWhat, bool TranslateNodeChars,
                                   bool AppendBlanks) {
  CreateTree(DictionaryDesc, Inhalt, 0, 0, false);
  QString result;
  qsizetype layerTypeLength = -1;
  bool numberMode = false;
  CurrentNumberUnit = TCurrentNumberUnit::NumberUnitMeter;
  QString rest = UnwrapBracketedTransitions(OriExpression);
  const QChar decimalSeparator = FormatSettings()->DecimalSeparator;

  for (TVClass_VorlixTreeNode* node = RootNode(); node; node = node->GetNext()) {
    TSEP3_NodeCodeInfo info;
    if (!GetNodeCodeInfo(node, TranslateTRC, TranslateTXWhat, info)) {
      numberMode = false;
      continue;
    }
    if (layerTypeLength < 0 && SameText(info.DicDesc, QStringLiteral("S3SART")))
      layerTypeLength = info.Klar.size();
    if (info.TheType == TSEP3_CodeType::sct_Code) {
      if (node->Text() == QStringLiteral("kgr")) {
        CurrentNumberUnit = TCurrentNumberUnit::NumberUnitEmpty;
      } else if (info.CodeFound && info.TypOK) {
        const TVClass_IDList* attributes = info.DictCode->CodeTypes()->Attributes();
        CurrentNumberUnit = attributes && attributes->HasID(24)
                                ? TCurrentNumberUnit::NumberUnitGrad
                                : TCurrentNumberUnit::NumberUnitMeter;
      }
    }
    const bool isNumber = IsNumberType(info.TheType);
    if (isNumber) numberMode = true;
    // Blanks inside an operand are held as U+009F in its node.
    const QString nodeText = ReplaceChar(node->Text(), SEP3Node::Blank, u' ');
    const qsizetype at = rest.indexOf(nodeText);
    if (at >= 0) {
      result += TranslateGap(rest.left(at), FindDictionary(info.DicDesc),
                             TranslateTRC, TranslateTXWhat, AppendBlanks,
                             numberMode);
      QString klar = info.Klar;
      if (numberMode) {
        if (klar.startsWith(u'.')) klar.prepend(u'0');
        klar.replace(u'.', decimalSeparator);
      }
      result += klar;
      rest = rest.mid(at + nodeText.size());
    }
    if (!isNumber) numberMode = false;
  }
  if (numberMode && rest.startsWith(u')')) rest.remove(0, 1);
  result += rest;

  if (layerTypeLength > 0) {
    result = TrimBlanks(result.mid(layerTypeLength)) + u' ' + result.left(layerTypeLength);
    result.remove(u'(');
    result.remove(u')');
  }
  CurrentNumberUnit = TCurrentNumberUnit::NumberUnitMeter;
  if (TranslateNodeChars) ReplaceNodeChars(false);
  return result;
}

void TVorlixTreeSEP3::GAnteile(const QString& DictionaryDesc, const QString& Inhalt,
                               quint16 TranslateTRC, TWBO_GAnteile& AGAnteile,
                               TWBO_Konsistenz& Konsistenz) {
  CreateTree(DictionaryDesc, Inhalt, 0, 0, false);
  TSEP3_NodeCodeInfos entries;
  std::set<const TVClass_VorlixTreeNode*> seen;

  // A code whose attributes name a type of option 8 is drawn without portion.
  auto consider = [&](TVClass_VorlixTreeNode* ANode) {
    if (!ANode || IsStructureNode(ANode) || ANode->Text().isEmpty()) return;
    if (!seen.insert(ANode).second) return;
    auto info = std::make_unique<TSEP3_NodeCodeInfo>();
    if (!GetNodeCodeInfo(ANode, 0, TWB_WhatText::Klartext, *info)) return;
    TVClass_VorlixTreeNode* group = nullptr;
    if (HasAttribut(ANode, group)) {
      for (TVClass_VorlixTreeNode* node = DoNextSkipAtt(group); node && node->HasAsParent(group);
           node = DoNextSkipAtt(node)) {
        TSEP3_NodeCodeInfo attribute;
        if (GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, attribute) &&
            attribute.NormTypeInCodeTypeList(8))
          return;
      }
    }
    entries.push_back(std::move(info));
  };
  auto considerGroup = [&](TVClass_VorlixTreeNode* AOwner) {
    TVClass_VorlixTreeNode* group = nullptr;
    if (!HasDirectAttribut(AOwner, group)) return;
    for (TVClass_VorlixTreeNode* node = DoNextSkipAtt(group); node && node->HasAsParent(group);
         node = DoNextSkipAtt(node))
      consider(node);
  };

  for (TVClass_VorlixTreeNode* node = DoNextSkipAtt(RootNode()); node; node = DoNextSkipAtt(node))
    consider(node);
  const size_t collected = entries.size();
  for (size_t i = 0; i < collected; ++i) {
    TVClass_VorlixTreeNode* node = entries[i]->Node;
    considerGroup(node);
    TVClass_VorlixTreeNode* parent = node->ParentNode();
    if (parent && (parent->Text() == QString(SEP3Node::Enumeration) ||
                   parent->Text() == QString(SEP3Node::Transition)))
      considerGroup(parent);
  }

  for (const auto& entry : entries) {
    if (!entry->CodeFound) continue;
    const TVClass_Dictionary* dictionary = FindDictionary(entry->DicDesc);
    const quint16 language = TranslateTRC != 0 ? TranslateTRC
                             : dictionary      ? dictionary->Description()->DefaultStandard()
                                               : 0;
    const TVClass_DictionaryCode* code = entry->DictCode.get();
    const TVClass_DictionaryCodeDef* definition =
        code->CodeDefs() ? code->CodeDefs()->FindCodeDef(language) : nullptr;
    if (!definition) continue;
    const TVClass_DictionaryCodeSign* sign = definition->Sign();
    if (code->IsKonsistenz()) {
      TWBO_KonsistenzSlot* slot = nullptr;
      if (Konsistenz.Slots[0].GraphicType == 0) slot = &Konsistenz.Slots[0];
      else if (Konsistenz.Slots[1].GraphicType == 0) slot = &Konsistenz.Slots[1];
      if (!slot) continue;
      if (const TVClass_DictionaryCodeGraphic* graphic = definition->Graphic()) {
        slot->GraphicType = graphic->GraphicType();
        slot->SymbolNumber = graphic->SymbolNumber();
      }
      if (sign) slot->Sign = sign->DrawSign();
      slot->CodeLong = entry->CodeLong;
      continue;
    }
    if (code->SymbolLogGroup() != 0 || !sign) continue;
    const qint32 number = entry->Zahl != 0 ? entry->Zahl : sign->Intensity();
    qint32 percentage = 0;
    QString normExtension;
    if (number < 10 || number > 25) {
      if (dictionary) {
        percentage = dictionary->PARAMS_GetProzent(number);
        normExtension = dictionary->PARAMS_GetNormExtension(number, language);
      }
    } else {
      percentage = number * 10;
    }
    AGAnteile.AddAnteil(entry->TheCode, definition->Norm(), normExtension, entry->CodeLong,
                        sign->Intensity(), code->TranslateOptionUseCommaSeparator(), number,
                        percentage, sign->BarWide(), 0, sign->Sign1(), sign->Sign2(),
                        sign->SignColor(), sign->BackColor());
  }
}

QString TranslateSEP3Content(const IDictionaryFinder* AFinder, const QString& DictionaryDesc,
                             bool DictionaryKA4, const QString& Inhalt, quint16 TranslateTRC,
                             TWB_WhatText TranslateTXWhat, bool TranslateNodeChars,
                             bool AppendBlanks) {
  auto tree = TV_Vorlix::CreateRoot<TVorlixTreeSEP3>();
  tree->SetDictionaryFinder(AFinder);
  return tree->Translate(DictionaryDesc, DictionaryKA4, Inhalt, TranslateTRC, TranslateTXWhat,
                         TranslateNodeChars, AppendBlanks);
}

void FillSEP3Portions(const IDictionaryFinder* AFinder, const QString& DictionaryDesc,
                      const QString& Inhalt, quint16 TranslateTRC, TWBO_GAnteile& AGAnteile,
                      TWBO_Konsistenz& Konsistenz) {
  auto tree = TV_Vorlix::CreateRoot<TVorlixTreeSEP3>();
  tree->SetDictionaryFinder(AFinder);
  tree->GAnteile(DictionaryDesc, Inhalt, TranslateTRC, AGAnteile, Konsistenz);
}
