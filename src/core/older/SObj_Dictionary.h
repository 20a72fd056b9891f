// Older code dictionaries ("Vorlix20-DICSTM") and the dictionary registry
// ("Vorlix20-DICREG"), with the look-ups the dictionary conversion uses.
// Read only; the dictionary code converts them into current dictionaries.
#pragma once

#include "core/older/TSObject.h"

#include <array>
#include <QByteArray>
#include <QStringList>

// The dictionaries mark Cyrillic text by language 22; every other language
// is ANSI text in the system code page.
constexpr int CyrillicLanguage = 22;
// The string mode in which texts of ALanguage are read.
quint8 StringModeOfLanguage(int ALanguage);
// Decodes 8-bit text stored for ALanguage.
QString DecodeLanguageText(const QByteArray& ABytes, int ALanguage);

// The minor versions of the dictionary and registry file being read now.
quint8 DicStmMinorVersion();
quint8 DicRegMinorVersion();

// --- Codes and long texts

class TWBO_CItem : public TSObject {
  SOBJECT_CLASS(TWBO_CItem)
public:
  void Load(TSReader& S) override;

  QString Code_Inp; // the code as typed
  QString Code_Db;  // the code as stored in the database
  qint32 Code_Opt = 0;
  qint16 LongIdx = 0; // position of the long text in LongTab
};

class TWBO_LItem : public TSObject {
  SOBJECT_CLASS(TWBO_LItem)
public:
  void Load(TSReader& S) override;

  QString Code_Txt;
  qint16 KurzIdx = 0; // position of the code in CodeTab
};

// Case-sensitive comparison by UTF-16 code unit: -1, 0 or 1.
int CompareDicKeys(const QString& A, const QString& B);

// Codes sorted by Code_Inp.
class TWBO_CodeC : public TSortedByStringColl {
  SOBJECT_CLASS(TWBO_CodeC)
public:
  using TSortedByStringColl::TSortedByStringColl;
  std::unique_ptr<TSObject> GetItem(TSReader& S) override;
  QString KeyOf(const TSObject* AItem) const override;
  int Compare(const QString& AKey1, const QString& AKey2) const override {
    return CompareDicKeys(AKey1, AKey2);
  }
  TWBO_CItem* Item(qint32 AIndex) const { return AtAs<TWBO_CItem>(AIndex); }
};

// Long texts sorted by Code_Txt.
class TWBO_LongC : public TSortedByStringColl {
  SOBJECT_CLASS(TWBO_LongC)
public:
  using TSortedByStringColl::TSortedByStringColl;
  std::unique_ptr<TSObject> GetItem(TSReader& S) override;
  QString KeyOf(const TSObject* AItem) const override;
  int Compare(const QString& AKey1, const QString& AKey2) const override {
    return CompareDicKeys(AKey1, AKey2);
  }
  TWBO_LItem* Item(qint32 AIndex) const { return AtAs<TWBO_LItem>(AIndex); }
};

// The long texts of one language, sorted by the position of their code.
class TWBO_LongIdx : public TSortedCollBase<qint16> {
  SOBJECT_CLASS(TWBO_LongIdx)
public:
  using TSortedCollBase::TSortedCollBase;
  std::unique_ptr<TSObject> GetItem(TSReader& S) override;
  qint16 KeyOf(const TSObject* AItem) const override;
  int Compare(const qint16& AKey1, const qint16& AKey2) const override {
    return AKey1 < AKey2 ? -1 : (AKey1 > AKey2 ? 1 : 0);
  }
  TWBO_LItem* Item(qint32 AIndex) const { return AtAs<TWBO_LItem>(AIndex); }
};

// --- Sign definitions

struct TWBO_SignDefR {
  quint8 TrcDrv = 0; // language number
  qint32 Opt1 = 0;
  qint32 Opt2 = 0;
  qint32 Opt3 = 0;
  QString DinKurz; // short code of the description standard
  qint16 SignNr1 = 0;
  qint16 SignNr2 = 0;
  quint32 SignC = 0; // colours: sign, background, line
  quint32 BackC = 0;
  quint32 LineC = 0;
  quint8 RelWide = 0; // relative width in per cent
  QString RelFormel;  // formula for the relative width
  quint8 Quanti = 0;
  quint8 RelStart = 0;
};

class TWBO_SignDef : public TSObject {
  SOBJECT_CLASS(TWBO_SignDef)
public:
  TWBO_SignDef() = default;
  TWBO_SignDef(quint8 ATrcDrv, qint32 AOpt1, qint32 AOpt2, qint32 AOpt3, const QString& ADinKurz,
               qint16 ASignNr1, qint16 ASignNr2, quint32 ASignC, quint32 ABackC, quint8 ARelWide,
               quint8 ARelStart);
  void Load(TSReader& S) override;
  bool IsEmpty() const;

  TWBO_SignDefR TheSignDef;
};

// The sign definitions of one code and its code ids of the layer-description standard.
class TWBO_CodeDIN : public TSObject {
  SOBJECT_CLASS(TWBO_CodeDIN)
public:
  TWBO_CodeDIN() = default;
  TWBO_CodeDIN(const QString& ASignCode, std::unique_ptr<TColl> ASignDefs);
  void Load(TSReader& S) override;
  // The first definition of language ATrcDrv (low byte), nil when none.
  TWBO_SignDef* ReturnSignDef(qint32 ATrcDrv) const;

  QString SignCode;
  std::unique_ptr<TColl> SignDefs; // of TWBO_SignDef
  QStringList S3Types;
  QStringList S3Transitions;
  QStringList S3Attributes;
};

// Sign definitions sorted by SignCode.
class TWBO_DINTAB : public TSortedByStringColl {
  SOBJECT_CLASS(TWBO_DINTAB)
public:
  using TSortedByStringColl::TSortedByStringColl;
  std::unique_ptr<TSObject> GetItem(TSReader& S) override;
  QString KeyOf(const TSObject* AItem) const override;
  int Compare(const QString& AKey1, const QString& AKey2) const override {
    return CompareDicKeys(AKey1, AKey2);
  }
  TWBO_CodeDIN* Item(qint32 AIndex) const { return AtAs<TWBO_CodeDIN>(AIndex); }
  // With AIntZahl not 0 the numbered code (ASignCode followed by the number)
  // is preferred. False for an empty code.
  bool SearchCode(const QString& ASignCode, qint32& AIndex, quint8 AIntZahl) const;
};

// --- Named system variables

class TWBO_DicPar : public TSObject {
  SOBJECT_CLASS(TWBO_DicPar)
public:
  void Load(TSReader& S) override;
  // Whether ParamName begins with "$TYP" (any case).
  bool IsTYP() const;
  // The number after "$TYP"; 0 when there is none.
  qint32 GetTypeNumber() const;

  QString ParamName;
  quint8 ParamTrc = 0; // language number; 0 for all languages
  QString ParamTxt;
  std::unique_ptr<TWBO_CodeDIN> ParamDIN;
};

// --- Code tree

enum TWBO_TreeEntryType : quint8 { DicTet_Unknown = 0, DicTet_Class = 1, DicTet_Code = 2 };

class TWBO_TreeEntry : public TSObject {
  SOBJECT_CLASS(TWBO_TreeEntry)
public:
  void Load(TSReader& S) override;

  quint32 EntryID = 0;
  quint32 ParentID = 0;
  quint32 SortID = 0; // position among its siblings
  quint8 EntryType = DicTet_Unknown;
  quint16 EntryIdx = 0; // index of the class or code
  quint32 AbsoluteIdx = 0;
};

// Tree nodes sorted by EntryID.
class TWBO_SortedTreeEntries : public TSortedCollBase<quint32> {
  SOBJECT_CLASS(TWBO_SortedTreeEntries)
public:
  using TSortedCollBase::TSortedCollBase;
  std::unique_ptr<TSObject> GetItem(TSReader& S) override;
  quint32 KeyOf(const TSObject* AItem) const override;
  int Compare(const quint32& AKey1, const quint32& AKey2) const override {
    return AKey1 < AKey2 ? -1 : (AKey1 > AKey2 ? 1 : 0);
  }
  TWBO_TreeEntry* Item(qint32 AIndex) const { return AtAs<TWBO_TreeEntry>(AIndex); }
};

// A run-time view of tree nodes sorted by SortID; the tree keeps owning them.
using TWBO_SortIDTreeEntries = TSortIDRefList<TWBO_TreeEntry>;

class TWBO_TreeEntries : public TSObject {
  SOBJECT_CLASS(TWBO_TreeEntries)
public:
  // An empty tree (records read from a stream start without a list).
  static std::unique_ptr<TWBO_TreeEntries> Create();
  void Load(TSReader& S) override;
  TWBO_TreeEntry* GetByEntryID(quint32 AEntryID) const;
  // Adds the children of AParentID to AEntries, which orders them by SortID.
  void GetSortedChildEntries(quint32 AParentID, TWBO_SortIDTreeEntries& AEntries) const;

  std::unique_ptr<TWBO_SortedTreeEntries> TreeEntries;
};

class TWBO_TreeClassEntry : public TSObject {
  SOBJECT_CLASS(TWBO_TreeClassEntry)
public:
  void Load(TSReader& S) override;

  QString TreeClassName;
  quint16 TreeClassOpt = 0;
  QString TreeClassData;
};

class TWBO_TreeClassEntries : public TSObject {
  SOBJECT_CLASS(TWBO_TreeClassEntries)
public:
  // An empty class list (records read from a stream start without a list).
  static std::unique_ptr<TWBO_TreeClassEntries> Create();
  void Load(TSReader& S) override;

  std::unique_ptr<TColl> TreeClassEntries; // of TWBO_TreeClassEntry
};

// --- The dictionary

enum TWBO_VarTab : quint8 { DicVarTab = 0, DinVarTab = 1 };

class TWBO_DIC : public TSObject {
  SOBJECT_CLASS(TWBO_DIC)
public:
  static constexpr int LanguageCount = 32;

  void Load(TSReader& S) override;
  // The long texts of language ALanguage (1 to 32); nil when absent.
  TWBO_LongIdx* LngTab(int ALanguage) const;
  TWBO_CodeDIN* CODE_GetSignDefs(const QString& ACode) const;
  // The variable AVarName of language ATrcDrv (low byte); with ATrcDrv 0 the
  // default language, then language 0.
  TWBO_DicPar* FindSysVar(TWBO_VarTab AVarTab, const QString& AVarName, qint32 ATrcDrv) const;
  QString FindSysVarText(TWBO_VarTab AVarTab, const QString& AVarName, qint32 ATrcDrv) const;
  // The standard's type number of ATheType ("$TYP" variable); 0 when unknown.
  qint32 GetNormTypeOfType(const QString& ATheType) const;

  QString Descriptor;
  QString DisplayName;
  qint32 DicOptions = 0;
  qint16 Dic_DefTrc = 0; // default language number
  QString Dic_Char;      // delimiter characters
  std::unique_ptr<TWBO_CodeC> CodeTab;
  std::unique_ptr<TWBO_LongC> LongTab;
  std::array<std::unique_ptr<TWBO_LongIdx>, LanguageCount> LngTabs; // entry i - 1: language i
  std::unique_ptr<TColl> Dic_Params;                                // of TWBO_DicPar
  std::unique_ptr<TWBO_DINTAB> Dic_DinTab;
  std::unique_ptr<TColl> Din_Params; // of TWBO_DicPar
  QStringList ExtIntCode;
  std::unique_ptr<TWBO_TreeEntries> Dic_Tree;
  std::unique_ptr<TWBO_TreeClassEntries> Dic_TCE;
};

// --- The registry

class TWBO_DicType : public TSObject {
  SOBJECT_CLASS(TWBO_DicType)
public:
  void Load(TSReader& S) override;

  QString Descriptor;
  QString DisplayName;
  qint32 DicOptions = 0;
  quint8 Dic_DefLng = 0;
  QString Dic_Char;
  bool Dic_ExtWB = false; // held in an external table
  QString Dic_ExtTab;
  QString Dic_ExtTabCode;
  QString Dic_ExtTabLong;
  QString Dic_ExtTabNorm;
};

class TWBO_DicReg : public TSObject {
  SOBJECT_CLASS(TWBO_DicReg)
public:
  void Load(TSReader& S) override;

  std::unique_ptr<TColl> WBO_DicTypes; // of TWBO_DicType
};

// Registers the dictionary records under their stream numbers.
void RegisterDictionarySClasses();
