#include "schema/dictionaries/TV_DictionaryValidation.h"

#include "config/VorlixConfig.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixValidation.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryFinder.h"
#include "schema/dictionaries/TV_DictionaryParseHelper.h"
#include "schema/dictionaries/VorlixTreeSep3.h"
#include "util/Ext_Str_Codes.h"
#include "util/Ext_Str_Numbers.h"

#include <vector>

namespace DictionaryRegistration {

namespace {

bool SameText(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

bool IsDrillingPointMapField(const QString& ADescriptor) {
  const TVClass_VorlixConfig* config = VorlixConfig();
  const TVClass_VorlixConfigSpecialFunctions* special =
      config ? config->ConfigSpecialFunctions() : nullptr;
  return special && special->FNetworkZIBO && SameText(ADescriptor, QStringLiteral("SHBPKART"));
}

bool Fail(TTV_ValidInfo& ValidInfo, qint32 ANumber) {
  ValidInfo.ErrorNumber = ANumber;
  ValidInfo.IsValid = false;
  return false;
}

bool CheckSEP3(const IDictionaryFinder& AFinder, const TVClass_Dictionary& ADictionary,
               const QString& AData, TTV_ValidInfo& ValidInfo) {
  ValidInfo.ErrorStart = 0;
  ValidInfo.ErrorLength = 0;
  if (AData.isEmpty()) return true;
  if (AData.size() > ValidInfo.InFieldMaxLen) {
    ValidInfo.ErrorLength = static_cast<qint32>(AData.size());
    return Fail(ValidInfo, 8894);
  }
  auto tree = TV_Vorlix::CreateRoot<TVorlixTreeSEP3>();
  tree->SetDictionaryFinder(&AFinder);
  return tree->CheckSyntax(ValidInfo.InFieldDictionary, ADictionary.Description()->IsKA4(), AData,
                           ValidInfo) == nullptr;
}

bool CheckCodeString(const IDictionaryFinder& AFinder, const TVClass_Dictionary& ADictionary,
                     const QString& AData, TTV_ValidInfo& ValidInfo) {
  ValidInfo.ErrorStart = 0;
  ValidInfo.ErrorLength = 0;
  ValidInfo.ErrorNumber = 0;
  ValidInfo.InFieldDictionaryRestriction->EmptyClass = false;
  const qint32 length = static_cast<qint32>(AData.size());
  if (length == 0) return true;
  if (length > ValidInfo.InFieldMaxLen) {
    ValidInfo.ErrorLength = length;
    return Fail(ValidInfo, 8894);
  }
  const TVClass_DictionaryDescription* description = ADictionary.Description();
  const QString delimiters = description->Delimiters();
  const QChar main = description->Dic_CutMain;
  if (delimiters.contains(AData.front()) && !QStringView(u"([-").contains(AData.front()))
    return Fail(ValidInfo, 1853);
  ValidInfo.ErrorStart = length - 1;
  const QChar last = AData.back();
  if (delimiters.contains(last) && !QStringView(u")]=").contains(last) &&
      (main.isNull() || last != main))
    return Fail(ValidInfo, 1853);
  if (!main.isNull() && AData.count(main) > 1) {
    ValidInfo.ErrorChar = main;
    ValidInfo.ErrorStart = static_cast<qint32>(AData.lastIndexOf(main));
    return Fail(ValidInfo, 1855);
  }

  TDictionaryParseHelper cutter(&AFinder, AData, ValidInfo.InFieldDictionary,
                                ValidInfo.InFieldLayerSEP1, ValidInfo.InFieldLayerSEP1Dict);
  bool numberDemanded = false;
  std::vector<qint32> openBrackets;
  while (true) {
    cutter.NextCut();
    if (cutter.CutCode == 0) break;
    ValidInfo.ErrorStart = cutter.ActCutPos;
    const qint32 pieceLength = static_cast<qint32>(cutter.CutTeil.size());
    if (cutter.CutCode == 1) return Fail(ValidInfo, 1847);
    if (numberDemanded) {
      numberDemanded = false;
      if (!IsFloatText(cutter.CutTeil)) {
        ValidInfo.ErrorLength = pieceLength;
        return Fail(ValidInfo, 1849);
      }
    } else if (!cutter.CutTeil.isEmpty() && cutter.CutCode != 2) {
      if (!ValidateCode(cutter, ValidInfo)) return false;
      if (cutter.SyntaxOptionColon) {
        if (cutter.CutChar != u':') {
          ValidInfo.ErrorLength = pieceLength;
          return Fail(ValidInfo, 1849);
        }
        numberDemanded = true;
      }
      if (cutter.SyntaxOptionParenthesis && cutter.CutChar != u')') {
        if (cutter.CutChar != u'(') {
          ValidInfo.ErrorLength = pieceLength;
          return Fail(ValidInfo, 1856);
        }
        const qsizetype close = cutter.ActContent.indexOf(u')');
        if (close < 0) {
          ValidInfo.ErrorStart = cutter.ActCutPos + pieceLength + cutter.LenKorr;
          return Fail(ValidInfo, 1851);
        }
        const QString inside = cutter.ActContent.left(close);
        cutter.ActContent.remove(0, close + 1);
        qsizetype end = inside.size();
        for (qsizetype i = 0; i < inside.size() && end == inside.size(); ++i)
          if (QStringView(u";- =").contains(inside.at(i))) end = i;
        if (!IsFloatText(inside.left(end))) {
          ValidInfo.ErrorLength = pieceLength;
          return Fail(ValidInfo, 1856);
        }
        continue;
      }
    }
    if (cutter.CutCode == 2 && cutter.CutChar.isNull() && !cutter.ActContent.isEmpty()) {
      ValidInfo.ErrorStart = cutter.ActCutPos + pieceLength + 2;
      return Fail(ValidInfo, 1848);
    }
    if (cutter.CutChar == u'(') {
      openBrackets.push_back(cutter.ActCutPos);
    } else if (cutter.CutChar == u')') {
      if (openBrackets.empty()) return Fail(ValidInfo, 1850);
      openBrackets.pop_back();
    } else if (cutter.CutChar == u';' && cutter.UseSEPSpecialCmd && !openBrackets.empty()) {
      ValidInfo.ErrorStart = cutter.ContentLen - static_cast<qint32>(cutter.ActContent.size()) - 1;
      return Fail(ValidInfo, 1854);
    }
  }
  if (!openBrackets.empty()) {
    ValidInfo.ErrorStart = openBrackets.back();
    return Fail(ValidInfo, 1851);
  }
  ValidInfo.ErrorStart = 0;
  ValidInfo.ErrorLength = 0;
  return true;
}

} // namespace

QString ValidateMessage_EmptyClass(const TTV_ValidInfo& ValidInfo) {
  if (IsDrillingPointMapField(ValidInfo.InFieldDictionary)) return LoadResText(9317);
  return LoadResTextFmt(2803, {ValidInfo.InFieldDictionary});
}

bool ValidateDictionary(const IDictionaryFinder& AFinder, TVAL_InpFldType InpFldType,
                        const QString& FieldData, TTV_ValidInfo& ValidInfo) {
  TDictionaryQueryRestriction& restriction = *ValidInfo.InFieldDictionaryRestriction;
  ValidInfo.ErrorMessage.clear();
  restriction.EmptyClass = false;
  ValidInfo.InLayerValidType = TTV_ValidLayerType::rt_standard;
  if (FieldData.isEmpty()) return true;
  const TVClass_Dictionary* dictionary =
      AFinder.GetDictionaryByDescriptor(ValidInfo.InFieldDictionary);

  if (InpFldType == TVAL_InpFldType::TVQK_Single || InpFldType == TVAL_InpFldType::TVQK_SingleNorm) {
    QString code;
    bool emptyClass = false;
    if (dictionary &&
        dictionary->SEARCH_CodeStringByInputLong(FieldData, restriction.ClassNodes, code, emptyClass))
      return true;
    restriction.EmptyClass = emptyClass;
    ValidInfo.ErrorMessage =
        emptyClass ? ValidateMessage_EmptyClass(ValidInfo) : InvalidListEntryText(true);
    ValidInfo.IsValid = false;
    return false;
  }
  if (!dictionary) return true;

  if (InpFldType == TVAL_InpFldType::TVQC_Multi) {
    bool valid = false;
    const TVClass_DictionaryDescription* description = dictionary->Description();
    if (description->IsSEP3()) {
      ValidInfo.InLayerFieldData = FieldData;
      ValidInfo.InLayerValidType =
          description->IsKA4() ? TTV_ValidLayerType::rt_ka4 : TTV_ValidLayerType::rt_sep3;
      valid = CheckSEP3(AFinder, *dictionary, FieldData, ValidInfo);
    } else {
      valid = CheckCodeString(AFinder, *dictionary, FieldData, ValidInfo);
    }
    if (valid) return true;
    if (restriction.EmptyClass) ValidInfo.ErrorMessage = ValidateMessage_EmptyClass(ValidInfo);
    else if (ValidInfo.ErrorMessage.isEmpty())
      ValidInfo.ErrorMessage = ValidInfo.ValidMessageByErrorNumber();
    ValidInfo.IsValid = false;
    return false;
  }

  QString code = FieldData;
  QChar follow;
  if (code.size() > 1 && (code.back() == u'?' || code.back() == u'!')) {
    follow = code.back();
    code.chop(1);
  }
  if (dictionary->SEARCH_CODEExistExt(code, follow, &restriction)) return true;
  if (restriction.EmptyClass)
    ValidInfo.ErrorMessage = ValidateMessage_EmptyClass(ValidInfo);
  else if (IsDrillingPointMapField(ValidInfo.InFieldDictionary))
    ValidInfo.ErrorMessage = LoadResTextFmt(9318, {ValidInfo.InFieldDictionary});
  else
    ValidInfo.ErrorMessage = LoadResTextFmt(1641, {ValidInfo.InFieldDictionary});
  ValidInfo.IsValid = false;
  return false;
}

bool ValidateMultiCode(const IDictionaryFinder& AFinder, const QString& FieldData,
                       const QString& Dictionary, QString& ErrorMsg) {
  TTV_ValidInfo info;
  info.InFieldDictionary = Dictionary;
  info.InFieldMaxLen = 254;
  const bool valid = ValidateDictionary(AFinder, TVAL_InpFldType::TVQC_Multi, FieldData, info);
  ErrorMsg = info.ValidMessageByErrorNumber();
  // A repeated code reports by message only.
  if (!valid && ErrorMsg.isEmpty()) ErrorMsg = info.ErrorMessage;
  return valid;
}

bool ValidateCode(TDictionaryParseHelper& Cutter, TTV_ValidInfo& ValidInfo) {
  Cutter.SyntaxOptionColon = false;
  Cutter.SyntaxOptionParenthesis = false;
  if (Cutter.CutCode < 3 || Cutter.CutCode > 12) return true;
  const TVClass_Dictionary* dictionary =
      Cutter.Finder() ? Cutter.Finder()->GetDictionaryByDescriptor(Cutter.FinalDictionaryDesc)
                      : nullptr;
  if (!dictionary) return true;
  TDictionaryQueryRestriction* restriction = ValidInfo.InFieldDictionaryRestriction.get();
  restriction->InputCategoryWarning = false;
  bool valid = false;
  if (dictionary->Description()->AllowConcatCode()) {
    bool wellFormed = false;
    if ((Cutter.CutCode == 7 || SameText(Cutter.FinalDictionaryDesc, QStringLiteral("S3FARBE"))) &&
        ParseMunsellCode(Cutter.CutTeil, wellFormed) && wellFormed) {
      valid = true;
    } else {
      TVorlixStringObjects parts;
      dictionary->SEARCH_ConcatCodes(Cutter.CutTeil, restriction, parts);
      valid = !parts.isEmpty() && std::all_of(parts.begin(), parts.end(), [](const auto& part) {
                return part.Object || part.Text == QStringLiteral("=");
              });
      if (!valid) valid = dictionary->SYNTAX_CheckSimpleNumber(Cutter.CutTeil);
    }
  } else {
    QChar follow = Cutter.FZ;
    const TVClass_DictionaryCode* code =
        dictionary->SEARCH_CODEExt(Cutter.CutTeil, follow, restriction);
    if (code) {
      valid = true;
      Cutter.SyntaxOptionColon = code->SyntaxOptionColon();
      Cutter.SyntaxOptionParenthesis = code->SyntaxOptionParenthesis();
      restriction->InputCategoryWarning = !restriction->InputCategory.isEmpty() &&
                                          !code->CodeHasInputCategory(restriction->InputCategory);
    } else {
      valid = dictionary->SYNTAX_CheckSimpleNumber(Cutter.CutTeil);
    }
  }
  const qint32 length = static_cast<qint32>(Cutter.CutTeil.size()) + Cutter.LenKorr;
  if (!valid) {
    ValidInfo.ErrorNumber = 1857;
    ValidInfo.IsValid = false;
    ValidInfo.ErrorLength = length;
    return false;
  }
  if (dictionary->Description()->UniqueCodeInput()) {
    if (Cutter.CodeList.Contains(Cutter.CutTeil)) {
      ValidInfo.ErrorMessage = LoadResTextFmt(3492, {Cutter.CutTeil});
      ValidInfo.IsValid = false;
      ValidInfo.ErrorLength = length;
      return false;
    }
    Cutter.CodeList.Add(Cutter.CutTeil);
  }
  return true;
}

void ValidateCodeSpell(const IDictionaryFinder& AFinder, TVorlixEditSpellChecker& EditSpellChecker,
                       TTV_ValidInfo& ValidInfo, bool ASpellCheckerWord) {
  const QString content = EditSpellChecker.FContent;
  if (content.isEmpty()) return;
  TDictionaryParseHelper cutter(&AFinder, content, ValidInfo.InFieldDictionary,
                                ValidInfo.InFieldLayerSEP1, ValidInfo.InFieldLayerSEP1Dict);
  while (true) {
    cutter.NextCut();
    if (cutter.CutCode <= 1) break;
    if (cutter.CutTeil.isEmpty() || cutter.CutCode == 2) continue;
    const qint32 start = cutter.ActCutPos;
    const qint32 length = static_cast<qint32>(cutter.CutTeil.size()) + cutter.LenKorr;
    if (ValidateCode(cutter, ValidInfo)) {
      if (ValidInfo.InFieldDictionaryRestriction->InputCategoryWarning)
        EditSpellChecker.AddSpellElement(start, TSpellErrorType::mispct_InputCategoryWarning,
                                         content.mid(start, length));
      if (cutter.SyntaxOptionParenthesis) {
        const qsizetype close = cutter.ActContent.indexOf(u')');
        if (close < 0) break;
        cutter.ActContent.remove(0, close + 1);
      }
      continue;
    }
    // A code still being typed at the end of the text is not marked yet.
    const qint32 caret = EditSpellChecker.FCursorPos;
    const bool typing =
        ASpellCheckerWord && caret == content.size() && start + length == caret;
    if (!typing)
      EditSpellChecker.AddSpellElement(start, TSpellErrorType::mispct_Error,
                                       content.mid(start, length));
  }
}

} // namespace DictionaryRegistration
