// Translation types: the layer-description standards the system knows by a
// 16-bit id, each naming its fill-sign and symbol tables, its way of drawing
// borehole logs and the language of its texts.
#pragma once

#include "core/TV_OBJ.h"
#include "core/VorlixStringTables.h"

#include <QString>

class TIntegerList;

enum class TDrawBoreholeOption : quint8 { tdbopt_Din = 0, tdbopt_Nen = 1 };

// The table name that stands for the default sign or symbol table.
inline const QString DefaultSignSymbTable = QStringLiteral("VORLDEF");

class TVClass_TranslationType : public TV_Vorlix {
  VORLIX_CLASS(TVClass_TranslationType, TV_Vorlix)
public:
  quint16 TranslationID() const { return PV<TV_PropertyWord16>(1); }
  void SetTranslationID(quint16 AValue) { SetPV<TV_PropertyWord16>(1, AValue); }
  QString TranslationName() const { return PV<TV_PropertyString>(2); }
  void SetTranslationName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  // File name of the fill-sign table without extension.
  QString TranslationSignTable() const { return PV<TV_PropertyString>(3); }
  void SetTranslationSignTable(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  // Empty when the default symbol table is used.
  QString TranslationSymbTable() const { return PV<TV_PropertyString>(4); }
  void SetTranslationSymbTable(const QString& AValue) { SetPV<TV_PropertyString>(4, AValue); }
  TDrawBoreholeOption DrawBoreholeOption() const {
    return static_cast<TDrawBoreholeOption>(PV<TV_PropertyByte>(5));
  }
  void SetDrawBoreholeOption(TDrawBoreholeOption AValue) {
    SetPV<TV_PropertyByte>(5, static_cast<quint8>(AValue));
  }
  TResourceLanguage Language() const { return static_cast<TResourceLanguage>(PV<TV_PropertyByte>(6)); }
  void SetLanguage(TResourceLanguage AValue) { SetPV<TV_PropertyByte>(6, static_cast<quint8>(AValue)); }

  QString GetUserClassName() const override { return TranslationName(); }
};

// The list of translation types. Every creation, load, copy and reset ends
// with exactly one set of the built-in types, after the other stored types.
class TVClass_TranslationTypes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_TranslationTypes, TV_Vorlix)
public:
  // The first type with the id; nil when there is none.
  TVClass_TranslationType* GetTranslationType(quint16 ID) const;
  // The following give the type's value, or the stated fallback for an id
  // that names no type.
  QString GetTypeName(quint16 ID) const;  // empty
  QString GetSignTable(quint16 ID) const; // empty
  QString GetSymbTable(quint16 ID) const; // "VORLDEF"
  // Both tables, each "VORLDEF" when empty.
  void GetSignSymbTables(quint16 ID, QString& SignDesc, QString& SymbDesc) const;
  TResourceLanguage GetTranslationTypeResourceLanguage(quint16 ID) const; // German
  TDrawBoreholeOption GetBoreholeOption(quint16 ID) const;                // DIN
  // The layer sign type: 2 (dlogst_nen) for a NEN type, else 1 (dlogst_merge).
  quint8 GetSignMergeType(quint16 ID) const;
  // Width of a borehole log in tenths of a millimetre: 200 for NEN, else 100.
  qint32 GetBoreholeLogWide(quint16 ID) const;
  // Text alignment of borehole logs: 1 (top) for NEN, else 3 (bottom).
  quint8 GetBoreholeTextAlign(quint16 ID) const;

  // The standard type of a language (automatic: the user's language); 0 for
  // a language without one.
  static qint32 GetResourceLanguageTranslationType(TResourceLanguage AResourceLanguage);
  // The sign table of the user's language; "VORLDEF" for a language without a type.
  QString GetCurrentUILanguageSignTable() const;

  // Lists for the user interface, nothing cleared first: one line
  // "name [id]" with its type for every type whose sign table file
  // (<name>.SGN, any letter case) is in ASyslibFolder, the system library folder.
  void GetInstalledTypeNames(TVorlixStringObjects& AList, const QString& ASyslibFolder) const;
  void GetTypeNames(TVorlixStringObjects& AList, const QString& ASyslibFolder) const {
    GetInstalledTypeNames(AList, ASyslibFolder);
  }
  // "(Automatic)" first, then GetTypeNames.
  void GetTypeNamesAuto(TVorlixStringObjects& AList, const QString& ASyslibFolder) const;
  // Appends the ids of the types of the language in list order; nothing is cleared.
  void PrepareSearchIDs(TResourceLanguage Language, TIntegerList& SearchIDs) const;

  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
  void AfterInitClass() override;

private:
  void PrepareVorlixTranslationTypes();
};

// The program's one list; nil until CreateGlobalTranslationTypes.
TVClass_TranslationTypes* GlobalTranslationTypes();
// Start-up of the system data: a new list in place of the one before.
void CreateGlobalTranslationTypes();
void FreeGlobalTranslationTypes();
