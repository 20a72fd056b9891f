// The code-aware replacing and cutting of coded layer values of the data object.
#pragma once

#include <QChar>
#include <QList>
#include <QString>

class TVClass_Dictionary;

// Rebuilds a coded field value piece by piece through the code parser of the
// loaded dictionary ADictionaryDesc, putting AToReplace (nothing: the code and
// its separator go) in place of the code or quoted text AToSearch. True when
// something was replaced.
bool ReplaceParsedCodes(const QString& AOldInh, const QString& ADictionaryDesc, bool ASEPCompatible,
                        qint32 ASEPKeyField, const QString& AToSearch, const QString& AToReplace,
                        QString& ANewFieldData);

// The codes of one coded layer value as the sign parts and the code-group texts
// read them.
struct TLayerCodeCut {
  QString Code;
  qint32 Zahl = 0;
  QChar FZ = QChar(u' ');
  // The separator that ended the code; a null character for none.
  QChar CutChar;
  TVClass_Dictionary* FinalDictionary = nullptr;
  // The dictionary asks for the code to be left out.
  bool Excluded = false;
  // The dictionary's main separator stood before the code.
  bool AfterMainSeparator = false;
};

// The codes of AValue outside parentheses, in order, walked through the code
// parser of the loaded dictionary ADictionaryDesc; plain texts give none.
QList<TLayerCodeCut> CutLayerCodes(const QString& AValue, const QString& ADictionaryDesc,
                                   bool ASEPCompatible, qint32 ASEPKeyField);

// A groundwater code with its level in brackets, as a layer description holds it.
struct TGroundWaterCode {
  double Level = 0;
  qint16 GraphicType = 0;
  qint32 Color = -1;
  QString LongText;
  QString ExtraText;
};

// The groundwater codes among the coded pieces of one field value.
QList<TGroundWaterCode> ParseGroundWaterCodes(const QString& AValue, const QString& ADictionaryDesc,
                                              bool ASEPCompatible, qint32 ASEPKeyField,
                                              quint16 ALanguage);
