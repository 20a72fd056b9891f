#include "data/records/Vorlix_Condition.h"

#include "data/records/TV_Record.h"
#include "data/records/Vorlix_FormelTree.h"
#include "util/Ext_Str_Codes.h"
#include "util/Ext_Str_Text.h"

#include <algorithm>
#include <QHash>

namespace {

const QString TrueText = QStringLiteral("(1=1)");
const QString FalseText = QStringLiteral("(1=0)");
// Stands for "%" in substituted values until "%CALC" macros are expanded, so
// that a value can never become a macro.
constexpr QChar MaskedPercent = QChar(0xE002);

bool IsWordChar(QChar C) { return C.isLetterOrNumber() || C == u'_'; }

// The first whole operator word outside quotes at or after AFrom; -1 when none.
qsizetype FindOperatorWord(const QString& AText, const QString& AWord) {
  bool inQuote = false;
  const bool symbolStart = !IsWordChar(AWord.at(0));
  for (qsizetype i = 0; i + AWord.size() <= AText.size(); ++i) {
    if (AText.at(i) == u'\'') inQuote = !inQuote;
    if (inQuote) continue;
    if (QStringView(AText).mid(i, AWord.size()).compare(AWord, Qt::CaseInsensitive) != 0) continue;
    const qsizetype after = i + AWord.size();
    if (after < AText.size() && IsWordChar(AText.at(after))) continue;
    if (symbolStart) {
      // "=NULL" must not be the tail of "<=NULL" or ">=NULL".
      if (AWord.startsWith(u'=') && i > 0 && (AText.at(i - 1) == u'<' || AText.at(i - 1) == u'>'))
        continue;
    } else if (i > 0 && IsWordChar(AText.at(i - 1))) {
      continue;
    }
    return i;
  }
  return -1;
}

qsizetype SkipBlanks(const QString& AText, qsizetype APos) {
  while (APos < AText.size() && AText.at(APos) == u' ')
    ++APos;
  return APos;
}

// A quoted text from the quote at AOpen: its inner text ('' is one quote) and
// the index of its closing quote, or -1.
qsizetype ReadQuoted(const QString& AText, qsizetype AOpen, QString& AInner) {
  AInner.clear();
  for (qsizetype i = AOpen + 1; i < AText.size(); ++i) {
    if (AText.at(i) != u'\'') {
      AInner.append(AText.at(i));
    } else if (i + 1 < AText.size() && AText.at(i + 1) == u'\'') {
      AInner.append(u'\'');
      ++i;
    } else {
      return i;
    }
  }
  return -1;
}

void AddSplit(const QString& AText, QStringList& AList) {
  for (const QString& part : AText.split(u','))
    if (const QString trimmed = part.trimmed(); !trimmed.isEmpty()) AList.append(trimmed);
}

} // namespace

qsizetype ReadConditionValueList(const QString& AText, qsizetype APos, QStringList& AList,
                        QString& AQuotedValue) {
  const qsizetype start = SkipBlanks(AText, APos);
  if (start >= AText.size()) return -1;
  if (AText.at(start) == u'\'') {
    const qsizetype close = ReadQuoted(AText, start, AQuotedValue);
    if (close < 0) return -1;
    AddSplit(AQuotedValue, AList);
    return close;
  }
  if (AText.at(start) != u'(') return -1;
  const qsizetype close = AText.indexOf(u')', start);
  if (close < 0) return -1;
  const QString inner = AText.mid(start + 1, close - start - 1);
  if (inner.count(u'\'') == 2) {
    AddSplit(inner.section(u'\'', 1, 1), AList);
    return close;
  }
  for (const QString& part : inner.split(u',')) {
    const QString value = part.count(u'\'') >= 2 ? part.section(u'\'', 1, 1).trimmed() : QString();
    if (!value.isEmpty()) AList.append(value);
  }
  return close;
}

namespace {

// The "$...$" references of a condition: start and end index of each pair.
std::vector<std::pair<qsizetype, qsizetype>> FindReferences(const QString& AText) {
  std::vector<std::pair<qsizetype, qsizetype>> references;
  for (qsizetype i = 0; i < AText.size(); ++i) {
    if (AText.at(i) != u'$') continue;
    const qsizetype close = AText.indexOf(u'$', i + 1);
    if (close < 0) break;
    references.emplace_back(i, close);
    i = close;
  }
  return references;
}

void LookUpField(int_OpParam& AParam, const QString& AUpperName,
                 const IVorlixConditionFieldDefs* AFieldDefs, TVorlixFieldType ACellType) {
  if (AFieldDefs) {
    AParam.FldIndex = AFieldDefs->ConditionFieldIndex(AUpperName);
    if (AParam.FldIndex >= 0) AParam.FldType = AFieldDefs->ConditionFieldType(AParam.FldIndex);
  } else if (AUpperName == u"%CELLTEXT") {
    AParam.FldIndex = 0;
    AParam.FldType = ACellType;
  }
}

QString TruthText(bool AValue, bool ANot) { return AValue != ANot ? TrueText : FalseText; }

} // namespace

void CompileCondition(QString& ACompiled, const IVorlixConditionFieldDefs* AFieldDefs,
                      TVorlixFieldType ACellType, const QString& ACondition,
                      TVorlixOpParams& AParams) {
  QString text = ACondition;
  qint32 counter = 0;
  const std::pair<const char*, Tint_OpParamType> kinds[] = {
      {"INTREE", opt_InTree}, {"HAS", opt_Has},        {"LIKE", opt_Like},
      {"=NULL", opt_IsNULL},  {"<>NULL", opt_IsNotNULL}};
  for (const auto& [wordText, kind] : kinds) {
    const QString word = QLatin1String(wordText);
    while (true) {
      const qsizetype at = FindOperatorWord(text, word);
      if (at < 0) break;
      const qsizetype closing = at > 0 ? text.lastIndexOf(u'$', at - 1) : -1;
      const qsizetype opening = closing > 0 ? text.lastIndexOf(u'$', closing - 1) : -1;
      if (opening < 0) break;
      auto param = std::make_unique<int_OpParam>();
      param->OpType = kind;
      qsizetype end = at + word.size() - 1;
      QStringList values;
      if (kind == opt_InTree || kind == opt_Has) {
        QString quoted;
        end = ReadConditionValueList(text, at + word.size(), values, quoted);
        if (kind == opt_Has) param->OpValue = quoted;
      } else if (kind == opt_Like) {
        const qsizetype quote = SkipBlanks(text, at + word.size());
        end = quote < text.size() && text.at(quote) == u'\'' ? ReadQuoted(text, quote, param->OpValue)
                                                             : -1;
      }
      if (end < 0) break;
      const QString construct = text.mid(opening, end - opening + 1);
      param->OpNot = text.mid(closing + 1, at - closing - 1).contains(QStringLiteral("NOT"), Qt::CaseInsensitive);
      param->OpName = QStringLiteral("$§OPCODE_") + QString::number(++counter) + u'$';
      const QString fieldName = text.mid(opening + 1, closing - opening - 1).trimmed().toUpper();
      LookUpField(*param, fieldName, AFieldDefs, ACellType);
      if (kind == opt_InTree && AFieldDefs && param->FldIndex >= 0) {
        param->TreeCodes = std::make_unique<QStringList>();
        for (const QString& code : values)
          AFieldDefs->ConditionTreeCodes(param->FldIndex, code, *param->TreeCodes);
        param->TreeCodes->sort(Qt::CaseSensitive);
      }
      if (kind == opt_Has) param->OpCodeList = std::make_unique<QStringList>(values);
      text.replace(construct, param->OpName, Qt::CaseInsensitive);
      AParams.push_back(std::move(param));
    }
  }
  QStringList known;
  for (const auto& param : AParams)
    known.append(param->OpName.toUpper());
  for (const auto& [open, close] : FindReferences(text)) {
    const QString reference = text.mid(open, close - open + 1);
    if (known.contains(reference.toUpper())) continue;
    auto param = std::make_unique<int_OpParam>();
    param->OpName = reference;
    LookUpField(*param, QString(reference).replace(u'$', u' ').trimmed().toUpper(), AFieldDefs,
                ACellType);
    known.append(reference.toUpper());
    AParams.push_back(std::move(param));
  }
  ACompiled = text;
}

bool EvaluateCompiledCondition(const QString& ACompiled, const TVorlixOpParams& AParams,
                               const IVorlixRecord* ARecord, const QString& AValue,
                               QString& AResultText, bool AEmptyNumberAsNothing,
                               bool AStopOnUnknown, bool& AIncomplete, QChar AAnyChar,
                               QChar AOneChar) {
  const bool hasDollar = ACompiled.contains(u'$');
  AIncomplete = false;
  QHash<QString, QString> replacements;
  for (const auto& param : AParams) {
    if (param->FldIndex == -1) {
      AIncomplete = true;
      if (AStopOnUnknown && hasDollar) return false;
      continue;
    }
    const QString value = ARecord ? ARecord->GetValue(param->FldIndex) : AValue;
    const bool empty = value.isEmpty();
    QString fragment;
    switch (param->OpType) {
    case opt_FieldValue:
      // A missing value makes every comparison it takes part in false,
      // wherever the field stands in the formula.
      fragment = ARecord && empty ? FormulaMissingValue()
                                  : QuoteFieldValue(value, param->FldType, AEmptyNumberAsNothing);
      break;
    case opt_InTree:
      if (!ARecord || !param->TreeCodes) continue;
      if (empty) {
        AIncomplete = true;
        fragment = TruthText(false, param->OpNot);
      } else {
        fragment = TruthText(std::binary_search(param->TreeCodes->cbegin(), param->TreeCodes->cend(), value),
                             param->OpNot);
      }
      break;
    case opt_Like:
      if (empty) AIncomplete = true;
      fragment = TruthText(WildcardMatch(value, param->OpValue, AAnyChar, AOneChar, true), param->OpNot);
      break;
    case opt_Has:
      if (!param->OpCodeList) continue;
      if (empty) AIncomplete = true;
      if (param->OpValue.compare(QStringLiteral("%ANY"), Qt::CaseInsensitive) == 0)
        fragment = TruthText(true, param->OpNot);
      else
        fragment = TruthText(AnyPatternMatches(value, *param->OpCodeList), param->OpNot);
      break;
    case opt_IsNULL: fragment = empty ? TrueText : FalseText; break;
    case opt_IsNotNULL: fragment = empty ? FalseText : TrueText; break;
    }
    replacements.insert(param->OpName.toUpper(), fragment.replace(u'%', MaskedPercent));
  }
  // One pass: an inserted value is never searched for references again.
  QString text;
  qsizetype copied = 0;
  for (const auto& [open, close] : FindReferences(ACompiled)) {
    const auto found = replacements.constFind(ACompiled.mid(open, close - open + 1).toUpper());
    if (found == replacements.cend()) continue;
    text += ACompiled.mid(copied, open - copied) + *found;
    copied = close + 1;
  }
  text += ACompiled.mid(copied);
  text = ExpandCalcMacros(text, 0.0, false).replace(MaskedPercent, u'%');
  AResultText = text;
  return EvaluateFormulaCondition(text);
}

bool EvaluateValueCondition(const QString& AValue, const QString& ACondition,
                            TVorlixFieldType ACellType, bool AEmptyNumberAsNothing,
                            QChar AAnyChar, QChar AOneChar) {
  if (AValue.isEmpty() || ACondition.isEmpty()) return false;
  try {
    QString compiled;
    TVorlixOpParams params;
    CompileCondition(compiled, nullptr, ACellType, ACondition, params);
    QString resultText;
    bool incomplete = false;
    return EvaluateCompiledCondition(compiled, params, nullptr, AValue, resultText,
                                     AEmptyNumberAsNothing, true, incomplete, AAnyChar, AOneChar);
  } catch (...) {
    return false;
  }
}

bool EvaluateConditionOnRecord(const QString& ACondition, const IVorlixRecord* ARecord,
                               const IVorlixConditionFieldDefs* AFieldDefs,
                               bool AEmptyNumberAsNothing, bool& AIncomplete, QChar AAnyChar,
                               QChar AOneChar) {
  AIncomplete = false;
  if (ACondition.isEmpty() || !ARecord || !AFieldDefs) return false;
  try {
    QString compiled;
    TVorlixOpParams params;
    CompileCondition(compiled, AFieldDefs, vorlft_Text, ACondition, params);
    QString resultText;
    return EvaluateCompiledCondition(compiled, params, ARecord, QString(), resultText,
                                     AEmptyNumberAsNothing, true, AIncomplete, AAnyChar, AOneChar);
  } catch (...) {
    return false;
  }
}

bool EvaluateRecordCondition(const QString& ACondition, const IVorlixRecord* ARecord,
                             const IVorlixConditionFieldDefs* AFieldDefs) {
  bool incomplete = false;
  const bool result =
      EvaluateConditionOnRecord(ACondition, ARecord, AFieldDefs, false, incomplete, u'%', u'_');
  return result && !incomplete;
}
