// Query literals and macro references of Ext_Str: SQL literals by field type,
// the parameter macros of stored selections, and the "$...$" references of
// layouts, reports and selections taken apart into their pieces.
#include "util/Ext_Str_Numbers.h"

#include "util/Ext_math.h"
#include "util/Ext_Str_Text.h"

#include <array>

namespace {

QString QuotedLiteral(const QString& AValue) {
  return u'\'' + QString(AValue).replace(QStringLiteral("'"), QStringLiteral("''")) + u'\'';
}

} // namespace

// --- SQL literals and fragments ----------------------------------------------

QString QuoteFieldValue(const QString& AValue, TVorlixFieldType AFieldType,
                        bool AEmptyNumberAsEmpty) {
  switch (AFieldType) {
  case vorlft_Int:
  case vorlft_Double: {
    if (AValue.isEmpty()) return AEmptyNumberAsEmpty ? QString() : QStringLiteral("0");
    QString literal = AValue;
    literal.replace(u',', u'.');
    if (literal.startsWith(u'>')) {
      qsizetype count = 0;
      while (count < literal.size() && literal.at(count) == u'>')
        ++count;
      literal.remove(0, count);
      // The commas are points by now, so the rest is read with the point in
      // every locale ("more than 5,5" means the same everywhere).
      bool ok = false;
      const double value = TextToFloatChecked(literal, ok);
      if (ok) return FloatToGeneralPoint(value + 1e-10);
    }
    // Whatever is not a number in point syntax can only be a quoted text.
    return IsPointFloatText(literal) ? literal : QuotedLiteral(literal);
  }
  case vorlft_Date:
    return u'\'' + FormatDMYText(AValue, QStringLiteral("yyyymmdd")) + u'\'';
  case vorlft_TimeStamp:
    return u'\'' + FormatTimestampDMYText(AValue, QStringLiteral("yyyymmddhhmmss")) + u'\'';
  default:
    return QuotedLiteral(AValue);
  }
}

TVorlixFieldType CellTypeToFieldType(quint8 ACellType) {
  switch (ACellType) {
  case 2:
    return vorlft_Double;
  case 4:
    return vorlft_Date;
  case 8:
    return vorlft_TimeStamp;
  default:
    return vorlft_Text;
  }
}

QString NormalizeValueText(const QString& AText, TVorlixFieldType AFieldType) {
  switch (AFieldType) {
  case vorlft_Double:
    return QString(AText).replace(u',', u'.');
  case vorlft_Date:
    return LocaleDateToDMY(AText);
  case vorlft_TimeStamp:
    return LocaleDateTimeToDMY(AText);
  default:
    return AText;
  }
}

quint8 GetParamMacroKind(const QString& AText) {
  const QString upper = UpperCaseLocale(AText);
  if (upper.contains(QStringLiteral("%NUMERICPARAM"))) return 2;
  if (upper.contains(QStringLiteral("%STRINGPARAM"))) return 1;
  if (upper.contains(QStringLiteral("%DATEPARAM"))) return 3;
  return 0;
}

QString ReplaceParamMacro(const QString& AText, quint8 AKind, const QString& AValue) {
  switch (AKind) {
  case 1:
    return ReplaceAllTextIgnoreCase(AText, QStringLiteral("%STRINGPARAM"), QuotedLiteral(AValue));
  case 2:
    return ReplaceAllTextIgnoreCase(AText, QStringLiteral("%NUMERICPARAM"),
                                    IsPointFloatText(AValue) ? AValue : QuotedLiteral(AValue));
  case 3:
    return ReplaceAllTextIgnoreCase(AText, QStringLiteral("%DATEPARAM"), QuotedLiteral(AValue));
  default:
    return AText;
  }
}

QString LocationInnerJoin(const QString& ATableA, const QString& ATableB) {
  const QString a = TrimBlanks(ATableA);
  const QString b = TrimBlanks(ATableB);
  return a + QStringLiteral(" INNER JOIN ") + b + QStringLiteral(" ON (") + a +
         QStringLiteral(".LOCID = ") + b + QStringLiteral(".LOCID) AND (") + a +
         QStringLiteral(".PRJ_ID = ") + b + QStringLiteral(".PRJ_ID)");
}

QString SampleIdCondition(qint32 ASampleId) {
  return QStringLiteral("($PARSMPID$=") + QString::number(ASampleId) + u')';
}

QString CoordinateWindowCondition(const QString& AFieldX, const QString& AFieldY, double X,
                                  double Y, double ATolerance) {
  return u'(' + AFieldX + QStringLiteral(">=") + FloatToGeneralPoint(X - ATolerance) +
         QStringLiteral(") AND (") + AFieldX + QStringLiteral("<=") +
         FloatToGeneralPoint(X + ATolerance) + QStringLiteral(") AND (") + AFieldY +
         QStringLiteral(">=") + FloatToGeneralPoint(Y - ATolerance) + QStringLiteral(") AND (") +
         AFieldY + QStringLiteral("<=") + FloatToGeneralPoint(Y + ATolerance) + u')';
}

// --- macro references ----------------------------------------------------------

void ParseMacroText(const QString& AText, QStringList& AList, QStringList* ATableList,
                    bool AParseReferences, bool AWithDollars, bool AKeepWhole) {
  AList.clear();
  QString remaining = AText;
  for (;;) {
    const qsizetype first = remaining.indexOf(u'$');
    if (first < 0) break;
    const qsizetype second = remaining.indexOf(u'$', first + 1);
    if (second < 0) break;
    const QString macro = remaining.mid(first, second - first + 1);
    remaining.remove(first, second - first + 1);

    QString name;
    bool percent = false;
    if (AParseReferences) {
      QString leading, trailing, suffix, condition;
      ParseFieldReference(macro, name, leading, trailing, suffix, condition, percent);
    } else {
      name = macro.mid(1, macro.size() - 2);
    }
    if (name.isEmpty()) continue;

    QString item;
    if (percent) {
      item = u'%' + name;
    } else if (AKeepWhole || !name.contains(u'.') || name.contains(QStringLiteral("%LCVALUE"))) {
      item = name;
    } else {
      const qsizetype dot = name.indexOf(u'.');
      item = name.mid(dot + 1);
      if (ATableList) {
        QString table = name.left(dot);
        const qsizetype parenthesis = table.indexOf(u'(');
        if (parenthesis >= 0) table.truncate(parenthesis);
        ATableList->append(table);
      }
    }
    AList.append(AWithDollars ? u'$' + item + u'$' : item);
  }
}

void GetMacroList(const QString& AText, QStringList& AList) {
  ParseMacroText(AText, AList, nullptr, false, true, false);
}

void AddMacroNames(const QString& AText, QStringList& AList, bool AParseReferences) {
  QStringList names;
  ParseMacroText(AText, names, nullptr, AParseReferences, false, false);
  AList.append(names);
}

void GetMacroNames(const QString& AText, QStringList& AList, Qt::CaseSensitivity ACaseSensitivity) {
  QStringList names;
  ParseMacroText(UpperCaseAscii(AText), names, nullptr, true, false, false);
  AddUniqueMacroNames(names, AList, ACaseSensitivity);
}

void AddUniqueMacroNames(const QStringList& ASource, QStringList& AList,
                         Qt::CaseSensitivity ACaseSensitivity) {
  for (const QString& line : ASource) {
    const QString name = QString(line).replace(u':', u'.');
    if (!AList.contains(name, ACaseSensitivity)) AList.append(name);
  }
}

void GetUsedDataTypeCodes(const QString& AText, QStringList& AList,
                          Qt::CaseSensitivity ACaseSensitivity) {
  QStringList names;
  ParseMacroText(AText, names, nullptr, true, false, false);
  for (const QString& name : names) {
    if (name.indexOf(u':') != 3) continue;
    const QString code = name.left(3);
    if (!AList.contains(code, ACaseSensitivity)) AList.append(code);
  }
}

bool ParseFieldReference(const QString& AMacro, QString& AName, QString& ALeadingSelector,
                         QString& ATrailingSelector, QString& ASuffix, QString& ACondition,
                         bool& APercent) {
  AName.clear();
  ALeadingSelector.clear();
  ATrailingSelector.clear();
  ASuffix.clear();
  ACondition.clear();
  APercent = false;
  if (AMacro.size() < 3) return false;
  QString text = AMacro.mid(1, AMacro.size() - 2);

  if (text.startsWith(QStringLiteral("%COND"), Qt::CaseInsensitive)) {
    QString inner;
    const qint32 position = GetFirstEnclosedText(text, u'[', u']', inner);
    if (position > 0) {
      ACondition = QString(inner).replace(u'#', u'$');
      // Continue after the closing bracket of the pair.
      text = text.mid(position + inner.size() + 1);
    }
  }
  if (text.isEmpty()) return false;

  if (text.startsWith(u'[')) {
    const qsizetype close = text.indexOf(u']');
    if (close >= 0) {
      ALeadingSelector = text.mid(1, close - 1);
      text = text.mid(close + 1);
    }
  }
  if (text.endsWith(u']') && !text.contains(QStringLiteral(">DS:"))) {
    const qsizetype open = text.lastIndexOf(u'[', text.size() - 2);
    if (open >= 0) {
      ATrailingSelector = text.mid(open + 1, text.size() - open - 2);
      text.truncate(open);
    }
  }
  ASuffix = SplitFieldSuffix(text);
  text = TrimBlanks(text);
  if (text.startsWith(u'%')) {
    APercent = true;
    text.remove(0, 1);
  }
  AName = text;
  return !AName.isEmpty();
}

QString SplitFieldSuffix(QString& AName) {
  const qsizetype at = AName.indexOf(u'@');
  if (at >= 0) {
    const QString suffix = AName.mid(at + 1);
    AName = TrimBlanksRight(AName.left(at));
    return suffix;
  }
  const qsizetype tag = AName.indexOf(QStringLiteral("<#"));
  if (tag >= 0) {
    const QString suffix =
        ExtractTaggedText(AName, QStringLiteral("<#"), QStringLiteral(">"), false, true);
    AName = TrimBlanksRight(AName.left(tag));
    return suffix;
  }
  const qsizetype tilde = AName.lastIndexOf(u'~');
  if (tilde >= 1 && AName.at(tilde - 1) != u'(') {
    const QString suffix = AName.mid(tilde);
    AName.truncate(tilde);
    return suffix;
  }
  return QString();
}

QString ExpandMacroValues(const QString& AText, const QStringList& ANameValues) {
  QStringList macros;
  GetMacroList(AText, macros);
  QString result = AText;
  for (const QString& macro : macros) {
    QString name, leading, trailing, suffix, condition;
    bool percent = false;
    ParseFieldReference(macro, name, leading, trailing, suffix, condition, percent);
    if (percent) name.prepend(u'%');
    const QString value = ValueOfName(ANameValues, name);
    if (!value.isEmpty()) result = ReplaceAllTextIgnoreCase(result, macro, value);
  }
  result.remove(u'\n');
  return result;
}

// --- conditions written as text ----------------------------------------------

bool ParseStatisticFunction(const QString& AText, QString& AName, QString& AArgument) {
  static const std::array<QString, 15> Functions{
      QStringLiteral("LASTDATE"), QStringLiteral("FIRSTDATE"), QStringLiteral("MAXDATE"),
      QStringLiteral("MINDATE"),  QStringLiteral("LAST"),      QStringLiteral("FIRST"),
      QStringLiteral("MIN"),      QStringLiteral("MAX"),       QStringLiteral("MEAN"),
      QStringLiteral("SUM"),      QStringLiteral("COUNT"),     QStringLiteral("PERCENTIL"),
      QStringLiteral("STDDEV"),   QStringLiteral("VARIANCE"),  QStringLiteral("VARIANCECOEFF")};
  if (AText.isEmpty()) return false;
  AName = UpperCaseLocale(AText);
  AArgument.clear();
  const qsizetype parenthesis = AName.indexOf(u'(');
  if (parenthesis >= 0) {
    AArgument = ExtractTaggedText(AName, QStringLiteral("("), QStringLiteral(")"), false, false);
    AName.truncate(parenthesis);
  }
  return std::find(Functions.begin(), Functions.end(), AName) != Functions.end();
}

bool CompareNumberTexts(const QString& A, const QString& B, const QString& AOperator) {
  bool okA = false;
  bool okB = false;
  const double a = TextToFloatChecked(A, okA);
  const double b = TextToFloatChecked(B, okB);
  if (!okA || !okB) return false;
  const qint32 comparison = CompareFloat(a, b);
  if (AOperator == QStringLiteral(">=")) return comparison >= 0;
  if (AOperator == QStringLiteral("<=")) return comparison <= 0;
  if (AOperator == QStringLiteral("<>")) return comparison != 0;
  if (AOperator == QStringLiteral(">")) return comparison > 0;
  if (AOperator == QStringLiteral("<")) return comparison < 0;
  if (AOperator == QStringLiteral("=")) return comparison == 0;
  return false;
}

bool EvalNamedComparison(const QString& ACondition, const QString& AName, double X) {
  static const std::array<QString, 5> Operators{QStringLiteral(">="), QStringLiteral("<="),
                                                QStringLiteral("="), QStringLiteral(">"),
                                                QStringLiteral("<")};
  for (size_t i = 0; i < Operators.size(); ++i) {
    const qsizetype at = ACondition.indexOf(Operators[i]);
    if (at < 0) continue;
    // The first operator found decides; no other is tried.
    if (!SameTextAscii(TrimBlanks(ACondition.left(at)), AName)) return false;
    bool ok = false;
    const double c = TextToFloatChecked(TrimBlanks(ACondition.mid(at + Operators[i].size())), ok);
    if (!ok) return false;
    switch (i) {
    case 0:
      return X >= c;
    case 1:
      return X <= c;
    case 2:
      return X == c;
    case 3:
      return X > c;
    default:
      return X < c;
    }
  }
  return false;
}
