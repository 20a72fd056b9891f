// The inventory id (INVID) of objects, measuring points and query results,
// and small persistent records and lists of the system configuration.
//
// An INVID has 16 characters: project id (6), object id (4 digits),
// investigation type (3, "???" without general data table) and serial
// (3 digits, "000" for the object itself).
#pragma once

#include "config/VorlixConfig.h"
#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>

class TVClass_FieldDefs;
class TVClass_StringList;

class TVClass_Invid : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Invid, TV_Vorlix)
public:
  QString Invid() const { return PV<TV_PropertyString>(1); }
  void SetInvid(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }

  // Positions 1 to 6 (fewer for a shorter INVID).
  QString GetPrjId() const;
  // Positions 7 to 10 as a number; -1 when the INVID is shorter than 10
  // characters or they are no whole number.
  qint32 GetLocid() const;
  // Positions 11 to 13 of a 16-character INVID; empty otherwise.
  QString GetInvestigationType() const;
  // Positions 14 to 16; raises EConvertError when they are no whole number.
  qint32 GetSerialNumber() const;
  // Positions 1 to 13 followed by AValue with at least three digits; a
  // negative value changes nothing.
  void SetSerialNumber(qint32 AValue);
  bool HasSameInvid(const QString& AInvid) const { return Invid() == AInvid; }
  bool HasSameInvTyp(const QString& AInvTyp) const { return GetInvestigationType() == AInvTyp; }
  // "PRJ_ID = :P0 AND LOCID = :P1" with the project id and the object id as
  // bound values; an INVID is outside input and never becomes statement text.
  TVorlixBoundSQL GetClauselPrjIDLocId() const;

  // The INVID of project APrjID, object ALocID, investigation type AInvType
  // (its first three characters) and serial ASerial.
  static QString ComposeInvid(const QString& APrjID, qint32 ALocID, const QString& AInvType,
                              qint32 ASerial);
};

// The record layout of one stored field definition ("SYS_LOCSTRS",
// "SYS_MESSTRS"): a new object holds exactly its thirteen fields.
class TVClass_StructureDefinition : public TV_Vorlix {
  VORLIX_CLASS(TVClass_StructureDefinition, TV_Vorlix)
public:
  TVClass_FieldDefs* FieldDefs() const;

protected:
  void AfterInitClass() override;
};

// A stored query definition; child 5 is a query attached at run time.
class TVClass_VQQueryDef : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQQueryDef, TV_Vorlix)
public:
  TV_Vorlix* Query() const { return GetChild<TV_Vorlix>(5); }
  // Frees a previous query.
  void SetQuery(std::unique_ptr<TV_Vorlix> AQuery);
};

class TVClass_VQQueryDefs : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQQueryDefs, TV_Vorlix)
public:
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_MesTransformation : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MesTransformation, TV_Vorlix)
public:
  QString Name() const { return PV<TV_PropertyString>(1); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  double Value() const { return PV<TV_PropertyReal>(2); }
  void SetValue(double AValue) { SetPV<TV_PropertyReal>(2, AValue); }
};

class TVClass_MesTransformations : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MesTransformations, TV_Vorlix)
public:
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

// The answer of the plug-in host to a request, handed back as JSON export
// with the keys "Success" and "ResultMessage".
class TVClass_SystemDataActionResult : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SystemDataActionResult, TV_Vorlix)
public:
  bool Success() const { return PV<TV_PropertyByte>(1) != 0; }
  void SetSuccess(bool AValue) { SetPV<TV_PropertyByte>(1, quint8(AValue ? 1 : 0)); }
  QString ResultMessage() const { return PV<TV_PropertyString>(2); }
  void SetResultMessage(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  // The lines joined with line breaks.
  void SetResultMessage(const QStringList& ALines);

  void GetJSONExportPropertyNames(QStringList& AList) const override;
  void GetPublicProperties(TVorlixPublicProperties& AList) const override;
};

class TVClass_ListCompareOptions : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ListCompareOptions, TV_Vorlix)

protected:
  void AfterInitClass() override;
};

// Messages collected for a receiver; once transmitted they are dropped.
class TVClass_MessageStack : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MessageStack, TV_Vorlix)
public:
  TVClass_StringList* Messages() const;
  void AddString(const QString& AValue);
  void AddItems(const QStringList& AList);
  bool Transmitted() const { return FTransmitted; }
  // True frees all messages first.
  void SetTransmitted(bool AValue);

protected:
  void CreateRuntimeFields() override { FTransmitted = false; }
  void AssignRuntime(const TV_Vorlix* ASource) override;

private:
  bool FTransmitted = false;
};
