// One code of a dictionary with its texts per language: long and norm text,
// fill sign, graphic and grammar data, plus the code's types and options.
// The rules by which the rest of the program reads a code's texts (default
// language, input language, comments) live here.
#pragma once

#include "core/TV_OBJ.h"
#include "graphics/primitives/TV_DrawSign.h"

#include <QString>

class TIntegerList;
class TVClass_IDList;
class TVClass_LocalizeStrings;

// The text before a trailing "[comment]": the part before the last "[" less
// the one character in front of it, trailing blanks removed. A text without
// "[" or with "[" in the first position stays as it is.
QString RemoveLongComment(const QString& ALong);

enum class TDictCodeTranslateNumberType : quint8 {
  dctnu_Empty = 0,
  dctnu_Anteil1 = 1,
  dctnu_Anteil2 = 2,
  dctnu_Menge1 = 3,
  dctnu_Menge2 = 4,
  dctnu_Qualitaet = 5,
  dctnu_Menge3 = 6,
};

enum class TCWB_GrammatikType : quint8 {
  gcgrat_unknown = 0,
  gcgrat_man = 1,
  gcgrat_frau = 2,
  gcgrat_es = 3,
  gcgrat_mehrzahl = 4,
};

// The fill sign of one code text.
class TVClass_DictionaryCodeSign : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryCodeSign, TV_Vorlix)
public:
  quint8 Intensity() const { return PV<TV_PropertyByte>(1); }
  void SetIntensity(quint8 AValue) { SetPV<TV_PropertyByte>(1, AValue); }
  quint16 Sign1() const { return PV<TV_PropertyWord16>(2); }
  void SetSign1(quint16 AValue) { SetPV<TV_PropertyWord16>(2, AValue); }
  quint16 Sign2() const { return PV<TV_PropertyWord16>(3); }
  void SetSign2(quint16 AValue) { SetPV<TV_PropertyWord16>(3, AValue); }
  quint32 SignColor() const { return PV<TV_PropertyWord32>(4); }
  void SetSignColor(quint32 AValue) { SetPV<TV_PropertyWord32>(4, AValue); }
  quint32 BackColor() const { return PV<TV_PropertyWord32>(5); }
  void SetBackColor(quint32 AValue) { SetPV<TV_PropertyWord32>(5, AValue); }
  quint8 BarWide() const { return PV<TV_PropertyByte>(6); }
  void SetBarWide(quint8 AValue) { SetPV<TV_PropertyByte>(6, AValue); }
  QString PercentFormula() const { return PV<TV_PropertyString>(7); }
  void SetPercentFormula(const QString& AValue) { SetPV<TV_PropertyString>(7, AValue); }
  bool Transparent() const { return GetPVBoolean(8); }
  void SetTransparent(bool AValue) { SetPVBoolean(8, AValue); }

  // Two main signs of quantity 3 when Sign2 is set, else Sign1 once.
  TDrawSign DrawSign() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 30; }
};

class TVClass_DictionaryCodeGraphic : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryCodeGraphic, TV_Vorlix)
public:
  quint16 GraphicType() const { return PV<TV_PropertyWord16>(1); }
  void SetGraphicType(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  // 0: no symbol.
  quint16 SymbolNumber() const { return PV<TV_PropertyWord16>(2); }
  void SetSymbolNumber(quint16 AValue) { SetPV<TV_PropertyWord16>(2, AValue); }
  quint8 LineStyle() const { return PV<TV_PropertyByte>(3); }
  void SetLineStyle(quint8 AValue) { SetPV<TV_PropertyByte>(3, AValue); }
  quint8 DrawOrder() const { return PV<TV_PropertyByte>(4); }
  void SetDrawOrder(quint8 AValue) { SetPV<TV_PropertyByte>(4, AValue); }
  quint8 TextAlign() const { return PV<TV_PropertyByte>(5); }
  void SetTextAlign(quint8 AValue) { SetPV<TV_PropertyByte>(5, AValue); }

  qint32 GetImageIndex() const override { return 30; }
};

class TVClass_DictionaryCodeGrammar : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryCodeGrammar, TV_Vorlix)
public:
  bool UseGrammar() const { return GetPVBoolean(1); }
  void SetUseGrammar(bool AValue) { SetPVBoolean(1, AValue); }
  TCWB_GrammatikType GrammarType() const {
    return static_cast<TCWB_GrammatikType>(PV<TV_PropertyByte>(2));
  }
  void SetGrammarType(TCWB_GrammatikType AValue) {
    SetPV<TV_PropertyByte>(2, static_cast<quint8>(AValue));
  }

  qint32 GetImageIndex() const override { return 30; }
};

// Type, transition and attribute ids of a code (TypeID values of the
// dictionary's type parameters).
class TVClass_DictionaryCodeTypes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryCodeTypes, TV_Vorlix)
public:
  TVClass_IDList* Types() const;
  TVClass_IDList* Transitions() const;
  TVClass_IDList* Attributes() const;
  // Type list 0 Types, 1 Transitions, any other Attributes.
  TVClass_IDList* TypeList(qint32 AListNumber) const;
  bool HasTypeInfo() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 190; }
};

// One code text: the code's wording in one language.
class TVClass_DictionaryCodeDef : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryCodeDef, TV_Vorlix)
public:
  quint16 CodeStandard() const { return PV<TV_PropertyWord16>(1); }
  void SetCodeStandard(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  // The variant for the user's language (English, German, Dutch, the first
  // as fallbacks), else the stored text.
  QString Long() const;
  // Stores the text and the variant of this text's resource language.
  void SetLong(const QString& AValue);
  QString LongStream() const { return PV<TV_PropertyString>(2); }
  void SetLongStream(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString LongWithoutComment() const { return RemoveLongComment(Long()); }
  QString Norm() const { return PV<TV_PropertyString>(3); }
  void SetNorm(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  TVClass_DictionaryCodeSign* Sign() const { return GetChild<TVClass_DictionaryCodeSign>(4); }
  TVClass_DictionaryCodeGraphic* Graphic() const {
    return GetChild<TVClass_DictionaryCodeGraphic>(5);
  }
  TVClass_DictionaryCodeGrammar* Grammar() const {
    return GetChild<TVClass_DictionaryCodeGrammar>(6);
  }
  TVClass_LocalizeStrings* Long_LocalizeStrings() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 190; }
  void TreeViewUI_CreateChildNodes() override;

protected:
  // Older files gain the variant of their stored long text.
  void AfterInitClass() override;
};

class TVClass_DictionaryCodeDefs : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryCodeDefs, TV_Vorlix)
public:
  qint32 CodeDefCount() const { return Count(); }
  TVClass_DictionaryCodeDef* CodeDef(qint32 AIndex) const;
  // The text of the dictionary's language; nil when there is none.
  TVClass_DictionaryCodeDef* DefaultCodeDef() const;
  TVClass_DictionaryCodeDef* FindCodeDef(quint16 ALanguage) const;
  void CheckDefaultItem();
  TVClass_DictionaryCodeDef* LanguageCodeDefNeeded(quint16 ALanguage);
  void RemoveCodeDef(quint16 ALanguage);
  void ChangeCodeDefLanguage(quint16 AOldLanguage, quint16 ANewLanguage);
  void CopyCodeDef(quint16 AFromLanguage, quint16 AToLanguage);

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 190; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_DictionaryCode : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryCode, TV_Vorlix)
public:
  // Bits of CodeBaseOptions.
  enum : quint8 {
    cbo_SyntaxOptionColon = 0,
    cbo_SyntaxOptionParenthesis = 1,
    cbo_TranslateOptionRemoveSeparator = 2,
    cbo_GraphicOptionRemoveSign = 3,
    cbo_SyntaxOptionMeasurementPoint = 4,
    cbo_SyntaxOptionWellDesignPoint = 5,
    cbo_TranslateOptionUseCommaSeparator = 6,
    cbo_TranslateOptionTopDepthOnly = 7,
  };

  QString Code() const { return PV<TV_PropertyString>(1); }
  void SetCode(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString CodeDB() const { return PV<TV_PropertyString>(2); }
  void SetCodeDB(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  quint32 CodeBaseOptions() const { return PV<TV_PropertyWord32>(3); }
  void SetCodeBaseOptions(quint32 AValue) { SetPV<TV_PropertyWord32>(3, AValue); }
  TVClass_DictionaryCodeDefs* CodeDefs() const { return GetChild<TVClass_DictionaryCodeDefs>(4); }
  TDictCodeTranslateNumberType TranslateNumberType() const {
    return static_cast<TDictCodeTranslateNumberType>(PV<TV_PropertyByte>(5));
  }
  void SetTranslateNumberType(TDictCodeTranslateNumberType AValue) {
    SetPV<TV_PropertyByte>(5, static_cast<quint8>(AValue));
  }
  quint32 CodeGroupOptions() const { return PV<TV_PropertyWord32>(6); }
  void SetCodeGroupOptions(quint32 AValue) { SetPV<TV_PropertyWord32>(6, AValue); }
  quint8 SymbolLogGroup() const { return PV<TV_PropertyByte>(7); }
  void SetSymbolLogGroup(quint8 AValue) { SetPV<TV_PropertyByte>(7, AValue); }
  TVClass_DictionaryCodeTypes* CodeTypes() const { return GetChild<TVClass_DictionaryCodeTypes>(8); }
  QString CodeCategories() const { return PV<TV_PropertyString>(9); }
  void SetCodeCategories(const QString& AValue) { SetPV<TV_PropertyString>(9, AValue); }

  bool CodeBaseOption(quint8 ABit) const { return (CodeBaseOptions() >> ABit) & 1u; }
  void SetCodeBaseOption(quint8 ABit, bool AValue);
  bool SyntaxOptionColon() const { return CodeBaseOption(cbo_SyntaxOptionColon); }
  bool SyntaxOptionParenthesis() const { return CodeBaseOption(cbo_SyntaxOptionParenthesis); }
  bool TranslateOptionRemoveSeparator() const {
    return CodeBaseOption(cbo_TranslateOptionRemoveSeparator);
  }
  bool GraphicOptionRemoveSign() const { return CodeBaseOption(cbo_GraphicOptionRemoveSign); }
  bool SyntaxOptionMeasurementPoint() const {
    return CodeBaseOption(cbo_SyntaxOptionMeasurementPoint);
  }
  bool SyntaxOptionWellDesignPoint() const {
    return CodeBaseOption(cbo_SyntaxOptionWellDesignPoint);
  }
  bool TranslateOptionUseCommaSeparator() const {
    return CodeBaseOption(cbo_TranslateOptionUseCommaSeparator);
  }
  bool TranslateOptionTopDepthOnly() const {
    return CodeBaseOption(cbo_TranslateOptionTopDepthOnly);
  }

  // --- Texts of the code
  TVClass_DictionaryCodeDef* DefaultCodeDef() const;
  // The default code text's long text, comment kept; empty without one.
  QString DefaultLong() const;
  void SetDefaultLong(const QString& AValue);
  QString DefaultNormText() const;
  void SetDefaultNormText(const QString& AValue);
  // Language 0: the default text; else exactly that language, no fallback.
  QString TranslationLong(quint16 ALanguage, bool ARemoveComment) const;
  QString TranslationLong(quint16 ALanguage, bool AUseInputLanguage,
                          bool AUseInterfaceLanguage) const;
  // The first non-empty long text without comment among the translation
  // types of the data-input language, else the default one without comment.
  QString TranslationInputLong() const;
  // The same rule for the types of one resource language.
  QString TranslationResourceLong(TResourceLanguage ALanguage) const;
  // A stored norm text "' '" stands for one blank.
  QString TranslationNorm(quint16 ALanguage) const;
  QString FindLong(bool AUseDefault, const TIntegerList& ALanguages) const;
  void AddLongToList(bool AUseDefault, const TIntegerList& ALanguages,
                     TVorlixStringObjects& AList) const;

  // --- Kinds, groups, categories and types
  bool IsKonsistenz() const { return SymbolLogGroup() == 1 || SymbolLogGroup() == 3; }
  bool HasCodeGroupOption(quint8 ABit) const { return (CodeGroupOptions() >> ABit) & 1u; }
  qint32 CodeGroupOptionType() const;
  void SetCodeGroupOptionType(qint32 AValue);
  bool CodeHasInputCategory(const QString& ACategory) const;
  bool HasTypeID(qint32 AID) const;
  bool HasAttributeID(qint32 AID) const;
  bool AllowedAttributeOf(const TVClass_DictionaryCode* AOtherCode) const;
  // The compact option word of the older dictionary format.
  quint32 GetObjectCodeOpt() const;
  void SetObjectCodeOpt(quint32 AValue);

  QString GetUserClassName() const override { return Code(); }
  QString GetUniqueCollectionItemName() const override { return Code(); }
  QString GetCollectionItemListBoxText() const override { return DefaultLong(); }
  QVariant GetSortValue() const override { return Code(); }
  qint32 GetImageIndex() const override { return 110; }
  void TreeViewUI_CreateChildNodes() override;
  void AfterAddCollectionItem(qint32 AIndex) override;
};

// The nearest input property (class 864) above an object: inside one, code
// texts show no sign nodes.
bool IsInsideInputProperty(const TV_Vorlix* AObject);
// The resource language of a translation type id; German when unknown.
TResourceLanguage DictionaryResourceLanguage(quint16 ALanguage);

// The collection information of the dictionary's lists: frame options
// "all buttons" and "hide work button", the double-click hint.
void DictionaryCollectionInfo(TCollectionOptions& AOptions, TV_VorlixClass AItemClass,
                              quint16 AMinItemCount);

// Lists of texts per language (code texts, parameter texts): items of class
// T whose property 1 is their language, a translation type id.
namespace DictionaryLanguageItems {
template <class T> T* Find(const TV_Vorlix& AList, quint16 ALanguage) {
  TV_Vorlix* item = AList.CollectionClassItemByValue(1, QVariant::fromValue<quint16>(ALanguage));
  return item && item->Is<T>() ? static_cast<T*>(item) : nullptr;
}
// The text of the language the list's dictionary answers; nil without one.
template <class T> T* Default(const TV_Vorlix& AList) {
  const qint32 language = AList.GetLanguageID();
  if (language < 0 || language > 0xFFFF) return nullptr;
  return Find<T>(AList, static_cast<quint16>(language));
}
template <class T> T* Needed(TV_Vorlix& AList, quint16 ALanguage) {
  if (T* item = Find<T>(AList, ALanguage)) return item;
  T* item = AList.AddClassToCollection<T>();
  item->template SetPV<TV_PropertyWord16>(1, ALanguage);
  return item;
}
template <class T> void CheckDefault(TV_Vorlix& AList) {
  const qint32 language = AList.GetLanguageID();
  if (language >= 0 && language <= 0xFFFF) (void)Needed<T>(AList, static_cast<quint16>(language));
}
template <class T> void Remove(TV_Vorlix& AList, quint16 ALanguage) {
  if (T* item = Find<T>(AList, ALanguage)) AList.FreeI(item);
}
// A deep copy of the text of one language under another; nil without one.
template <class T> T* Copy(TV_Vorlix& AList, quint16 AFromLanguage, quint16 AToLanguage) {
  const T* from = Find<T>(AList, AFromLanguage);
  if (!from) return nullptr;
  auto* copy = static_cast<T*>(AList.AddClassCopyToCollection(from));
  copy->template SetPV<TV_PropertyWord16>(1, AToLanguage);
  return copy;
}
} // namespace DictionaryLanguageItems

// Multilingual dictionary texts (long texts, parameter contents) with their
// stored value: reading gives the variant of the user's language with its
// fallbacks, else the stored text; writing sets both; older files without
// variants gain the variant of their stored text.
QString DictionaryLocalizedText(const TVClass_LocalizeStrings* ATexts, const QString& AStored);
void DictionarySetLocalizedText(TVClass_LocalizeStrings* ATexts, quint16 ALanguage,
                                const QString& AValue);
void DictionaryAdoptStoredText(TVClass_LocalizeStrings* ATexts, quint16 ALanguage,
                               const QString& AStored);
