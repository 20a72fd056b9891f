// Selectors and pre-selections: a selector is one named selection condition
// for a table or data type with at most one open parameter; a pre-selection
// is an ordered, named set of selectors that series, reports and queries own
// to narrow the records they read.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>

class TVClass_Selector : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Selector, TV_Vorlix)
public:
  QString SelectorName() const { return PV<TV_PropertyString>(1); }
  void SetSelectorName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString SelectionObject() const { return PV<TV_PropertyString>(2); }
  void SetSelectionObject(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString ExpressionMacro() const { return PV<TV_PropertyString>(3); }
  void SetExpressionMacro(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  quint32 Options() const { return GetPVWord32(4); }
  void SetOptions(quint32 AValue) { SetPVWord32(4, AValue); }
  QString SelectorDefaultParam() const { return PV<TV_PropertyString>(5); }
  void SetSelectorDefaultParam(const QString& AValue) { SetPV<TV_PropertyString>(5, AValue); }
  bool AllowQuickConfig() const { return GetPVBoolean(6); }
  void SetAllowQuickConfig(bool AValue) { SetPVBoolean(6, AValue); }
  QString SelectorDictionary() const { return PV<TV_PropertyString>(7); }
  void SetSelectorDictionary(const QString& AValue) { SetPV<TV_PropertyString>(7, AValue); }

  // 2 "%NUMERICPARAM", 1 "%STRINGPARAM", 3 "%DATEPARAM", 0 none (tested in this order).
  quint8 ParamType() const;
  bool HasParam() const { return ParamType() != 0; }
  // The macro with its placeholder replaced by the parameter.
  QString Expression() const;
  double ParamAsDate() const;
  void SetParamAsDate(double AValue);
  double ParamAsNumber() const;
  void SetParamAsNumber(double AValue);
  QString GetParamFrameText() const;
  bool UndefinedObject() const { return SelectionObject().trimmed().isEmpty(); }
  bool IsDataTypeSelection() const;
  bool ContainsHasAny() const;
  bool ContainsHasLoop() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 119; }
  quint16 GetClassChangeMsg() const override { return 203; }
  qint32 GetHelpClassID(TV_Vorlix* AReferenzType) const override;
};

class TVClass_Selectors : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Selectors, TV_Vorlix)
public:
  TVClass_Selector* Selector(qint32 AIndex) const {
    return static_cast<TVClass_Selector*>(CollectionItemClass(AIndex));
  }
  TVClass_Selector* AddSelector() { return AddClassToCollection<TVClass_Selector>(); }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 121; }
  quint16 GetClassChangeMsg() const override { return 203; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_PreSelection : public TV_Vorlix {
  VORLIX_CLASS(TVClass_PreSelection, TV_Vorlix)
public:
  TVClass_Selectors* Selectors() const { return GetChild<TVClass_Selectors>(1); }
  QString SelectionName() const { return PV<TV_PropertyString>(2); }
  void SetSelectionName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }

  // With a list, the name of every quick-configurable selector with the
  // selector as its object; without, true at the first one.
  bool HasQVSelectors(TVorlixStringObjects* AList) const;
  bool HasChangedQVSelectors(const QString& ASelectorName, const QString& ASelectorParam);
  void AddSelectorsToList(QStringList& AList) const;
  // One entry "<expression> HAS %STRINGPARAM<tab><value>" per value of a
  // first selector that reads "... HASLOOP (values)"; that selector, or nil.
  TVClass_Selector* GetLOOPSelection(QStringList& ALoopList) const;
  void SetLOOPSelection(const QString& AText);
  bool HasRelatedSelection(const QString& ARelation) const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 119; }
  quint16 GetClassChangeMsg() const override { return 203; }
};

class TVClass_PreSelections : public TV_Vorlix {
  VORLIX_CLASS(TVClass_PreSelections, TV_Vorlix)
public:
  TVClass_PreSelection* PreSelection(qint32 AIndex) const {
    return static_cast<TVClass_PreSelection*>(CollectionItemClass(AIndex));
  }
  QString GetUserClassName() const override;
  quint16 GetClassChangeMsg() const override { return 203; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};
