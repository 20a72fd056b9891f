#include "data/object/TV_VorlixObject_Codes.h"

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
  TDictionaryParseHelper parser(&LoadedDictionaryFinder(), AOldInh, ADictionaryDesc, ASEPCompatible, ASEPKeyField);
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

QList<TGroundWaterCode> ParseGroundWaterCodes(const QString& AValue, const QString& ADictionaryDesc,
                                              bool ASEPCompatible, qint32 ASEPKeyField,
                                              quint16 ALanguage) {
  QList<TGroundWaterCode> codes;
  TDictionaryParseHelper cutter(&LoadedDictionaryFinder(), AValue, ADictionaryDesc, ASEPCompatible, ASEPKeyField);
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
