#include "schema/dictionaries/TV_Dictionary.h"

#include "core/VorlixLocalizeStrings.h"
#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "core/VorlixTranslationTypes.h"
#include "core/VorlixValidation.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"

#include <algorithm>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_Dictionary, TV_Vorlix, {
  // ident  type                                  default  JSON key
  {1,       VType<TVClass_DictionaryDescription>, {},      "Description"},
  {2,       VType<TVClass_DictionaryCodes>,       {},      "Codes"},
  {3,       VType<TVClass_DictionaryParams>,      {},      "Params"},
  {4,       VType<TVClass_DictionaryTypeParams>,  {},      "TypeParams"},
  {5,       VType<TVClass_DictionaryTree>,        {},      "DictionaryTree"},
})
// clang-format on

namespace {
bool IsTakenFollowChar(QChar AChar) { return AChar == u'?' || AChar == u'!'; }

void Fail(TTV_ValidInfo& ValidInfo, quint16 ATextID) {
  ValidInfo.IsValid = false;
  ValidInfo.ErrorMessage = LoadResText(ATextID);
}
} // namespace

// --- Overrides and life cycle -------------------------------------------------------

qint32 TVClass_Dictionary::GetLanguageID() const {
  const TVClass_DictionaryDescription* description = Description();
  return description ? description->DefaultStandard() : -1;
}

QString TVClass_Dictionary::GetUserClassName() const {
  const TVClass_DictionaryDescription* description = Description();
  return LoadResText(7787) + u' ' + (description ? description->DisplayName() : QString());
}

void TVClass_Dictionary::TreeViewUI_CreateChildNodes() {
  TreeViewUI_AddChildClass(Codes());
  if (TVClass_DictionaryTree* tree = DictionaryTree()) TreeViewUI_AddChildClass(tree->RootNode());
}

TSTMIdf& TVClass_Dictionary::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 2049;
  return StmIdf(QStringLiteral("Vorlix20-DICSTM"));
}

void TVClass_Dictionary::AfterInitClass() {
  inherited::AfterInitClass();
  const TVClass_DictionaryDescription* description = Description();
  if (TVClass_DictionaryCodes* codes = Codes(); codes && description &&
                                               description->UseExtIntCodes())
    codes->PrepareExtIntCodes();
  PARAMS_PrepareAllowedNumbers();
}

void TVClass_Dictionary::ForEachCode(
    const std::function<void(TVClass_DictionaryCode*)>& AProc) const {
  const TVClass_DictionaryCodes* codes = Codes();
  if (!codes) return;
  for (qint32 i = 0; i < codes->Count(); ++i) {
    if (TVClass_DictionaryCode* code = codes->CodeAt(i)) AProc(code);
  }
}

void TVClass_Dictionary::ForEachParam(
    const std::function<void(TVClass_DictionaryParam*)>& AProc) const {
  const TVClass_DictionaryParams* params = Params();
  if (!params) return;
  for (qint32 i = 0; i < params->Count(); ++i) {
    if (TVClass_DictionaryParam* param = params->ParamAt(i)) AProc(param);
  }
}

// --- Look-ups -----------------------------------------------------------------------

TVClass_DictionaryCode* TVClass_Dictionary::FindCode(const QString& ACode,
                                                     const TDictionaryCodeRefs* ASelection) const {
  if (!ASelection) return Codes() ? Codes()->SEARCH_SearchCode(ACode, false) : nullptr;
  if (ACode.isEmpty()) return nullptr;
  qint32 lo = 0;
  qint32 hi = ASelection->Count();
  while (lo < hi) {
    const qint32 mid = lo + (hi - lo) / 2;
    if (CompareDictionaryCodes(ASelection->At(mid)->Code(), ACode) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo < ASelection->Count() && ASelection->At(lo)->Code() == ACode ? ASelection->At(lo)
                                                                          : nullptr;
}

bool TVClass_Dictionary::SEARCH_CODEExists(const QString& ACode) const {
  return FindCode(ACode, nullptr) != nullptr;
}

TVClass_DictionaryCode*
TVClass_Dictionary::SEARCH_CODEExt(const QString& ACode, QChar& AFollowChar,
                                   TDictionaryQueryRestriction* ARestriction) const {
  TDictionaryCodeRefs selection;
  bool restricted = false;
  if (ARestriction) {
    ARestriction->EmptyClass = false;
    if (!ARestriction->CodeStartsWith.isEmpty() &&
        !ACode.startsWith(ARestriction->CodeStartsWith, Qt::CaseSensitive))
      return nullptr;
    if (!ARestriction->ClassNodes.isEmpty()) {
      restricted = true;
      TREE_GetCodesForClassData(ARestriction->ClassNodes, selection);
      if (selection.Count() == 0) {
        ARestriction->EmptyClass = true;
        return nullptr;
      }
      selection.Sort([](const TVClass_DictionaryCode* A, const TVClass_DictionaryCode* B) {
        return CompareDictionaryCodes(A->Code(), B->Code());
      });
    }
  }
  const TDictionaryCodeRefs* within = restricted ? &selection : nullptr;
  if (IsTakenFollowChar(AFollowChar)) {
    if (TVClass_DictionaryCode* code = FindCode(ACode + AFollowChar, within)) {
      AFollowChar = u' ';
      return code;
    }
  }
  return FindCode(ACode, within);
}

bool TVClass_Dictionary::SEARCH_CODEExistExt(const QString& ACode, QChar& AFollowChar,
                                             TDictionaryQueryRestriction* ARestriction) const {
  return SEARCH_CODEExt(ACode, AFollowChar, ARestriction) != nullptr;
}

TVClass_DictionaryCodeDef* TVClass_Dictionary::SEARCH_CodeDef(const QString& ACode,
                                                              quint16 ALanguage,
                                                              QChar& AFollowChar) const {
  if (ACode.isEmpty()) return nullptr;
  const TVClass_DictionaryCode* code = SEARCH_CODEExt(ACode, AFollowChar, nullptr);
  if (!code) return nullptr;
  if (ALanguage == 0) return code->DefaultCodeDef();
  return code->CodeDefs() ? code->CodeDefs()->FindCodeDef(ALanguage) : nullptr;
}

TVClass_DictionaryCodeDef* TVClass_Dictionary::SEARCH_CodeDef(const QString& ACode,
                                                              quint16 ALanguage) const {
  QChar follow;
  return SEARCH_CodeDef(ACode, ALanguage, follow);
}

QString TVClass_Dictionary::SEARCH_DefaultLong(const QString& ACode, bool AIgnoreCase) const {
  const TVClass_DictionaryCode* code =
      Codes() ? Codes()->SEARCH_SearchCode(ACode, AIgnoreCase) : nullptr;
  return code ? code->DefaultLong() : QString();
}

bool TVClass_Dictionary::SEARCH_DefaultLong(const QString& ACode, QString& AText,
                                            bool AIgnoreCase) const {
  AText = SEARCH_DefaultLong(ACode, AIgnoreCase);
  return !AText.isEmpty();
}

bool TVClass_Dictionary::SEARCH_InputLong(const QString& ACode, QString& AText) const {
  const TVClass_DictionaryCode* code = FindCode(ACode, nullptr);
  AText = code ? code->TranslationInputLong() : QString();
  return !AText.isEmpty();
}

QString TVClass_Dictionary::SEARCH_CODEGetDefaultNormText(const QString& ACode) const {
  const TVClass_DictionaryCode* code = FindCode(ACode, nullptr);
  return code ? code->DefaultNormText() : QString();
}

bool TVClass_Dictionary::SEARCH_CODEIsMeasurementPointCode(const QString& ACode) const {
  const TVClass_DictionaryCode* code = FindCode(ACode, nullptr);
  return code && code->SyntaxOptionMeasurementPoint();
}

bool TVClass_Dictionary::SEARCH_CODEIsWellDesignPoint(const QString& ACode) const {
  const TVClass_DictionaryCode* code = FindCode(ACode, nullptr);
  return code && code->SyntaxOptionWellDesignPoint();
}

bool TVClass_Dictionary::SEARCH_CodeStringByInputLong(const QString& AText,
                                                      const QString& AClassData, QString& ACode,
                                                      bool& AEmptyClass) const {
  ACode.clear();
  AEmptyClass = false;
  if (AText.isEmpty() || !Codes()) return false;
  TDictionaryCodeRefs selection;
  if (!AClassData.isEmpty()) {
    TREE_GetCodesForClassData(AClassData, selection);
    if (selection.Count() == 0) {
      AEmptyClass = true;
      return false;
    }
  }
  const TVClass_DictionaryCode* code = Codes()->SEARCH_CodeByDefaultLong(AText);
  if (!code) code = Codes()->SEARCH_CodeByInputLong(AText);
  if (!code || (!AClassData.isEmpty() && selection.IndexOf(code) < 0)) return false;
  ACode = code->Code();
  return true;
}

QString TVClass_Dictionary::SEARCH_CodeStringByInputLong(const QString& AText) const {
  QString code;
  bool emptyClass = false;
  SEARCH_CodeStringByInputLong(AText, QString(), code, emptyClass);
  return code;
}

QString TVClass_Dictionary::SEARCH_CodeStringByDefaultLong(const QString& AText,
                                                           bool AIgnoreCase) const {
  if (!AIgnoreCase) {
    const TVClass_DictionaryCode* code = Codes() ? Codes()->SEARCH_CodeByDefaultLong(AText) : nullptr;
    return code ? code->Code() : QString();
  }
  QString result;
  bool found = false;
  ForEachCode([&](TVClass_DictionaryCode* ACode) {
    if (!found && !AText.isEmpty() &&
        ACode->DefaultLong().compare(AText, Qt::CaseInsensitive) == 0) {
      result = ACode->Code();
      found = true;
    }
  });
  return result;
}

bool TVClass_Dictionary::SEARCH_CodeStringByDefaultLong(const QString& AText,
                                                        QString& ACode) const {
  ACode = SEARCH_CodeStringByDefaultLong(AText, false);
  return !ACode.isEmpty();
}

QString TVClass_Dictionary::SEARCH_GetRecodeDB(const QString& ACode, QChar AFollowChar) const {
  if (ACode.isEmpty()) return ACode;
  const TVClass_DictionaryCode* code = FindCode(ACode, nullptr);
  if (!code && IsTakenFollowChar(AFollowChar)) code = FindCode(ACode + AFollowChar, nullptr);
  if (code && !code->CodeDB().isEmpty()) return code->CodeDB();
  return ACode;
}

bool TVClass_Dictionary::SEARCH_CodeInExtIntCodes(const QString& ACode) const {
  const TVClass_DictionaryDescription* description = Description();
  if (!description || !description->UseExtIntCodes()) return true;
  return Codes() && Codes()->ExtIntCodes().Contains(ACode);
}

void TVClass_Dictionary::SEARCH_ConcatCodes(const QString& AConcatCode,
                                            TDictionaryQueryRestriction* ARestriction,
                                            TVorlixStringObjects& AList) const {
  AList.clear();
  QString remaining = AConcatCode;
  while (!remaining.isEmpty()) {
    // From the longest suffix to the last character, which is always
    // consumed, so every round shortens the text.
    for (qsizetype length = remaining.size(); length >= 1; --length) {
      QString candidate = remaining.right(length);
      bool consumed = false;
      if (candidate.endsWith(u'=')) {
        if (AList.isEmpty() || AList.first().Text != QStringLiteral("="))
          AList.prepend({QStringLiteral("="), nullptr});
        candidate = TrimRightChar(candidate, u'=');
        consumed = candidate.isEmpty();
      }
      if (!consumed) {
        QChar follow;
        if (TVClass_DictionaryCode* code = SEARCH_CODEExt(candidate, follow, ARestriction)) {
          AList.prepend({candidate, code});
          consumed = true;
        } else if (candidate.size() == 1) {
          AList.prepend({candidate, nullptr});
          consumed = true;
        }
      }
      if (consumed) {
        remaining.chop(length);
        break;
      }
    }
  }
}

QString TVClass_Dictionary::SEARCH_ReplaceLich(const QString& AText, quint16 ALanguage) const {
  if (ALanguage == 1 || ALanguage == 25 || ALanguage == 34) {
    QString text = AText;
    text.replace(u'a', u'ä');
    text.replace(u'o', u'ö');
    return text + QStringLiteral("lich");
  }
  return AText + u'=';
}

QString TVClass_Dictionary::TRANSLATE_MultiCodeInputContent(const QString& AContent) const {
  QStringList parts;
  SplitByChar(AContent, u',', parts, true, true);
  for (QString& part : parts) {
    if (const TVClass_DictionaryCode* code = FindCode(part, nullptr))
      part = code->TranslationInputLong();
  }
  return parts.join(QStringLiteral(", "));
}

// --- Validation -----------------------------------------------------------------------

bool TVClass_Dictionary::VALID_IsValidCode(const TVClass_DictionaryCode* ACode,
                                           TTV_ValidInfo& ValidInfo) const {
  if (!ACode) return true;
  const QString text = ACode->Code();
  if (text.isEmpty()) {
    Fail(ValidInfo, 1770);
    return false;
  }
  if (Description() && !Description()->CheckSpaces(text)) {
    Fail(ValidInfo, 1801);
    return false;
  }
  bool duplicate = false;
  ForEachCode([&](TVClass_DictionaryCode* AOther) {
    duplicate = duplicate || (AOther != ACode && AOther->Code() == text);
  });
  if (duplicate) Fail(ValidInfo, 1771);
  return !duplicate;
}

bool TVClass_Dictionary::VALID_IsValidDefaultLong(const TVClass_DictionaryCode* ACode,
                                                  TTV_ValidInfo& ValidInfo) const {
  if (!ACode) return true;
  const QString text = ACode->DefaultLong();
  if (text.isEmpty()) {
    Fail(ValidInfo, 1769);
    return false;
  }
  bool duplicate = false;
  ForEachCode([&](TVClass_DictionaryCode* AOther) {
    duplicate = duplicate || (AOther != ACode && AOther->DefaultLong() == text);
  });
  if (duplicate) Fail(ValidInfo, 1772);
  return !duplicate;
}

bool TVClass_Dictionary::VALID_IsValidTypeParam(const TVClass_DictionaryTypeParam* ATypeParam,
                                                TTV_ValidInfo& ValidInfo) const {
  const TVClass_DictionaryTypeParams* params = TypeParams();
  if (!ATypeParam || !params) return true;
  for (qint32 i = 0; i < params->Count(); ++i) {
    const TVClass_DictionaryTypeParam* other = params->TypeParamAt(i);
    if (other && other != ATypeParam && other->TypeID() == ATypeParam->TypeID()) {
      Fail(ValidInfo, 1771);
      return false;
    }
  }
  return true;
}

bool TVClass_Dictionary::VALID_IsValidParam(const TVClass_DictionaryParam* AParam,
                                            TTV_ValidInfo& ValidInfo) const {
  if (!AParam) return true;
  if (AParam->ParamName().isEmpty()) {
    Fail(ValidInfo, 1770);
    return false;
  }
  bool duplicate = false;
  ForEachParam([&](TVClass_DictionaryParam* AOther) {
    duplicate = duplicate || (AOther != AParam && AOther->ParamName().compare(
                                                      AParam->ParamName(), Qt::CaseInsensitive) == 0);
  });
  if (duplicate) Fail(ValidInfo, 1771);
  return !duplicate;
}

bool TVClass_Dictionary::ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) {
  if (!AClass || !AClass->Is<TVClass_DictionaryTreeNode>()) return true;
  const auto* node = static_cast<const TVClass_DictionaryTreeNode*>(AClass);
  if (!node->IsCodeNode() || node->NodeName().isEmpty() || SEARCH_CODEExists(node->NodeName()))
    return true;
  ValidInfo.IsValid = false;
  ValidInfo.ErrorMessage = LoadResLabel(1857) + u' ' + node->NodeName();
  return false;
}

bool TVClass_Dictionary::SYNTAX_CheckLong(const QString& AText, bool ALongEdit,
                                          TTV_ValidInfo& ValidInfo) const {
  ValidInfo.ErrorLength = 0;
  ValidInfo.ErrorStart = 0;
  TDictionaryQueryRestriction& restriction = *ValidInfo.InFieldDictionaryRestriction;
  restriction.EmptyClass = false;
  if (ALongEdit || AText.isEmpty()) return true;
  // A field without a maximum length (0) has no length to exceed.
  if (ValidInfo.InFieldMaxLen > 0 && AText.size() > ValidInfo.InFieldMaxLen) {
    ValidInfo.ErrorNumber = 8894;
  } else {
    QString code;
    bool emptyClass = false;
    const bool found = SEARCH_CodeStringByInputLong(AText, QString(), code, emptyClass);
    restriction.EmptyClass = emptyClass;
    if (found) return true;
    ValidInfo.ErrorNumber = 1866;
  }
  ValidInfo.IsValid = false;
  ValidInfo.ErrorLength = static_cast<qint32>(AText.size());
  return false;
}

bool TVClass_Dictionary::SYNTAX_CheckSimpleNumber(const QString& AText) const {
  QString text = TrimBlanks(AText);
  if (Description() && Description()->IsSEP3()) text = TrimBlanks(TrimRightChar(text, u'%'));
  return IsFloatText(text);
}

// --- Set-up and maintenance -------------------------------------------------------------

void TVClass_Dictionary::PrepareEmptyDictionary(const QString& ADescriptor,
                                                const QString& ADisplayName,
                                                const QString& ADelimiters, quint32 AOptions,
                                                quint16 ALanguage) {
  TVClass_DictionaryDescription* description = Description();
  description->SetDescriptor(ADescriptor);
  description->SetDisplayName(ADisplayName);
  description->SetDefaultStandard(ALanguage);
  description->SetOptions(AOptions);
  description->SetDelimiters(ADelimiters);
  Codes()->CODE_Add(QStringLiteral("D"), QStringLiteral("Dummy"), QString());
  Codes()->PrepareRuntimes();
  TREE_Reset();
}

void TVClass_Dictionary::REFRESH_CodesRuntimes() {
  TVClass_DictionaryCodes* codes = Codes();
  if (!codes) return;
  codes->PrepareRuntimes();
  if (Description() && Description()->UseExtIntCodes()) codes->PrepareExtIntCodes();
}

QString TVClass_Dictionary::ZIBO_GetDGK5(double AEasting, double ANorthing) const {
  const TVClass_DictionaryCodes* codes = Codes();
  if (!codes) return QString();
  for (qint32 i = 0; i < codes->Count(); ++i) {
    const TVClass_DictionaryCode* code = codes->CodeAt(i);
    if (!code) continue;
    const QString text = code->Code();
    double x = 0;
    double y = 0;
    if (!TryTextToFloat(text.left(4), x) || !TryTextToFloat(text.mid(5, 4), y)) return QString();
    if (x * 1000 <= AEasting && AEasting < x * 1000 + 2000 && y * 1000 <= ANorthing &&
        ANorthing < y * 1000 + 2000)
      return text;
  }
  return QString();
}

void TVClass_Dictionary::ZIBO_ReplaceDGK5R(const TVClass_Dictionary* ASource) {
  TVClass_DictionaryCodes* codes = Codes();
  if (!codes || !ASource || !ASource->Codes()) return;
  codes->FreeAll();
  ASource->ForEachCode([codes](TVClass_DictionaryCode* ACode) {
    if (ACode->Code().compare(ACode->CodeDB(), Qt::CaseInsensitive) == 0)
      codes->AddClassToCollection<TVClass_DictionaryCode>()->SetCode(ACode->Code());
  });
  codes->PrepareRuntimes();
}

// --- Languages -------------------------------------------------------------------------

void TVClass_Dictionary::RemoveLanguage(quint16 ALanguage) {
  ForEachCode([ALanguage](TVClass_DictionaryCode* ACode) {
    if (ACode->CodeDefs()) ACode->CodeDefs()->RemoveCodeDef(ALanguage);
  });
  ForEachParam([ALanguage](TVClass_DictionaryParam* AParam) {
    if (AParam->ParamDefs()) AParam->ParamDefs()->RemoveParamDef(ALanguage);
  });
  if (Codes()) Codes()->Languages().removeOne(ALanguage);
}

void TVClass_Dictionary::ChangeDefaultLanguage(quint16 ANewLanguage) {
  const quint16 oldLanguage = Description()->DefaultStandard();
  Description()->SetDefaultStandard(ANewLanguage);
  ForEachCode([&](TVClass_DictionaryCode* ACode) {
    if (ACode->CodeDefs()) ACode->CodeDefs()->ChangeCodeDefLanguage(oldLanguage, ANewLanguage);
  });
  ForEachParam([&](TVClass_DictionaryParam* AParam) {
    if (AParam->ParamDefs()) AParam->ParamDefs()->ChangeParamDefLanguage(oldLanguage, ANewLanguage);
  });
  if (Codes()) Codes()->PrepareLanguageList();
}

void TVClass_Dictionary::CopyLanguage(quint16 AFromLanguage, quint16 AToLanguage) {
  ForEachCode([&](TVClass_DictionaryCode* ACode) {
    if (ACode->CodeDefs()) ACode->CodeDefs()->CopyCodeDef(AFromLanguage, AToLanguage);
  });
  ForEachParam([&](TVClass_DictionaryParam* AParam) {
    if (AParam->ParamDefs()) AParam->ParamDefs()->CopyParamDef(AFromLanguage, AToLanguage);
  });
  if (Codes()) Codes()->PrepareLanguageList();
}

void TVClass_Dictionary::CopyResLanguage(quint16 AFromLanguage, quint16 AToLanguage) {
  const TResourceLanguage resource = DictionaryResourceLanguage(AFromLanguage);
  ForEachCode([&](TVClass_DictionaryCode* ACode) {
    const TVClass_DictionaryCodeDefs* defs = ACode->CodeDefs();
    const TVClass_DictionaryCodeDef* from = defs ? defs->FindCodeDef(AFromLanguage) : nullptr;
    const TVClass_DictionaryCodeDef* to = defs ? defs->FindCodeDef(AToLanguage) : nullptr;
    if (from && to && to->Long_LocalizeStrings())
      to->Long_LocalizeStrings()->SetString(resource, from->LongStream());
  });
  ForEachParam([&](TVClass_DictionaryParam* AParam) {
    const TVClass_DictionaryParamDefs* defs = AParam->ParamDefs();
    const TVClass_DictionaryParamDef* from = defs ? defs->FindParamDef(AFromLanguage) : nullptr;
    const TVClass_DictionaryParamDef* to = defs ? defs->FindParamDef(AToLanguage) : nullptr;
    if (from && to && to->Content_LocalizeStrings())
      to->Content_LocalizeStrings()->SetString(resource, from->ContentStream());
  });
}

void TVClass_Dictionary::GetDifferentResourceLanguageList(
    quint16 ALanguage, QList<TVClass_DictionaryCodeDef*>& AList) const {
  const TVClass_DictionaryCode* first = Codes() ? Codes()->CodeAt(0) : nullptr;
  const TVClass_DictionaryCodeDefs* defs = first ? first->CodeDefs() : nullptr;
  if (!defs) return;
  const TResourceLanguage resource = DictionaryResourceLanguage(ALanguage);
  for (qint32 i = 0; i < defs->Count(); ++i) {
    TVClass_DictionaryCodeDef* def = defs->CodeDef(i);
    if (def && DictionaryResourceLanguage(def->CodeStandard()) != resource) AList.append(def);
  }
}

bool TVClass_Dictionary::HasDifferentResourceLanguage(quint16 ALanguage) const {
  QList<TVClass_DictionaryCodeDef*> defs;
  GetDifferentResourceLanguageList(ALanguage, defs);
  return !defs.isEmpty();
}

bool TVClass_Dictionary::HasSymbol(quint16 ALanguage) const {
  const TVClass_DictionaryCodes* codes = Codes();
  for (qint32 i = 0; codes && i < codes->Count(); ++i) {
    const TVClass_DictionaryCode* code = codes->CodeAt(i);
    const TVClass_DictionaryCodeDef* def =
        code && code->CodeDefs() ? code->CodeDefs()->FindCodeDef(ALanguage) : nullptr;
    if (!def) return false;
    if (def->Graphic() && def->Graphic()->SymbolNumber() != 0) return true;
  }
  return false;
}
