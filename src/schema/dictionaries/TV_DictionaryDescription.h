// The identity of a code dictionary: descriptor, display name, option bits,
// default language and the delimiters that cut code strings into codes.
#pragma once

#include "core/TV_OBJ.h"

#include <QChar>
#include <QString>

class TVClass_DictionaryDescription : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryDescription, TV_Vorlix)
public:
  // Option bits of Options. Bits 0 to 2 hold the registry's dictionary type.
  enum : quint8 {
    dicopt_NoCodeChange = 3,
    dicopt_SEP3 = 4,
    dicopt_UseExtIntCodes = 5,
    dicopt_AllowConcatCode = 6,
    dicopt_UseRecode = 7,
    dicopt_MainDelimiter = 8,
    dicopt_NoKlartext = 9,
    dicopt_KA4 = 10,
    dicopt_ClassXMLFormat = 11,
    dicopt_UniqueCodeInput = 12,
  };
  // The bits SetSystemOptions takes over.
  static constexpr quint32 SystemOptionsMask = (1u << dicopt_NoCodeChange) | (1u << dicopt_SEP3) |
                                               (1u << dicopt_KA4) | (1u << dicopt_ClassXMLFormat) |
                                               (1u << dicopt_UniqueCodeInput);

  QString Descriptor() const { return PV<TV_PropertyString>(1); }
  void SetDescriptor(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString DisplayName() const { return PV<TV_PropertyString>(2); }
  void SetDisplayName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  quint32 Options() const { return PV<TV_PropertyWord32>(3); }
  // Bit 8 decides the main delimiter, so the delimiter tables follow.
  void SetOptions(quint32 AValue);
  quint16 DefaultStandard() const { return PV<TV_PropertyWord16>(4); }
  void SetDefaultStandard(quint16 AValue) { SetPV<TV_PropertyWord16>(4, AValue); }
  QString Delimiters() const { return PV<TV_PropertyString>(5); }
  void SetDelimiters(const QString& AValue);

  bool HasOption(quint8 ABit) const { return (Options() >> ABit) & 1u; }
  bool AllowCodeChange() const { return !HasOption(dicopt_NoCodeChange); }
  bool IsSEP3() const { return HasOption(dicopt_SEP3); }
  bool UseExtIntCodes() const { return HasOption(dicopt_UseExtIntCodes); }
  bool AllowConcatCode() const { return HasOption(dicopt_AllowConcatCode); }
  bool UseRecode() const { return HasOption(dicopt_UseRecode); }
  bool AllowKlartext() const { return !HasOption(dicopt_NoKlartext); }
  bool IsKA4() const { return HasOption(dicopt_KA4); }
  bool ClassXMLFormat() const { return HasOption(dicopt_ClassXMLFormat); }
  bool UniqueCodeInput() const { return HasOption(dicopt_UniqueCodeInput); }

  // Run-time delimiter tables; a null character means none.
  QString Dic_CutChar;
  QChar Dic_CutMain;
  QChar Dic_CutDef;

  void PrepareDelimiters();
  // Copies bits 3, 4, 10, 11 and 12 of AOptions; the other bits stay.
  void SetSystemOptions(quint32 AOptions);
  // In-memory dictionaries: "%IMD..." and the two ground-description tables.
  bool IsInMem() const;
  // The map-sheet dictionary of the 1:5000 base map.
  bool ZIBO_IsDGK5() const;
  // Whether ACode may stand as a code: no blanks, or for the map-sheet
  // dictionary none at either end.
  bool CheckSpaces(const QString& ACode) const;

protected:
  void AfterInitClass() override;
};
