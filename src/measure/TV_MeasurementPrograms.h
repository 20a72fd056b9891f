// Measurement programs (named selections of a data type's parameters that
// are measured together, one of them the standard program) and the keyboard
// shortcut that opens a data type in the editor.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>

class TVClass_StringList;

class TVClass_MesProgram : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MesProgram, TV_Vorlix)
public:
  QString Name() const { return GetPVString(1); }
  void SetName(const QString& AValue) { SetPVString(1, AValue); }
  TVClass_StringList* FieldList() const;
  quint32 Options() const { return GetPVWord32(3); }
  void SetOptions(quint32 AValue) { SetPVWord32(3, AValue); }
  bool Standard() const { return GetPVBoolean(4); }

  void GetFields(QStringList& AList) const;
  void SetStandardProgram(bool AFlag);
  // The program ends with exactly the names of AList, kept ones first.
  void AddList(const QStringList& AList);
  bool FRAME_CanEdit() const;

  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return Standard() ? 17 : 390; }
  qint32 GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const override { return 8066; }
  bool CollectionCompareItemID(QString& AID) const override;
  TVorlixFrameClass GetDisplayCompareFrame() const override;
};

class TVClass_MesPrograms : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MesPrograms, TV_Vorlix)
public:
  TVClass_MesProgram* Program(qint32 AIndex) const {
    return static_cast<TVClass_MesProgram*>(CollectionItemClass(AIndex));
  }
  TVClass_MesProgram* AddProgram(const QString& AName);
  // Programs whose name begins with AText (case-sensitive).
  qint32 CountMesProgram(const QString& AText) const;
  // Sorted by name, duplicates kept, programs attached.
  void GetNames(TVorlixStringObjects& AList) const;

  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 389; }
  qint32 GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const override { return 8066; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_ShortCut : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ShortCut, TV_Vorlix)
public:
  bool Shift() const { return GetPVBoolean(1); }
  void SetShift(bool AValue) { SetPVBoolean(1, AValue); }
  bool Ctrl() const { return GetPVBoolean(2); }
  void SetCtrl(bool AValue) { SetPVBoolean(2, AValue); }
  bool Alt() const { return GetPVBoolean(3); }
  void SetAlt(bool AValue) { SetPVBoolean(3, AValue); }
  QString Letter() const { return GetPVString(4); }
  void SetLetter(const QString& AValue) { SetPVString(4, AValue); }

  bool IsSameShortCut(const TVClass_ShortCut* AOther) const;
  bool IsValidCombination() const;
};
