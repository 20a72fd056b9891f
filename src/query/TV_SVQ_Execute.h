// The execution options of a layer query: the operations that can be run
// from its definitions (classifications, generalisations, profile types,
// calculations, geothermics), and the texts of a failed run.
#pragma once

#include "core/older/SObj_Query.h" // TSVQ_CalcBasis
#include "core/TV_OBJ.h"

#include <QStringList>

class TTV_ValidInfo;
class TVClass_IDList;
class TVClass_SVQ_Geothermic;

enum TSVQ_Operation : quint8 {
  vlqo_class = 0,
  vlqo_general = 1,
  vlqo_abfolge = 2,
  vlqo_calculation = 3,
  vlqo_geothermic = 4
};
enum TSVQ_CalculationBasis : quint8 {
  qlcb_all = 0,
  qlcb_normal = 1,
  qlcb_MultiClassifications = 2
};
enum TSVQ_CalculationOption : quint8 { qlcop_Zobre = 0, qlcop_WithoutSubLayers = 1 };
using TSVQ_CalculationOptions = quint8; // one bit per TSVQ_CalculationOption
enum TSVQ_ClassError : quint8 {
  vlqce_OK = 0,
  vlqce_classfile = 1,
  vlqce_opid = 2,
  vlqce_loctype = 3,
  vlqce_tabs = 4,
  vlqce_calc = 5,
  vlqce_params = 6
};

// One classification, generalisation or profile type; its kind follows from
// the collection that holds it.
class TVClass_SVQ_Operation : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Operation, TV_Vorlix)
public:
  quint16 OperationID() const { return PV<TV_PropertyWord16>(1); }
  void SetOperationID(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  QString OperationName() const { return PV<TV_PropertyString>(2); }
  void SetOperationName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  // Layer classification, packet or sequence ids; the single id 0 means all.
  TVClass_IDList* GetIDs() const;

  bool OperationID0() const;
  // vlqo_class, vlqo_general or vlqo_abfolge.
  TSVQ_Operation GetOperationType() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override;
  qint32 GetHelpClassID(TV_Vorlix* AReferenzType) const override;
  void AfterAddCollectionItem(qint32 AIndex) override;
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;
};

class TVClass_SVQ_Calculation : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Calculation, TV_Vorlix)
public:
  quint16 CalculationID() const { return PV<TV_PropertyWord16>(1); }
  void SetCalculationID(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  QString CalculationName() const { return PV<TV_PropertyString>(2); }
  void SetCalculationName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  TSVQ_CalcBasis CalculationBasis() const {
    return static_cast<TSVQ_CalcBasis>(PV<TV_PropertyByte>(3));
  }
  void SetCalculationBasis(TSVQ_CalcBasis AValue) { SetPV<TV_PropertyByte>(3, AValue); }
  quint16 BasisID() const { return PV<TV_PropertyWord16>(4); }
  void SetBasisID(quint16 AValue) { SetPV<TV_PropertyWord16>(4, AValue); }
  quint16 GeneralID() const { return PV<TV_PropertyWord16>(5); }
  void SetGeneralID(quint16 AValue) { SetPV<TV_PropertyWord16>(5, AValue); }
  QString Expression() const { return PV<TV_PropertyString>(6); }
  void SetExpression(const QString& AValue) { SetPV<TV_PropertyString>(6, AValue); }
  TVClass_IDList* MultiClassification() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 46; }
  void AfterAddCollectionItem(qint32 AIndex) override;
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& ValidInfo) override;
};

#define SVQ_OPERATION_COLLECTION_MEMBERS                                                           \
public:                                                                                            \
  void GetOperationList(QStringList& List) const;                                                  \
  QString GetUserClassName() const override;                                                       \
  qint32 GetImageIndex() const override;                                                           \
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;              \
                                                                                                   \
protected:                                                                                         \
  void InitClassProperties() override;

class TVClass_SVQ_Classifications : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Classifications, TV_Vorlix)
  SVQ_OPERATION_COLLECTION_MEMBERS
};

class TVClass_SVQ_Generalisations : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Generalisations, TV_Vorlix)
  SVQ_OPERATION_COLLECTION_MEMBERS
public:
  bool CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) override;
};

class TVClass_SVQ_ProfileTypes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_ProfileTypes, TV_Vorlix)
  SVQ_OPERATION_COLLECTION_MEMBERS
};

class TVClass_SVQ_Calculations : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Calculations, TV_Vorlix)
  SVQ_OPERATION_COLLECTION_MEMBERS
public:
  // The lines of the calculations whose basis passes the filter.
  void GetOperationList(QStringList& List, TSVQ_CalculationBasis CalculationBasis) const;
};

class TVClass_SVQ_Geothermics : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Geothermics, TV_Vorlix)
  SVQ_OPERATION_COLLECTION_MEMBERS
};

#undef SVQ_OPERATION_COLLECTION_MEMBERS

class TVClass_SVQ_Execute : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Execute, TV_Vorlix)
public:
  TVClass_SVQ_Classifications* Classifications() const {
    return GetChild<TVClass_SVQ_Classifications>(1);
  }
  TVClass_SVQ_Generalisations* Generalisations() const {
    return GetChild<TVClass_SVQ_Generalisations>(2);
  }
  TVClass_SVQ_ProfileTypes* ProfileTypes() const { return GetChild<TVClass_SVQ_ProfileTypes>(3); }
  TVClass_SVQ_Calculations* Calculations() const { return GetChild<TVClass_SVQ_Calculations>(4); }
  TVClass_SVQ_Geothermics* Geothermics() const { return GetChild<TVClass_SVQ_Geothermics>(5); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 189; }

protected:
  void InitClassProperties() override;
};

// The message and hint texts of a failed run; 0 stands for no text, and
// the values a row leaves unchanged keep the caller's.
void GetClassErrorTextIDs(TSVQ_ClassError Error, bool SingleCondition, qint16& Message,
                          qint16& Hint);
