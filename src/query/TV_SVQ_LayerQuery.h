// A layer query: the content of one ".VLQ" file or of an object type's
// syntax-class file (".VLS"). Its definitions and execution options come
// with the query subsystem; here it is kept, named and found.
#pragma once

#include "core/TV_OBJ.h"

// Clauses, layer classifications, packets and sequences.
class TVClass_SVQ_Definitions : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Definitions, TV_Vorlix)
};

// Classifications, generalisations, profile types, calculations and geothermics.
class TVClass_SVQ_Execute : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Execute, TV_Vorlix)
};

class TVClass_SVQ_LayerQuery : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_SVQ_LayerQuery, TV_Vorlix)
public:
  QString ObjectTypeDesc() const { return PV<TV_PropertyString>(1); }
  void SetObjectTypeDesc(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString SignDesc() const { return PV<TV_PropertyString>(2); }
  void SetSignDesc(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  double ModifyTimeStamp() const { return PV<TV_PropertyDateTime>(3); }
  void SetModifyTimeStamp(double AValue) { SetPV<TV_PropertyDateTime>(3, AValue); }
  TVClass_SVQ_Definitions* Definitions() const { return GetChild<TVClass_SVQ_Definitions>(4); }
  TVClass_SVQ_Execute* Execute() const { return GetChild<TVClass_SVQ_Execute>(5); }

  // "Vorlix-VLQOBJECT", older record number 3627.
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 22; }

  // The query is an object type's syntax class.
  bool IsSyntax = false;
  // The file the query was loaded from.
  QString SourceFile;

protected:
  void CreateRuntimeFields() override { IsSyntax = false; }
  void InitHelp() override { SetHelpClassID(6358); }
};
