// The code-aware replacing of the data object, kept apart from the schema
// headers because the code parser declares its own translation options.
#pragma once

#include <QList>
#include <QString>

// Rebuilds a coded field value piece by piece through the code parser of the
// loaded dictionary ADictionaryDesc, putting AToReplace (nothing: the code and
// its separator go) in place of the code or quoted text AToSearch. True when
// something was replaced.
bool ReplaceParsedCodes(const QString& AOldInh, const QString& ADictionaryDesc, bool ASEPCompatible,
                        qint32 ASEPKeyField, const QString& AToSearch, const QString& AToReplace,
                        QString& ANewFieldData);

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
