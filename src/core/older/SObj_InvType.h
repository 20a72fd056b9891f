// Older investigation-type and data-type definitions ("Vorlix20-INVDEF"),
// measurement methods per data type ("Vorlix20-Methoden") and stored data
// selections ("Vorlix30-Selection"). Read only; the measurement description,
// the method extensions and the query conversion take them over.
#pragma once

#include "core/older/TSObject.h"

#include <QStringList>

class TLTO_TblFldEntry;
class TBAO_ShortCut;

// The common head of the descriptor records.
class TIVO_GenericDes : public TSObject {
  SOBJECT_CLASS(TIVO_GenericDes)
public:
  void Load(TSReader& S) override;

  QString IV_Desc; // 4 characters
  QString IV_Name;
  qint32 IV_Options = 0;
};

// One investigation type.
class TIVO_INVTYP : public TIVO_GenericDes {
  SOBJECT_CLASS(TIVO_INVTYP)
public:
  void Load(TSReader& S) override;

  QStringList DatTypes; // descriptors of its data types, sorted
};

// One field of a field group with its link to an external table.
class TIVO_ExtField : public TSObject {
  SOBJECT_CLASS(TIVO_ExtField)
public:
  TIVO_ExtField();
  ~TIVO_ExtField() override;
  // A field as code builds it: empty texts and an empty field definition.
  static std::unique_ptr<TIVO_ExtField> Create();
  void Load(TSReader& S) override;

  QString OrgName;
  QString OrgUnit;
  QString ExtTabName;
  QString ExtTabField; // not stored
  QString ExtTabUnit;
  QStringList Properties;
  qint32 Param_ID = 0;
  std::unique_ptr<TLTO_TblFldEntry> FieldObj;
};

// One field group of a data type.
class TIVO_STFGRP : public TIVO_GenericDes {
  SOBJECT_CLASS(TIVO_STFGRP)
public:
  void Load(TSReader& S) override;

  QString STF_Tab; // table of the group
  qint16 STF_CNT = 0;
  std::unique_ptr<TColl> STF_Fields; // of TIVO_ExtField
};

// One measurement data type.
class TIVO_DATTYP : public TIVO_GenericDes {
  SOBJECT_CLASS(TIVO_DATTYP)
public:
  TIVO_DATTYP();
  ~TIVO_DATTYP() override;
  void Load(TSReader& S) override;

  std::unique_ptr<TColl> STF_GRPS; // of TIVO_STFGRP
  std::unique_ptr<TBAO_ShortCut> ShortCut;
};

// The root of a definitions file.
class TIVO_INV : public TSObject {
  SOBJECT_CLASS(TIVO_INV)
public:
  void Load(TSReader& S) override;

  std::unique_ptr<TColl> INV_InvTypes; // of TIVO_INVTYP
  std::unique_ptr<TColl> INV_DatTypes; // of TIVO_DATTYP
};

// One measurement method.
class TIVO_Methode : public TSObject {
  SOBJECT_CLASS(TIVO_Methode)
public:
  void Load(TSReader& S) override;

  qint32 MethodId = 0;
  QString Name;
  QString Comment;
  QString DIN; // German standard reference
  QString EU_Norm;
  QString ISO_Norm;
};

// The methods of one data type.
class TIVO_DatTypMethoden : public TSObject {
  SOBJECT_CLASS(TIVO_DatTypMethoden)
public:
  void Load(TSReader& S) override;

  QString DatTypDesc;
  std::unique_ptr<TColl> DTMethoden; // of TIVO_Methode
};

// The root of a methods file.
class TIVO_Methoden : public TSObject {
  SOBJECT_CLASS(TIVO_Methoden)
public:
  void Load(TSReader& S) override;

  std::unique_ptr<TColl> Methoden; // of TIVO_DatTypMethoden
};

// One selection rule for one data type (IV_Desc) named IV_Name.
class TIVO_Selector : public TIVO_GenericDes {
  SOBJECT_CLASS(TIVO_Selector)
public:
  void Load(TSReader& S) override;
  // The filter lines joined without separator.
  QString GetFilterString() const { return Filter.join(QString()); }

  QStringList Filter;
  QStringList Fields;
  QString StartDate;
  QString EndDate;
  QString StartTime;
  QString EndTime;
  QString SmpName; // sample name
};

// One stored data selection named IV_Name.
class TIVO_DatSelection : public TIVO_GenericDes {
  SOBJECT_CLASS(TIVO_DatSelection)
public:
  void Load(TSReader& S) override;
  bool IsForAllDatTypes() const { return IV_Options & 1; }

  std::unique_ptr<TColl> Selectors; // of TIVO_Selector
};

// The stored data selections; they carry their own identity header wherever
// they stand, also inside a query or a layout.
class TIVO_Selections : public TColl {
  SOBJECT_CLASS(TIVO_Selections)
public:
  void Load(TSReader& S) override;
};

// Registers the records of this file (2100-2104, 2118, 2127-2132).
void RegisterInvTypeSClasses();
