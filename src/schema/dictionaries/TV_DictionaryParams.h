// Parameters and type parameters of a dictionary: multilingual texts under
// reserved names (number wording, plus and minus, percentages, the break
// percentage of fill signs) and the code types that codes refer to by id.
#pragma once

#include "core/TV_OBJ.h"
#include "schema/dictionaries/TV_DictionaryCode.h"

#include <QString>

class TVClass_LocalizeStrings;

// One parameter text in one language.
class TVClass_DictionaryParamDef : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryParamDef, TV_Vorlix)
public:
  quint16 ParamDefStandard() const { return PV<TV_PropertyWord16>(1); }
  void SetParamDefStandard(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  // Read and written like the long text of a code text.
  QString Content() const;
  void SetContent(const QString& AValue);
  QString ContentStream() const { return PV<TV_PropertyString>(2); }
  void SetContentStream(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString Norm() const { return PV<TV_PropertyString>(3); }
  void SetNorm(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  TVClass_LocalizeStrings* Content_LocalizeStrings() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 190; }

protected:
  void AfterInitClass() override;
};

class TVClass_DictionaryParamDefs : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryParamDefs, TV_Vorlix)
public:
  TVClass_DictionaryParamDef* DefaultParamDef() const;
  TVClass_DictionaryParamDef* FindParamDef(quint16 ALanguage) const;
  void CheckDefaultItem();
  TVClass_DictionaryParamDef* LanguageParamDefNeeded(quint16 ALanguage);
  void RemoveParamDef(quint16 ALanguage);
  // The localized variants stay where they are, unlike those of code texts.
  void ChangeParamDefLanguage(quint16 AOldLanguage, quint16 ANewLanguage);
  void CopyParamDef(quint16 AFromLanguage, quint16 AToLanguage);
  // Language 0: the default text; empty when the text is missing.
  QString ParamContent(quint16 ALanguage) const;
  QString ParamNorm(quint16 ALanguage) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 190; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_DictionaryParam : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryParam, TV_Vorlix)
public:
  QString ParamName() const { return PV<TV_PropertyString>(1); }
  void SetParamName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  TVClass_DictionaryParamDefs* ParamDefs() const {
    return GetChild<TVClass_DictionaryParamDefs>(2);
  }
  // The content in the dictionary's language; writing needs that text.
  QString DefaultContent() const;
  void SetDefaultContent(const QString& AValue);
  bool IsTRNUMBVar() const;

  QString GetUserClassName() const override { return ParamName(); }
  qint32 GetImageIndex() const override { return 110; }
  void AfterAddCollectionItem(qint32 AIndex) override;
};

class TVClass_DictionaryParams : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryParams, TV_Vorlix)
public:
  TVClass_DictionaryParam* ParamAt(qint32 AIndex) const;
  // The parameter of that name, ignoring case; nil when there is none.
  TVClass_DictionaryParam* FindParam(const QString& AName) const;
  QString GetParamContent(const QString& AName, quint16 ALanguage) const;
  QString GetParamNorm(const QString& AName, quint16 ALanguage) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 132; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

// One code type of the dictionary.
class TVClass_DictionaryTypeParam : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryTypeParam, TV_Vorlix)
public:
  // Kinds of TypeOption that this unit reads.
  enum : quint32 { tpo_Number = 4, tpo_Percent = 5, tpo_Colour = 6 };
  // In TypeTypes' Types: callers attempt sub-numbering.
  static constexpr qint32 SubNumberingTypeID = 99;

  quint32 TypeID() const { return PV<TV_PropertyWord32>(1); }
  void SetTypeID(quint32 AValue) { SetPV<TV_PropertyWord32>(1, AValue); }
  QString TypeName() const { return PV<TV_PropertyString>(2); }
  void SetTypeName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  quint32 TypeOption() const { return PV<TV_PropertyWord32>(3); }
  void SetTypeOption(quint32 AValue) { SetPV<TV_PropertyWord32>(3, AValue); }
  TVClass_DictionaryCodeTypes* TypeTypes() const {
    return GetChild<TVClass_DictionaryCodeTypes>(4);
  }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 110; }
};

class TVClass_DictionaryTypeParams : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DictionaryTypeParams, TV_Vorlix)
public:
  TVClass_DictionaryTypeParam* TypeParamAt(qint32 AIndex) const;
  TVClass_DictionaryTypeParam* FindParamByID(quint32 AID) const;
  // Ignoring case.
  TVClass_DictionaryTypeParam* FindParamByTypeName(const QString& AName) const;
  TVClass_DictionaryTypeParam* FindParamByTypeOption(quint32 AOption) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 132; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};
