// Older location types with their tables and masks ("Vorlix20-LTPDEF",
// "Vorlix20-MSKREG"), older objects ("Vorlix20-LOCOBJ"), investigation ids
// and older project parameters, and the loader of older system files.
// Read only; the schema and object code convert them.
#pragma once

#include "core/older/TSObject.h"

#include <QStringList>

struct TSTMIdf;

// A generic descriptor entry.
class TLTO_GenericDes : public TSObject {
  SOBJECT_CLASS(TLTO_GenericDes)
public:
  TLTO_GenericDes() = default;
  TLTO_GenericDes(const QString& ADescriptor, const QString& ADisplayName, qint32 ALT_Options)
      : Descriptor(ADescriptor), DisplayName(ADisplayName), LT_Options(ALT_Options) {}
  void Load(TSReader& S) override;

  QString Descriptor;
  QString DisplayName;
  qint32 LT_Options = 0;
};

// One field of a table structure.
class TLTO_TblFldEntry : public TSObject {
  SOBJECT_CLASS(TLTO_TblFldEntry)
public:
  void Load(TSReader& S) override;
  // Copies every field of another field entry; any other record raises EConvertError.
  void Assign(const TSObject& ASource);

  QString FldName;
  QChar FldType; // field type letter
  quint8 FldUnits1 = 0;
  quint8 FldUnits2 = 0;
  quint8 FldCnt = 0;
  qint32 FldOpt = 0;
  QString FldLong; // long name
  QString FldDict; // dictionary descriptor
  QString FldGroup;
  QString FldUnit;
  QString FldFormat;
  QString FldDefault;
};

// The field entries of one table structure.
class TLTO_StrEntrys : public TColl {
  SOBJECT_CLASS(TLTO_StrEntrys)
public:
  std::unique_ptr<TSObject> GetItem(TSReader& S) override;
  TLTO_TblFldEntry* Entry(qint32 AIndex) const { return AtAs<TLTO_TblFldEntry>(AIndex); }
};

// One variable of a location type.
class TLTO_LocTypeVar : public TSObject {
  SOBJECT_CLASS(TLTO_LocTypeVar)
public:
  void Load(TSReader& S) override;

  QString Descriptor;
  QString DisplayName;
  qint32 VarOptions = 0;
  QString VarValue;
};

// One location type.
class TLTO_LocType : public TSObject {
  SOBJECT_CLASS(TLTO_LocType)
public:
  void Load(TSReader& S) override;

  QString Descriptor;
  QString DisplayName;
  qint32 LTypeOptions = 0;
  QStringList LocTables;          // names of the tables the type uses
  std::unique_ptr<TColl> LocVars; // of TLTO_LocTypeVar
};

// One table structure of a location type.
class TLTO_LocStrs : public TSObject {
  SOBJECT_CLASS(TLTO_LocStrs)
public:
  void Load(TSReader& S) override;
  bool IsMainTab() const { return (LocStrOptions & 1) != 0; }

  QString Descriptor;
  QString DisplayName;
  qint32 LocStrOptions = 0; // bit 0: main table
  qint32 LocStrTyp = 0;     // table kind
  quint8 LocStrTrc = 0;     // language number
  QString LocStrInv;        // investigation type of the table
  std::unique_ptr<TLTO_StrEntrys> LocStrDes;
};

// The root of a location-type definition file.
class TLTO_LTP : public TSObject {
  SOBJECT_CLASS(TLTO_LTP)
public:
  void Load(TSReader& S) override;
  // The table structure of kind AWhatTab, a main table preferred; nil when none.
  TLTO_LocStrs* LTPTableStrucByType(qint32 AWhatTab) const;

  std::unique_ptr<TColl> LTP_LocTypes; // of TLTO_LocType
  std::unique_ptr<TColl> LTP_LocTabTy; // of TLTO_LocStrs
};

// The masks of one location type.
class TLTO_MaskList : public TSObject {
  SOBJECT_CLASS(TLTO_MaskList)
public:
  void Load(TSReader& S) override;

  QString Gen_Desc;
  QStringList Masken; // mask names
};

// The root of a mask registry file.
class TLTO_MaskReg : public TSObject {
  SOBJECT_CLASS(TLTO_MaskReg)
public:
  void Load(TSReader& S) override;

  std::unique_ptr<TColl> LTP_MaskTypes; // of TLTO_GenericDes
  std::unique_ptr<TColl> LTP_MaskList;  // of TLTO_MaskList
};

// --- Older objects

// One value of a row.
class TSVO_ListEntry : public TSObject {
  SOBJECT_CLASS(TSVO_ListEntry)
public:
  void Load(TSReader& S) override;

  qint16 Idx = 0; // field index
  QString HDat;   // the value as text
};

// One row.
class TSVO_Liste : public TSObject {
  SOBJECT_CLASS(TSVO_Liste)
public:
  void Load(TSReader& S) override;

  std::unique_ptr<TColl> Data; // of TSVO_ListEntry
};

// The data of one table.
class TSVO_ListData : public TSObject {
  SOBJECT_CLASS(TSVO_ListData)
public:
  void Load(TSReader& S) override;

  QString Descriptor;
  QString DisplayName;
  qint32 LocStrOptions = 0;
  qint32 LocStrTyp = 0;
  quint8 LocStrTrc = 0;
  QString LocStrInv;
  std::unique_ptr<TColl> TabData; // rows, of TSVO_Liste
};

// The root of an older object record.
class TSVO_LOCOBJ : public TSObject {
  SOBJECT_CLASS(TSVO_LOCOBJ)
public:
  void Load(TSReader& S) override;

  quint16 LocOptions = 0; // bit 0: imperial units
  QString PrjIDCreate;    // project the object was created in
  qint16 LOCID = 0;       // object number
  std::unique_ptr<TLTO_GenericDes> GenLTP;
  std::unique_ptr<TColl> AllTables; // of TSVO_ListData
  std::unique_ptr<TLTO_LTP> SVLTP;
  QString LoadedINVID; // investigation id of the object itself
  bool ImperialUnits = false;
};

// A 16-character investigation id.
class TSVO_InvID : public TSObject {
  SOBJECT_CLASS(TSVO_InvID)
public:
  TSVO_InvID() = default;
  explicit TSVO_InvID(const QString& AInvID) : FInvID(AInvID) {}
  void Load(TSReader& S) override;
  QString GetInvIDAsString() const { return FInvID; }

private:
  QString FInvID;
};

// --- Older project parameters

// The parameters of a project in the oldest project format.
class TPJO_BasicPrjParam : public TSObject {
  SOBJECT_CLASS(TPJO_BasicPrjParam)
public:
  void Load(TSReader& S) override;
  // The database identifier from the two stored candidates.
  static QString ChooseDBIdent(const QString& AFirst, const QString& ASecond);

  QString PrjId;
  QString PrjName;
  QString PrjAlias;
  QChar PrjType;
  qint32 PrjOpt = 0;
  QString PrjAutor;
  double PrjDate = 0; // date and time
  QString DBIdent;    // identifier of the project's database
};

class TPJO_PrjID : public TPJO_BasicPrjParam {
  SOBJECT_CLASS(TPJO_PrjID)
public:
  void Load(TSReader& S) override;
  // Copies the parameters of the oldest format; ExtPrjInfo stays.
  void FillFromV2PrjParams(const TPJO_BasicPrjParam& ABasicPrjParam);

  QStringList ExtPrjInfo;
};

// Loads the root record of an older system file, checking its identity header
// against AIdf. Failures gain the lines of their step and the line naming the
// file; a damaged record adds ATextID. The caller owns the record and sets
// StreamStringMode around the call.
std::unique_ptr<TSObject> LoadSObjectFromFile(const TSTMIdf& AIdf, const QString& AFileName,
                                              quint16 ATextID);

// Registers the location-type, object and project records under their stream numbers.
void RegisterLocTypeSClasses();
