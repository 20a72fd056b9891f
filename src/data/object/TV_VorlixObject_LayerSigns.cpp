// Layer sign parts and layer texts: the coded fields of a layer record become
// the sign parts a borehole log draws, the norm text, the text of one code
// group and the texts of the WELK customer data system.
#include "data/object/TV_VorlixObject.h"
#include "data/object/TV_VorlixObject_Codes.h"

#include "core/VorlixWhatText.h"
#include "data/records/TV_Record.h"
#include "graphics/logelements/TWBO_GAnteile.h"
#include "schema/dictionaries/TV_Dictionary.h"
#include "schema/dictionaries/TV_DictionaryCode.h"
#include "schema/dictionaries/TV_DictionaryCodes.h"
#include "schema/dictionaries/TV_DictionaryDescription.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/dictionaries/VorlixTreeSep3.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Text.h"

#include <cmath>

namespace {

bool WholeNumber(const QString& AText, qint32& AValue) {
  bool ok = false;
  AValue = AText.trimmed().toInt(&ok);
  return ok;
}

QString TrimmedRight(QString AText) {
  while (!AText.isEmpty() && AText.back() <= u' ')
    AText.chop(1);
  return AText;
}

// A code's text definition in a language; language 0 is the dictionary's own.
const TVClass_DictionaryCodeDef* CodeDefIn(const TVClass_DictionaryCode& ACode, quint16 ALanguage) {
  if (ALanguage == 0) return ACode.DefaultCodeDef();
  return ACode.CodeDefs() ? ACode.CodeDefs()->FindCodeDef(ALanguage) : nullptr;
}

// The drawing and text definitions a part is built from.
struct TPartDefs {
  const TVClass_DictionaryCodeDef* Draw = nullptr;
  const TVClass_DictionaryCodeDef* Text = nullptr;
  quint8 DrawIntensity() const { return Draw->Sign() ? Draw->Sign()->Intensity() : 0; }
  quint8 DefaultPercent() const { return Draw->Sign() ? Draw->Sign()->BarWide() : 100; }
};

// Adds one part of the cut code ACut (its number may be taken from the sign).
void AddSignPart(TWBO_GAnteile& AParts, TLayerCodeCut& ACut, const TVClass_DictionaryCode& ACode,
                 const TPartDefs& ADefs, qint32 ARelWide, qint32 ARelStart, quint8 AnLangDrv) {
  const TVClass_DictionaryCodeSign* sign = ADefs.Draw->Sign();
  if (ACut.Zahl == 0) ACut.Zahl = ADefs.DrawIntensity();
  const qint32 number = ACut.Zahl;
  qint32 percent = number * 10;
  QString extension;
  // Numbers 10 to 25 are tenths of the whole; the others are the dictionary's steps.
  if (number < 10 || number > 25) {
    percent = ACut.FinalDictionary->PARAMS_GetProzent(number);
    extension = ACut.FinalDictionary->PARAMS_GetNormExtension(number, AnLangDrv);
  }
  if (ACut.AfterMainSeparator && (number > 9 || percent > 99)) return;
  AParts.AddAnteil(ACut.Code, ADefs.Draw->Norm(), extension, ADefs.Text->LongWithoutComment(),
                   ADefs.DrawIntensity(), ACode.TranslateOptionUseCommaSeparator(), number, percent,
                   static_cast<quint8>(ARelWide), ARelStart, sign ? sign->Sign1() : 0,
                   sign ? sign->Sign2() : 0, sign ? sign->SignColor() : 0,
                   sign ? sign->BackColor() : 0xFFFFFF);
}

void FillConsistency(TConsistencyRefs& AKonsistenz, const TVClass_DictionaryCode& ACode,
                     quint8 AnLangDrv, quint8 ATextTRC) {
  if (AKonsistenz.Slots[1].GraphicType != 0 || !ACode.IsKonsistenz()) return;
  const TVClass_DictionaryCodeDef* draw = CodeDefIn(ACode, AnLangDrv);
  if (!draw) return;
  TWBO_KonsistenzSlot& slot =
      AKonsistenz.Slots[0].GraphicType == 0 ? AKonsistenz.Slots[0] : AKonsistenz.Slots[1];
  if (const TVClass_DictionaryCodeGraphic* graphic = draw->Graphic()) {
    slot.GraphicType = graphic->GraphicType();
    slot.SymbolNumber = graphic->SymbolNumber();
  }
  if (draw->Sign()) slot.Sign = draw->Sign()->DrawSign();
  const TVClass_DictionaryCodeDef* text = CodeDefIn(ACode, ATextTRC);
  slot.CodeLong = text ? text->LongWithoutComment() : QString();
}

// The text of a part with its norm extension; "%MACRON" marks the text instead.
QString PartText(const TWBO_GAnteil& APart, bool ALongText) {
  QString text = ALongText ? APart.LongText : APart.NormText;
  if (APart.NormExtension.compare(QLatin1String("%MACRON"), Qt::CaseInsensitive) != 0)
    return text + APart.NormExtension;
  if (text.size() == 1) return text + QChar(0x0304);
  QString marked;
  for (qint32 i = 0; i < text.size(); ++i) {
    if (i > 0) marked += QChar(0x035E);
    marked += text.at(i);
  }
  return marked;
}

qint32 AfterDepthToField(const TVClass_TableStructure& AStructure) {
  return AStructure.GetDepthToFldNr() + 1;
}

// WELK intensity letters: empty 3, "+" 4, "-" 2, digits themselves; -1 for none.
qint32 WELKIntensity(const QString& AValue) {
  if (AValue.isEmpty()) return 3;
  const QChar first = AValue.at(0).toUpper();
  if (first == u'+') return 4;
  if (first == u'-') return 2;
  if (first.isDigit() && first.unicode() < 128) return first.digitValue();
  return -1;
}

} // namespace

void TVClass_VorlixObject::LAYERS_CalulateFieldSignParts(
    const TVClass_Record* LayerRecord, const TVClass_TableStructure* LayerStructure, qint32 FieldNr,
    TWBO_GAnteile& GAnteile, TConsistencyRefs& Konsistenz, const QString& DictionaryDesc,
    quint8 AnLangDrv, quint8 ATextTRC) const {
  if (!LayerRecord || !LayerStructure) return;
  const QString value = LayerRecord->GetValue(FieldNr);
  const TVClass_Dictionary* dictionary = FindLoadedDictionary(DictionaryDesc);
  if (value.isEmpty() || !dictionary) return;
  const TVClass_FieldDefs* fields = LayerStructure->GetFieldDefs();
  const qint32 minField = fields->FindFieldIndex(QStringLiteral("GRBMIN"));
  const qint32 maxField = fields->FindFieldIndex(QStringLiteral("GRBMAX"));
  if (dictionary->Description()->IsSEP3()) {
    FillSEP3Portions(&LoadedDictionaryFinder(), dictionary->Description()->Descriptor(),
                     TrimmedRight(value), AnLangDrv, GAnteile, Konsistenz);
    return;
  }
  QList<TLayerCodeCut> cuts =
      CutLayerCodes(value, DictionaryDesc, LayerStructure->IsSEPCompatible(FieldNr),
                    LayerStructure->GetSEPDefWB(FieldNr));
  for (TLayerCodeCut& cut : cuts) {
    QChar follow = cut.FZ;
    const TVClass_DictionaryCode* code =
        cut.FinalDictionary->SEARCH_CODEExt(cut.Code, follow, nullptr);
    if (!code) continue;
    FillConsistency(Konsistenz, *code, AnLangDrv, ATextTRC);
    if (cut.Excluded || code->SymbolLogGroup() != 0) continue;
    const TPartDefs defs{CodeDefIn(*code, AnLangDrv), CodeDefIn(*code, ATextTRC)};
    if (!defs.Draw || !defs.Text) continue;
    const QString expression = defs.Draw->Sign() ? defs.Draw->Sign()->PercentFormula() : QString();
    if (expression.isEmpty()) {
      AddSignPart(GAnteile, cut, *code, defs, defs.DefaultPercent(), 0, AnLangDrv);
    } else if (expression.compare(QLatin1String("TOSK_GROBBODEN"), Qt::CaseInsensitive) == 0) {
      // An empty share counts as 0.
      const auto share = [&](qint32 AField) {
        return AField < 0 || LayerRecord->GetValueEmpty(AField) ? 0.0
                                                                : LayerRecord->GetValueReal(AField);
      };
      const double low = share(minField);
      const double high = share(maxField);
      const double wide = low + (high - low) / 2;
      if (wide >= 0 && wide <= 100)
        AddSignPart(GAnteile, cut, *code, defs, static_cast<qint32>(std::nearbyint(wide)), 0,
                    AnLangDrv);
    } else if (expression.count(u'%') == 2 && expression.count(u'-') == 1) {
      // a%-b%: the part starts at a and is b wide.
      qint32 start = 0;
      if (!WholeNumber(expression.left(expression.indexOf(u'%')), start) || start < 0 ||
          start > 100)
        start = 0;
      const qint32 minus = expression.indexOf(u'-');
      const qint32 secondPercent = expression.indexOf(u'%', minus);
      qint32 wide = 100;
      qint32 written = 0;
      if (WholeNumber(expression.mid(minus + 1, secondPercent - minus - 1), written))
        wide = written < 0 || written > 100 ? defs.DefaultPercent() : written;
      AddSignPart(GAnteile, cut, *code, defs, wide, start, AnLangDrv);
    } else {
      for (const QString& rawItem : expression.split(u',')) {
        const QString item = rawItem.trimmed();
        if (item.isEmpty()) continue;
        const qint32 equal = item.indexOf(u'=');
        const QString itemCode = equal < 0 ? item : item.left(equal).trimmed();
        const TPartDefs itemDefs{cut.FinalDictionary->SEARCH_CodeDef(itemCode, AnLangDrv),
                                 cut.FinalDictionary->SEARCH_CodeDef(itemCode, ATextTRC)};
        if (!itemDefs.Draw || !itemDefs.Text) continue;
        qint32 percent = 0;
        if (equal < 0 || !WholeNumber(item.mid(equal + 1), percent) || percent < 0 || percent > 100)
          percent = itemDefs.DefaultPercent();
        AddSignPart(GAnteile, cut, *code, itemDefs, percent, 0, AnLangDrv);
      }
    }
  }
}

void TVClass_VorlixObject::LAYERS_CalulateRecordSignParts(
    const TVClass_Record* LayerRecord, const TVClass_TableStructure* LayerStructure, quint8 ATrcDrv,
    quint8 ATextTRC, quint8 WhatSignUse, TWBO_GAnteile& GAnteile,
    TConsistencyRefs& Konsistenz) const {
  if (!LayerRecord || !LayerStructure) return;
  const TVClass_FieldDefs* fields = LayerStructure->GetFieldDefs();
  const quint16 tableType = LayerStructure->GetDescription()->Tab_Type();
  // Rock-name layers draw only the rock with the greatest share.
  if (WhatSignUse == 1 &&
      ObjectDescriptor().compare(QLatin1String("BMLLOCAT"), Qt::CaseInsensitive) == 0 &&
      (tableType == 2 || tableType == 19)) {
    qint32 bestDigit = 0;
    double bestValue = 0;
    for (qint32 digit = 1; digit <= 9; ++digit) {
      const qint32 index = fields->FindFieldIndex(QStringLiteral("PERCENT%1").arg(digit));
      if (index < 0) continue;
      const double value = LayerRecord->GetValueReal(index);
      if (value > bestValue) {
        bestValue = value;
        bestDigit = digit;
      }
    }
    if (bestDigit == 0) return;
    const qint32 rock = fields->FindFieldIndex(QStringLiteral("ROCKNAME%1").arg(bestDigit));
    if (rock >= 0 && fields->Field(rock)->IsDicField())
      LAYERS_CalulateFieldSignParts(LayerRecord, LayerStructure, rock, GAnteile, Konsistenz,
                                    fields->Field(rock)->Field_Dic(), ATrcDrv, ATextTRC);
    return;
  }
  const auto fillLevel = [&](qint32 ALevel) {
    for (qint32 i = 0; i < fields->Count(); ++i) {
      const TVClass_FieldDef* field = fields->Field(i);
      if (field->IsDicField() && field->UseForSign(ALevel))
        LAYERS_CalulateFieldSignParts(LayerRecord, LayerStructure, i, GAnteile, Konsistenz,
                                      field->Field_Dic(), ATrcDrv, ATextTRC);
    }
  };
  if (WhatSignUse >= 1 && WhatSignUse <= 3) {
    fillLevel(WhatSignUse);
    return;
  }
  if (WhatSignUse != 0) return;
  for (qint32 level = 1; level <= 3 && GAnteile.Count() == 0; ++level)
    fillLevel(level);
}

QString TVClass_VorlixObject::LAYERS_CalculateRecordNormText(
    const TVClass_Record* LayerRecord, const TVClass_TableStructure* LayerStructure,
    qint32 TranslateLanguage, qint32 WhatSignUse, bool MainComponentsOnly, bool LongText) const {
  TWBO_GAnteile parts;
  TConsistencyRefs consistency;
  const auto language = static_cast<quint8>(TranslateLanguage);
  LAYERS_CalulateRecordSignParts(LayerRecord, LayerStructure, language, language,
                                 static_cast<quint8>(WhatSignUse), parts, consistency);
  QString result;
  QStringList written;
  const TWBO_GAnteil* previous = nullptr;
  for (qint32 i = 0; i < parts.Count(); ++i) {
    const TWBO_GAnteil& part = parts.Anteil(i);
    if (part.Intensity > 14 || part.NormText.isEmpty()) continue;
    if (MainComponentsOnly && part.Intensity < 10) continue;
    const QString text = PartText(part, LongText);
    if (written.contains(text)) continue;
    if (previous) {
      // Secondary parts always follow a comma; main parts a "+" unless the code asks otherwise.
      if (part.Intensity <= 9 || previous->CommaSeparator)
        result += u',';
      else
        result += u'+';
    }
    result += text;
    written.append(text);
    previous = &part;
  }
  return SpaceAfterPunctuation(result);
}

QString TVClass_VorlixObject::LAYERS_CalculateRecordSpecialText(
    const TVClass_Record* LayerRecord, const TVClass_TableStructure* LayerStructure, quint8 ATrcDrv,
    quint8 SonderCode, TWB_WhatText WhatText) const {
  QString result;
  if (!LayerRecord || !LayerStructure || WhatText == TWB_WhatText::UserDef) return result;
  const TVClass_FieldDefs* fields = LayerStructure->GetFieldDefs();
  bool first = true;
  QChar previousSeparator;
  for (qint32 i = AfterDepthToField(*LayerStructure); i < fields->Count(); ++i) {
    const QString value = LayerRecord->GetValue(i);
    const QString dictionaryDesc = fields->Field(i)->Field_Dic();
    const TVClass_Dictionary* dictionary = FindLoadedDictionary(dictionaryDesc);
    if (value.isEmpty() || !dictionary) continue;
    const QList<TLayerCodeCut> cuts = CutLayerCodes(
        value, dictionaryDesc, LayerStructure->IsSEPCompatible(i), LayerStructure->GetSEPDefWB(i));
    for (const TLayerCodeCut& cut : cuts) {
      if (cut.Excluded) continue;
      QChar follow = cut.FZ;
      const TVClass_DictionaryCode* code =
          cut.FinalDictionary->SEARCH_CODEExt(cut.Code, follow, nullptr);
      if (!code || !code->HasCodeGroupOption(SonderCode)) continue;
      QString text;
      if (WhatText == TWB_WhatText::Klartext) {
        const QString longText = code->TranslationLong(ATrcDrv, true);
        if (longText.isEmpty()) continue;
        if (!first) {
          if (previousSeparator == u'-') {
            const QString minus = cut.FinalDictionary->PARAMS_GetMinusTranslation(ATrcDrv, true);
            text += minus.isEmpty() ? QStringLiteral("-") : minus;
          } else if (previousSeparator == u'+') {
            const QString plus = cut.FinalDictionary->PARAMS_GetPlusTranslation(ATrcDrv, true);
            text += plus.isEmpty() ? QStringLiteral("+") : plus;
          } else {
            text += u',';
          }
        }
        const QString numberWord = cut.FinalDictionary->PARAMS_GetNumberTranslation(
            cut.Zahl, ATrcDrv, code->TranslateNumberType());
        if (!numberWord.isEmpty()) text += numberWord + u' ';
        text += longText;
      } else {
        if (!first) text += previousSeparator == u'-' ? u'-' : u',';
        if (WhatText == TWB_WhatText::DIN) {
          text += code->TranslationNorm(ATrcDrv);
        } else {
          text += cut.Code;
          if (cut.Zahl != 0) text += QString::number(cut.Zahl);
        }
      }
      if (cut.FZ != u' ') text += cut.FZ;
      result += text;
      first = false;
      previousSeparator = cut.CutChar;
    }
  }
  return result;
}

QString TVClass_VorlixObject::LAYERS_CalcWELKTextDS(const TVClass_Record* LayerRecord,
                                                    const QString& TabDesc, qint32 What,
                                                    quint8 ATrcDrv) const {
  QString result;
  if (!LayerRecord || TabDesc.compare(QLatin1String("WELKSCHV"), Qt::CaseInsensitive) != 0)
    return result;
  const bool stones = What == 34;
  const TVClass_Dictionary* codes =
      FindLoadedDictionary(stones ? QStringLiteral("WENBS") : QStringLiteral("WEMERK"));
  const TVClass_Dictionary* intensities =
      FindLoadedDictionary(stones ? QStringLiteral("WENBSA") : QStringLiteral("WEMERKA"));
  if (!codes || !intensities) return result;
  const qint32 start = stones ? 10 : 23;
  bool first = true;
  for (qint32 pair = 0; pair < 5; ++pair) {
    const QString codeText = LayerRecord->GetValue(start + 2 * pair);
    if (codeText.isEmpty()) continue;
    const TVClass_DictionaryCode* code = codes->Codes()->SEARCH_SearchCode(codeText, false);
    if (!code) continue;
    const qint32 intensity = WELKIntensity(LayerRecord->GetValue(start + 2 * pair + 1));
    const QString numberWord = intensity < 0 ? QString()
                                             : intensities->PARAMS_GetNumberTranslation(
                                                   intensity, ATrcDrv, code->TranslateNumberType());
    if (!first) result += QStringLiteral(", ");
    if (!numberWord.isEmpty()) result += numberWord + u' ';
    result += code->DefaultLong();
    first = false;
  }
  return result;
}

QString TVClass_VorlixObject::LAYERS_GetSignLevelFieldNames(const QString& TabDesc,
                                                            quint8 WhatSignUse) const {
  const TVClass_TableStructure* structure = TABLES_FindDataStructure(TabDesc);
  if (!structure) return QString();
  const TVClass_FieldDefs* fields = structure->GetFieldDefs();
  QStringList names;
  const auto addLevel = [&](qint32 ALevel) {
    for (qint32 i = AfterDepthToField(*structure); i < fields->Count(); ++i)
      if (fields->Field(i)->IsDicField() && fields->Field(i)->UseForSign(ALevel))
        names.append(fields->Field(i)->GetField_Long());
  };
  if (WhatSignUse == 0)
    for (qint32 level = 1; level <= 3; ++level)
      addLevel(level);
  else
    addLevel(WhatSignUse);
  return names.join(QChar(13));
}

void TVClass_VorlixObject::LAYERS_GetWELKSchichtInfo(const TVClass_Record* ARecord,
                                                     const TVClass_TableStructure* Structure,
                                                     bool& IsWELKW, bool& IsWELKK, bool& IsWELKABF,
                                                     bool& HasRegStrat) const {
  IsWELKW = IsWELKK = IsWELKABF = HasRegStrat = false;
  if (!ARecord || !Structure) return;
  const TVClass_FieldDefs* fields = Structure->GetFieldDefs();
  const qint32 main = fields->FindFieldIndex(QStringLiteral("HBS1"));
  if (main >= 0) {
    const TVClass_Dictionary* dictionary = FindLoadedDictionary(fields->Field(main)->Field_Dic());
    const QString code = ARecord->GetValue(main);
    if (dictionary && !code.isEmpty()) {
      IsWELKW = dictionary->TYPES_CodeHasType(code, 1);
      IsWELKK = dictionary->TYPES_CodeHasType(code, 2);
    }
  }
  const qint32 sequence = fields->FindFieldIndex(QStringLiteral("ABFOLGE"));
  IsWELKABF = sequence >= 0 && !ARecord->GetValue(sequence).isEmpty();
  const qint32 regional = fields->FindFieldIndex(QStringLiteral("REG"));
  HasRegStrat = regional >= 0 && !ARecord->GetValue(regional).isEmpty();
}

QString TVClass_VorlixObject::LAYERS_GetWELKRegStratClassData(const QString& ChronoStrat,
                                                              const TVClass_Dictionary* ChronoDic,
                                                              qint32& CodeCount, bool& AlterOK) {
  Q_UNUSED(ChronoDic);
  CodeCount = 0;
  AlterOK = true;
  if (ChronoStrat.isEmpty()) return QString();
  QStringList parts;
  for (const QString& part : ChronoStrat.split(u'-')) {
    const QString trimmed = part.trimmed();
    if (!trimmed.isEmpty()) parts.append(trimmed);
  }
  CodeCount = static_cast<qint32>(parts.size());
  const QChar quality =
      GENDATA_GetFieldContentInteger(QStringLiteral("QUALITAET")) == 2 ? u'1' : u'0';
  QString result = QStringLiteral("S\t");
  for (qint32 i = 0; i < qMin<qint32>(2, CodeCount); ++i)
    result += parts.at(i) + u',' + quality + u'\t';
  return result;
}
