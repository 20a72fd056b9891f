#include "data/object/TV_VorlixObject_Codes.h"

#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryDescription.h"
#include "schema/dictionaries/TV_DictionaryFinder.h"
#include "schema/dictionaries/TV_DictionaryParseHelper.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"

namespace {

QString SentencePrefix(quint8 ASatzCode) {
  switch (ASatzCode) {
  case 4:
    return QStringLiteral("S:");
  case 5:
    return QStringLiteral("P:");
  case 6:
    return QStringLiteral("G:");
  case 7:
    return QStringLiteral("F:");
  case 8:
    return QStringLiteral("Z:");
  default:
    return QString();
  }
}

} // namespace

bool ReplaceParsedCodes(const QString& AOldInh, const QString& ADictionaryDesc, bool ASEPCompatible,
                        qint32 ASEPKeyField, const QString& AToSearch, const QString& AToReplace,
                        QString& ANewFieldData) {
  const bool searchText = AToSearch.startsWith(u'\'');
  const bool deleteCode = AToReplace.isEmpty();
  bool result = false;
  const IDictionaryFinder& finder = LoadedDictionaryFinder();
  TDictionaryParseHelper parser(&finder, AOldInh, ADictionaryDesc, ASEPCompatible, ASEPKeyField);
  for (;;) {
    parser.NextCut();
    const quint8 kind = parser.CutCode;
    if (kind == 0) break;
    if (kind == 1) {
      ANewFieldData += u'\'' + parser.CutTeil;
      break;
    }
    bool replaced = false;
    if (kind >= 3) {
      QString code = SentencePrefix(parser.SatzCode) + parser.CutTeil;
      if (parser.Zahl > 0) code += QString::number(parser.Zahl);
      if (parser.FZ != u' ') code += parser.FZ;
      if (searchText || code != AToSearch)
        ANewFieldData += code;
      else
        replaced = true;
    } else {
      const QString quoted = u'\'' + parser.CutTeil + u'\'';
      if (searchText && AToSearch == quoted)
        replaced = true;
      else
        ANewFieldData += quoted;
    }
    if (replaced) {
      result = true;
      // A deleted code takes its separator with it.
      if (deleteCode) continue;
      ANewFieldData += AToReplace;
    }
    if (!parser.CutChar.isNull()) ANewFieldData += parser.CutChar;
  }
  return result;
}

QList<TLayerCodeCut> CutLayerCodes(const QString& AValue, const QString& ADictionaryDesc,
                                   bool ASEPCompatible, qint32 ASEPKeyField) {
  QList<TLayerCodeCut> cuts;
  const IDictionaryFinder& finder = LoadedDictionaryFinder();
  const TVClass_Dictionary* dictionary = finder.GetDictionaryByDescriptor(ADictionaryDesc);
  if (AValue.isEmpty() || !dictionary) return cuts;
  const QChar mainSeparator = dictionary->Description()->Dic_CutMain;
  TDictionaryParseHelper parser(&finder, AValue, ADictionaryDesc, ASEPCompatible, ASEPKeyField);
  bool afterMain = false;
  for (;;) {
    parser.NextCut();
    if (parser.CutCode == 0 || parser.CutCode == 1) break;
    if (parser.CutChar == u')') {
      parser.BracketOpen = false;
      continue;
    }
    if (parser.BracketOpen) continue;
    if (parser.CutChar == u'(') parser.BracketOpen = true;
    // Plain texts and lone separators are no codes.
    if (parser.FinalDictionary && parser.CutCode >= 3 && parser.CutCode != 13) {
      TLayerCodeCut cut;
      cut.Code = parser.CutTeil;
      cut.Zahl = parser.Zahl;
      cut.FZ = parser.FZ;
      cut.CutChar = parser.CutChar;
      cut.FinalDictionary = parser.FinalDictionary;
      cut.AfterMainSeparator = afterMain;
      cut.Excluded = parser.SkipExcluseCodes();
      cuts.append(cut);
    }
    if (!mainSeparator.isNull() && parser.CutChar == mainSeparator) afterMain = true;
  }
  return cuts;
}

QList<TGroundWaterCode> ParseGroundWaterCodes(const QString& AValue, const QString& ADictionaryDesc,
                                              bool ASEPCompatible, qint32 ASEPKeyField,
                                              quint16 ALanguage) {
  QList<TGroundWaterCode> codes;
  TDictionaryParseHelper cutter(&LoadedDictionaryFinder(), AValue, ADictionaryDesc, ASEPCompatible,
                                ASEPKeyField);
  for (;;) {
    cutter.NextCut();
    if (cutter.CutCode <= 1) break;
    if (cutter.CutCode == 2) continue;
    TGroundWaterCode code;
    QString whole;
    if (DictionaryRegistration::TRANSLATE_GroundWater(ALanguage, cutter, code.Level,
                                                      code.GraphicType, code.Color, code.LongText,
                                                      code.ExtraText, whole))
      codes << code;
  }
  return codes;
}
