// Code dictionary: the parameter and code-type questions (PARAMS_, TYPES_).
#include "schema/dictionaries/TV_Dictionary.h"

#include "core/VorlixIDList.h"
#include "core/VorlixResText.h"
#include "util/V3_TC.h"
#include "util/VorlixError.h"

namespace {
// A decimal integer, surrounding blanks allowed.
bool ReadDecimal(const QString& AText, qint32& AValue) {
  bool ok = false;
  AValue = AText.trimmed().toInt(&ok, 10);
  return ok;
}

QString NumberTypeLetter(TDictCodeTranslateNumberType AType) {
  switch (AType) {
  case TDictCodeTranslateNumberType::dctnu_Menge1: return QStringLiteral("A");
  case TDictCodeTranslateNumberType::dctnu_Anteil1: return QStringLiteral("B");
  case TDictCodeTranslateNumberType::dctnu_Anteil2: return QStringLiteral("C");
  case TDictCodeTranslateNumberType::dctnu_Menge2: return QStringLiteral("D");
  case TDictCodeTranslateNumberType::dctnu_Qualitaet: return QStringLiteral("E");
  case TDictCodeTranslateNumberType::dctnu_Menge3: return QStringLiteral("F");
  case TDictCodeTranslateNumberType::dctnu_Empty: break;
  }
  return QString();
}

QString TRNumbName(qint32 ANumber) { return QStringLiteral("$TRNUMB") + QString::number(ANumber); }
} // namespace

// --- Parameters ----------------------------------------------------------------------------

QString TVClass_Dictionary::PARAMS_GetNumberTranslation(
    qint32 ANumber, quint16 ALanguage, TDictCodeTranslateNumberType ANumberType) const {
  if (ANumber > 9 || !Params()) return QString();
  return Params()->GetParamContent(
      QStringLiteral("$TRCODE") + QString::number(ANumber) + NumberTypeLetter(ANumberType),
      ALanguage);
}

QString TVClass_Dictionary::PARAMS_GetNormExtension(qint32 ANumber, quint16 ALanguage) const {
  if (ANumber < 1 || ANumber > 9 || !Params()) return QString();
  return Params()->GetParamNorm(TRNumbName(ANumber), ALanguage);
}

qint32 TVClass_Dictionary::PARAMS_GetProzent(qint32 ANumber) const {
  if (ANumber < 1 || ANumber > 9 || !Params()) return 0;
  qint32 value = 0;
  return ReadDecimal(Params()->GetParamContent(TRNumbName(ANumber), 0), value) ? value : 0;
}

QString TVClass_Dictionary::PARAMS_GetMinusTranslation(quint16 ALanguage, bool AText) const {
  if (!Params()) return QString();
  const QString name = QStringLiteral("$TRMINUS");
  return AText ? Params()->GetParamContent(name, ALanguage)
               : Params()->GetParamNorm(name, ALanguage);
}

QString TVClass_Dictionary::PARAMS_GetPlusTranslation(quint16 ALanguage, bool AText) const {
  if (!Params()) return QString();
  const QString name = QStringLiteral("$TRPLUS");
  return AText ? Params()->GetParamContent(name, ALanguage)
               : Params()->GetParamNorm(name, ALanguage);
}

qint32 TVClass_Dictionary::PARAMS_GetBreakProzent() const {
  const QString content =
      Params() ? Params()->GetParamContent(QStringLiteral("$TRNUMBP"), 0) : QString();
  if (content.isEmpty()) return 60;
  qint32 value = 0;
  return ReadDecimal(content, value) ? value : 0;
}

void TVClass_Dictionary::PARAMS_PrepareAllowedNumbers() {
  FDic_MinZahl = 10;
  FDic_MaxZahl = 0;
  for (qint32 n = 1; n <= 9; ++n) {
    if (Params() && Params()->FindParam(TRNumbName(n))) {
      FDic_MaxZahl = std::max(FDic_MaxZahl, n);
      FDic_MinZahl = std::min(FDic_MinZahl, n);
    }
  }
  if (FDic_MinZahl == 10) FDic_MinZahl = 0;
}

// --- Code types --------------------------------------------------------------------------------

quint32 TVClass_Dictionary::TYPES_GetTypeID(const QString& ATypeName) const {
  const TVClass_DictionaryTypeParam* param =
      TypeParams() ? TypeParams()->FindParamByTypeName(ATypeName) : nullptr;
  return param ? param->TypeID() : 0;
}

quint32 TVClass_Dictionary::TYPES_GetTypeIDByTypeOption(quint32 AOption) const {
  const TVClass_DictionaryTypeParam* param =
      TypeParams() ? TypeParams()->FindParamByTypeOption(AOption) : nullptr;
  return param ? param->TypeID() : 0;
}

quint32 TVClass_Dictionary::TYPES_GetTypeOptionOfType(quint32 ATypeID) const {
  const TVClass_DictionaryTypeParam* param =
      TypeParams() ? TypeParams()->FindParamByID(ATypeID) : nullptr;
  return param ? param->TypeOption() : 0;
}

QString TVClass_Dictionary::TYPES_GetCodeTypeName(quint32 ATypeID) const {
  const TVClass_DictionaryTypeParam* param =
      TypeParams() ? TypeParams()->FindParamByID(ATypeID) : nullptr;
  return param ? param->TypeName() : QString();
}

QString TVClass_Dictionary::TYPES_GetTypeNames(const TIntegerList& AIDs) const {
  QString result;
  bool pendingComma = false;
  for (qint32 id : AIDs) {
    if (pendingComma) result += u',';
    result += TYPES_GetCodeTypeName(static_cast<quint32>(id));
    pendingComma = !result.isEmpty();
  }
  return result;
}

void TVClass_Dictionary::TYPES_GetTypeList(const TIntegerList& AIDs, QStringList& AList,
                                           bool AWithNumber) const {
  for (qint32 id : AIDs) {
    const TVClass_DictionaryTypeParam* param =
        TypeParams() ? TypeParams()->FindParamByID(static_cast<quint32>(id)) : nullptr;
    const QString name = param ? param->TypeName() : QString::number(id);
    AList.append(AWithNumber ? name + QStringLiteral("\t[") + QString::number(id) + u']' : name);
  }
}

bool TVClass_Dictionary::TYPES_CodeHasType(const QString& ACode, qint32 ATypeID) const {
  const TVClass_DictionaryCode* code = ACode.isEmpty() ? nullptr : FindCode(ACode, nullptr);
  return code && code->HasTypeID(ATypeID);
}

bool TVClass_Dictionary::TYPES_CodeHasTypeNameInList(const QString& ACode,
                                                     const QString& ATypeName,
                                                     qint32 ATypeListNumber) const {
  const TVClass_DictionaryCode* code = FindCode(ACode, nullptr);
  const TVClass_DictionaryTypeParam* param =
      TypeParams() ? TypeParams()->FindParamByTypeName(ATypeName) : nullptr;
  if (!code || !param || !code->CodeTypes()) return false;
  const TVClass_IDList* list = code->CodeTypes()->TypeList(ATypeListNumber);
  return list && list->HasID(static_cast<qint32>(param->TypeID()));
}

qint32 TVClass_Dictionary::TYPES_GetSampleTypeNumber(const QString& ACode,
                                                     bool& ASubNumbering) const {
  ASubNumbering = false;
  const TVClass_DictionaryCode* code = FindCode(ACode, nullptr);
  const TVClass_IDList* types = code && code->CodeTypes() ? code->CodeTypes()->Types() : nullptr;
  qint32 result = -1;
  for (qint32 i = 0; types && i < types->Count(); ++i) {
    const qint32 id = types->GetID(i);
    if (id >= 1 && id <= 20 && (result < 0 || id < result)) result = id;
  }
  if (result > 0 && TypeParams()) {
    const TVClass_DictionaryTypeParam* param = TypeParams()->FindParamByID(static_cast<quint32>(result));
    const TVClass_DictionaryCodeTypes* typeTypes = param ? param->TypeTypes() : nullptr;
    ASubNumbering = typeTypes && typeTypes->Types() &&
                    typeTypes->Types()->HasID(TVClass_DictionaryTypeParam::SubNumberingTypeID);
  }
  return result;
}

void TVClass_Dictionary::TYPES_GetCodesByTypeList(qint32 ATypeListNumber,
                                                  const QStringList& ATypeIDs, QStringList& AList,
                                                  bool ACodesOnly) const {
  TIntegerList ids;
  for (const QString& text : ATypeIDs) {
    qint32 id = 0;
    if (!ReadDecimal(text, id))
      throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    ids.append(id);
  }
  auto addOnce = [&AList](const QString& AText) {
    if (!AList.contains(AText)) AList.append(AText);
  };
  for (qint32 id : std::as_const(ids)) {
    switch (TYPES_GetTypeOptionOfType(static_cast<quint32>(id))) {
    case TVClass_DictionaryTypeParam::tpo_Number: addOnce(LoadResText(4007)); break;
    case TVClass_DictionaryTypeParam::tpo_Percent: addOnce(LoadResText(4020)); break;
    case TVClass_DictionaryTypeParam::tpo_Colour: addOnce(LoadResText(4021)); break;
    default: break;
    }
  }
  ForEachCode([&](TVClass_DictionaryCode* ACode) {
    const TVClass_IDList* list = ACode->CodeTypes() ? ACode->CodeTypes()->TypeList(ATypeListNumber)
                                                    : nullptr;
    if (!list) return;
    for (qint32 id : std::as_const(ids)) {
      if (!list->HasID(id)) continue;
      addOnce(ACodesOnly ? ACode->Code()
                         : ACode->DefaultLong() + QStringLiteral(" (") + ACode->Code() + u')');
      return;
    }
  });
}

void TVClass_Dictionary::TYPES_DefineNumberType(TVClass_DictionaryCodeTypes* ACodeTypes) const {
  const TVClass_DictionaryTypeParams* params = TypeParams();
  if (!ACodeTypes || !params) return;
  for (qint32 i = 0; i < params->Count(); ++i) {
    const TVClass_DictionaryTypeParam* param = params->TypeParamAt(i);
    if (!param || param->TypeOption() != TVClass_DictionaryTypeParam::tpo_Number) continue;
    const qint32 id = static_cast<qint32>(param->TypeID());
    for (qint32 n = 0; n < 3; ++n) {
      if (TVClass_IDList* list = ACodeTypes->TypeList(n)) list->AddID(id);
    }
  }
}
