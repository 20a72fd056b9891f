// A layer query: the content of one ".VLQ" file or of an object type's
// syntax-class file (".VLS"): its definitions and execution options.
#pragma once

#include "core/TV_OBJ.h"
#include "query/TV_SVQ_Definitions.h"
#include "query/TV_SVQ_Execute.h"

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
