// Older symbol libraries ("Vorlix20-SYMLIB"), fill-sign libraries
// ("Vorlix20-SGNLIB") and user palettes ("Vorlix-USRPAL"): vector drawings on
// a 16-bit grid and named parameter sets, read for conversion.
#pragma once

#include "core/older/SObj_LayoutElements.h"
#include "core/older/TSObject.h"

#include <array>
#include <memory>
#include <QString>
#include <vector>

enum class TSymDrawType : quint8 {
  SymNull,
  SymEllipse,
  SymRectangle,
  SymLine,
  SymPoly,
  SymArc,
  SymChord,
  SymPie,
  SymCircle,
};

enum class TSgnDrawType : quint8 {
  SgnInvalid,
  SgnNull,
  Sgn12a,
  Sgn12b,
  Sgn12c,
  Sgn4,
  Sgn1A,
  Sgn1B,
  SgnWA,
  SgnWB,
  SgnAddA,
  SgnAddB,
};

// --- Drawing primitives

class TSymBase : public TSObject {
  SOBJECT_CLASS(TSymBase)
public:
  void Load(TSReader& S) override;
  TSymDrawType DrawType = TSymDrawType::SymNull;
};

class TSymCiRect : public TSymBase {
  SOBJECT_CLASS(TSymCiRect)
public:
  void Load(TSReader& S) override;
  qint16 X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

class TSymArc : public TSymBase {
  SOBJECT_CLASS(TSymArc)
public:
  void Load(TSReader& S) override;
  qint16 X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
};

struct TSGPoint {
  qint16 X = 0;
  qint16 Y = 0;
};

class TSymPoly : public TSymBase {
  SOBJECT_CLASS(TSymPoly)
public:
  void Load(TSReader& S) override;
  qint16 PCount = 0;
  // Exactly PCount points; empty for a count of 0 or below.
  std::vector<TSGPoint> PPolP;
};

// --- Symbols and signs

class TSymDraw : public TSObject {
  SOBJECT_CLASS(TSymDraw)
public:
  void Load(TSReader& S) override;
  qint16 SymNumb = 0;
  QString SymName;
  std::unique_ptr<TColl> EmptyDraw;
  std::unique_ptr<TColl> FullDraw;
};

// Root of a symbol library.
class TAllSym : public TSObject {
  SOBJECT_CLASS(TAllSym)
public:
  void Load(TSReader& S) override;
  QString Descriptor;
  QString DisplayName;
  qint32 SymOptions = 0;
  // TSymDraw records.
  std::unique_ptr<TColl> Symbole;
};

class TSgnDraw : public TSObject {
  SOBJECT_CLASS(TSgnDraw)
public:
  void Load(TSReader& S) override;
  qint16 SgnNumb = 0;
  QString SgnName;
  TSgnDrawType SgnType = TSgnDrawType::SgnInvalid;
  quint32 SgnBkCol = 0;
  // Three forms, numbered 1 to 3 in the file; index 0 holds form 1.
  std::array<std::unique_ptr<TColl>, 3> EmptyDraw;
  std::array<std::unique_ptr<TColl>, 3> FullDraw;
  TSRect DrawExt;
  qint16 SgnHWide = 0;
  qint16 SgnVWide = 0;
  quint32 SgnVwCol = 0;
};

// Root of a fill-sign library.
class TAllSgn : public TSObject {
  SOBJECT_CLASS(TAllSgn)
public:
  void Load(TSReader& S) override;
  QString Descriptor;
  QString DisplayName;
  qint32 SgnOptions = 0;
  // TSgnDraw records.
  std::unique_ptr<TColl> Signaturen;
};

// --- User palettes

class TPALO_UsrFillEntry : public TSObject {
  SOBJECT_CLASS(TPALO_UsrFillEntry)
public:
  void Load(TSReader& S) override;
  QString FillName;
  TVLBT_BaseFillParam FillParam;
};

class TPALO_UsrLineEntry : public TSObject {
  SOBJECT_CLASS(TPALO_UsrLineEntry)
public:
  void Load(TSReader& S) override;
  QString LineName;
  TVLBT_BaseLineParam LineParam;
};

class TPALO_UsrFontEntry : public TSObject {
  SOBJECT_CLASS(TPALO_UsrFontEntry)
public:
  void Load(TSReader& S) override;
  TVLBT_TextParam TextParam;
};

class TPALO_UsrSymbEntry : public TSObject {
  SOBJECT_CLASS(TPALO_UsrSymbEntry)
public:
  void Load(TSReader& S) override;
  QString SymbName;
  TVLBT_SymbolParam SymbParam;
};

// The head the four palette records share; not stored on its own.
class TPALO_UsrPal : public TSObject {
public:
  QString Descriptor;
  QString DisplayName;
  qint32 Options = 0;

protected:
  // Reads the head, then the palette's entry collection.
  std::unique_ptr<TColl> LoadPal(TSReader& S);
};

class TPALO_UsrFillPal : public TPALO_UsrPal {
  SOBJECT_CLASS(TPALO_UsrFillPal)
public:
  void Load(TSReader& S) override { Signaturen = LoadPal(S); }
  std::unique_ptr<TColl> Signaturen;
};

class TPALO_UsrLinePal : public TPALO_UsrPal {
  SOBJECT_CLASS(TPALO_UsrLinePal)
public:
  void Load(TSReader& S) override { Linien = LoadPal(S); }
  std::unique_ptr<TColl> Linien;
};

class TPALO_UsrFontPal : public TPALO_UsrPal {
  SOBJECT_CLASS(TPALO_UsrFontPal)
public:
  void Load(TSReader& S) override { Texte = LoadPal(S); }
  std::unique_ptr<TColl> Texte;
};

class TPALO_UsrSymbPal : public TPALO_UsrPal {
  SOBJECT_CLASS(TPALO_UsrSymbPal)
public:
  void Load(TSReader& S) override { Symbole = LoadPal(S); }
  std::unique_ptr<TColl> Symbole;
};

// Root of a user palette file.
class TPALO_UserPals : public TSObject {
  SOBJECT_CLASS(TPALO_UserPals)
public:
  void Load(TSReader& S) override;
  // The palette at Idx (from 0); nil outside the list or for a record of another class.
  TPALO_UsrFillPal* GetFillPal(qint32 Idx) const;
  TPALO_UsrLinePal* GetLinePal(qint32 Idx) const;
  TPALO_UsrFontPal* GetFontPal(qint32 Idx) const;
  TPALO_UsrSymbPal* GetSymbPal(qint32 Idx) const;

  std::unique_ptr<TColl> FillPals;
  std::unique_ptr<TColl> LinePals;
  std::unique_ptr<TColl> TextPals;
  std::unique_ptr<TColl> SymbPals;
};

// Registers every record class of this file under its stream number.
void RegisterSymbolSClasses();
