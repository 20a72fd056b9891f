// Sign definitions: a fill sign of a library with its cell size, colours and
// two sets of draw-command lists (the fill pass and the background pass).
#pragma once

#include "core/TV_OBJ.h"

#include <QRect>

// The kinds of draw commands.
enum TSymDrawType : quint8 {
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

// The kinds of signs: where in a cell the command lists are drawn.
enum TSgnDrawType : quint8 {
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

class TVClass_IntPoint2D : public TV_Vorlix {
  VORLIX_CLASS(TVClass_IntPoint2D, TV_Vorlix)
public:
  qint32 X() const { return PV<TV_PropertyInt32>(1); }
  void SetX(qint32 AValue) { SetPV<TV_PropertyInt32>(1, AValue); }
  qint32 Y() const { return PV<TV_PropertyInt32>(2); }
  void SetY(qint32 AValue) { SetPV<TV_PropertyInt32>(2, AValue); }
};

class TVClass_IntPoints2D : public TV_Vorlix {
  VORLIX_CLASS(TVClass_IntPoints2D, TV_Vorlix)
public:
  TVClass_IntPoint2D* AddPoint(qint32 AX, qint32 AY);
  // 0 for a point that does not exist.
  qint32 GetX(qint32 AIndex) const;
  qint32 GetY(qint32 AIndex) const;
  // Nothing happens for a point that does not exist.
  void SetX(qint32 AIndex, qint32 AValue);
  void SetY(qint32 AIndex, qint32 AValue);
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;

private:
  TVClass_IntPoint2D* Point(qint32 AIndex) const;
};

class TVClass_IntRectangle : public TV_Vorlix {
  VORLIX_CLASS(TVClass_IntRectangle, TV_Vorlix)
public:
  qint32 Left() const { return PV<TV_PropertyInt32>(1); }
  qint32 Top() const { return PV<TV_PropertyInt32>(2); }
  qint32 Right() const { return PV<TV_PropertyInt32>(3); }
  qint32 Bottom() const { return PV<TV_PropertyInt32>(4); }
  // The four values in and out as they are stored (right and bottom as given).
  void SetRect(qint32 ALeft, qint32 ATop, qint32 ARight, qint32 ABottom);
};

class TVClass_BasicDrawCommand : public TV_Vorlix {
  VORLIX_CLASS(TVClass_BasicDrawCommand, TV_Vorlix)
public:
  TSymDrawType CommandType() const { return static_cast<TSymDrawType>(PV<TV_PropertyByte>(1)); }
  void SetCommandType(TSymDrawType AValue) { SetPV<TV_PropertyByte>(1, quint8(AValue)); }
  TVClass_IntPoints2D* Points() const { return GetChild<TVClass_IntPoints2D>(2); }
  // The number of points divided by two.
  qint32 XYPointsCount() const { return Points()->Count() / 2; }
  // Coordinates of P1 .. P4 (ANumber from 1); 0 for a point that does not exist.
  qint32 X(qint32 ANumber) const { return Points()->GetX(ANumber - 1); }
  qint32 Y(qint32 ANumber) const { return Points()->GetY(ANumber - 1); }
  // Stores a line so that the clipped drawing can walk it in one direction:
  // horizontal left to right, vertical top to bottom, else by growing y.
  void RotateLine();
};

// One command list, drawn in list order.
class TVClass_BasicDrawCommands : public TV_Vorlix {
  VORLIX_CLASS(TVClass_BasicDrawCommands, TV_Vorlix)
public:
  TVClass_BasicDrawCommand* Command(qint32 AIndex) const {
    return static_cast<TVClass_BasicDrawCommand*>(At(AIndex));
  }

protected:
  void InitClassProperties() override;
};

// The command lists 1, 2, 3 of one drawing pass.
class TVClass_BasicDrawCommandsSet : public TV_Vorlix {
  VORLIX_CLASS(TVClass_BasicDrawCommandsSet, TV_Vorlix)
public:
  TVClass_BasicDrawCommands* Commands(qint32 AIndex) const {
    return static_cast<TVClass_BasicDrawCommands*>(CollectionItemClass(AIndex));
  }

protected:
  void InitClassProperties() override;
};

// One fill sign of a library.
class TVClass_BasicSign : public TV_Vorlix {
  VORLIX_CLASS(TVClass_BasicSign, TV_Vorlix)
public:
  quint16 SignNumber() const { return PV<TV_PropertyWord16>(1); }
  void SetSignNumber(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  QString SignName() const { return PV<TV_PropertyString>(2); }
  void SetSignName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  TSgnDrawType SignType() const { return static_cast<TSgnDrawType>(PV<TV_PropertyByte>(3)); }
  void SetSignType(TSgnDrawType AValue) { SetPV<TV_PropertyByte>(3, quint8(AValue)); }
  quint16 SignHWide() const { return PV<TV_PropertyWord16>(4); }
  quint16 SignVWide() const { return PV<TV_PropertyWord16>(5); }
  qint32 BKColor() const { return PV<TV_PropertyInt32>(6); }
  void SetBKColor(qint32 AValue) { SetPV<TV_PropertyInt32>(6, AValue); }
  qint32 SYColor() const { return PV<TV_PropertyInt32>(7); }
  void SetSYColor(qint32 AValue) { SetPV<TV_PropertyInt32>(7, AValue); }
  TVClass_IntRectangle* DrawExt() const { return GetChild<TVClass_IntRectangle>(8); }
  TVClass_BasicDrawCommandsSet* FillDrawCommandsSet() const {
    return GetChild<TVClass_BasicDrawCommandsSet>(9);
  }
  TVClass_BasicDrawCommandsSet* EmptyDrawCommandsSet() const {
    return GetChild<TVClass_BasicDrawCommandsSet>(10);
  }

  // Appends empty command lists to each set until it has three.
  void PrepareCommandSets();
  // List AIndex (from 0) of the fill set or the background set; nil when absent.
  TVClass_BasicDrawCommands* GetCommands(qint32 AIndex, bool AFill) const;
  // Whether one of the lists 0 to 2 of either set holds a command.
  bool HasCommands() const;

  QString GetUserClassName() const override { return SignName(); }

protected:
  void AfterInitClass() override;
};

class TVClass_BasicSigns : public TV_Vorlix {
  VORLIX_CLASS(TVClass_BasicSigns, TV_Vorlix)
public:
  TVClass_BasicSign* Sign(qint32 AIndex) const {
    return static_cast<TVClass_BasicSign*>(At(AIndex));
  }

protected:
  void InitClassProperties() override;
};

// One point symbol: commands in a square of 0 to 100, y growing downward.
class TVClass_BasicSymbol : public TV_Vorlix {
  VORLIX_CLASS(TVClass_BasicSymbol, TV_Vorlix)
public:
  quint16 SymbolNumber() const { return PV<TV_PropertyWord16>(1); }
  void SetSymbolNumber(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  QString SymbolName() const { return PV<TV_PropertyString>(2); }
  void SetSymbolName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  TVClass_BasicDrawCommands* FillDrawCommands() const {
    return GetChild<TVClass_BasicDrawCommands>(3);
  }
  TVClass_BasicDrawCommands* EmptyDrawCommands() const {
    return GetChild<TVClass_BasicDrawCommands>(4);
  }

  QString GetUserClassName() const override { return SymbolName(); }
};

class TVClass_BasicSymbols : public TV_Vorlix {
  VORLIX_CLASS(TVClass_BasicSymbols, TV_Vorlix)
public:
  TVClass_BasicSymbol* Symbol(qint32 AIndex) const {
    return static_cast<TVClass_BasicSymbol*>(At(AIndex));
  }
  TVClass_BasicSymbol* AddSymbol(quint16 ANumber, const QString& AName);
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};
