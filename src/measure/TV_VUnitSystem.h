// The unit conversion system: unit groups (length, mass, temperature ...)
// with their units, each unit with its long names, its German and Russian
// symbols and a definition formula in terms of other units. Every conversion
// of a value between two unit symbols goes through the one program-wide
// instance, which serves the expression engine as its symbol source.
#pragma once

#include "Components/UnitSystemNodes.h"
#include "core/TV_OBJ.h"
#include "core/VorlixLocalizeStrings.h"

#include <memory>
#include <QHash>
#include <QString>
#include <QStringList>

class TVClass_VUnitSystem_UnitsGroup;

class TVClass_VUnitSystem_Unit : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VUnitSystem_Unit, TV_Vorlix)
public:
  TVClass_LocalizeStrings* NameLocalizeStrings() const {
    return GetChild<TVClass_LocalizeStrings>(1);
  }
  // Only German (1) and Russian (5) hold symbols.
  TVClass_LocalizeStrings* SymbolLocalizeStrings() const {
    return GetChild<TVClass_LocalizeStrings>(2);
  }
  QString Expression() const { return GetPVString(3); }
  void SetExpression(const QString& AValue) { SetPVString(3, AValue); }

  QString UnitShortName(TBuildLocalizeStringType AStringType, TResourceLanguage ALanguage) const;
  // The German symbol.
  QString UnitShortName() const;
  QString UnitLongName(TBuildLocalizeStringType AStringType, TResourceLanguage ALanguage) const;

  QString GetUserClassName() const override;
  QVariant GetSortValue() const override;
  qint32 GetImageIndex() const override { return 110; }
  // A unit without formula must be one of the seven base units; the rest
  // asks the conversion system whether its symbols are free.
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;

protected:
  void AfterInitClass() override;
};

class TVClass_VUnitSystem_Units : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VUnitSystem_Units, TV_Vorlix)
public:
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 401; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
  void AfterInitClass() override { SortUp(false); }
};

class TVClass_VUnitSystem_UnitsGroup : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VUnitSystem_UnitsGroup, TV_Vorlix)
public:
  TVClass_LocalizeStrings* NameLocalizeStrings() const {
    return GetChild<TVClass_LocalizeStrings>(1);
  }
  TVClass_VUnitSystem_Units* Units() const { return GetChild<TVClass_VUnitSystem_Units>(2); }
  bool Invisible() const { return GetPVBoolean(3); }
  void SetInvisible(bool AValue) { SetPVBoolean(3, AValue); }
  // A new unit with its English long name, German symbol and formula; the
  // units are sorted again afterwards.
  TVClass_VUnitSystem_Unit* AddUnit(const QString& ALongName, const QString& ASymbol,
                                    const QString& AExpression);

  QString GetUserClassName() const override;
  QVariant GetSortValue() const override { return GetUserClassName(); }
  qint32 GetImageIndex() const override { return 509; }
};

class TVClass_VUnitSystem_UnitsGroups : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VUnitSystem_UnitsGroups, TV_Vorlix)
public:
  TVClass_VUnitSystem_UnitsGroup* Group(qint32 AIndex) const {
    return static_cast<TVClass_VUnitSystem_UnitsGroup*>(CollectionItemClass(AIndex));
  }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 110; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};

// The name of the conversion file in the configuration folder.
inline constexpr char VorlixUnitConversionFileName[] = "VORLIXUNITCONVERSION.SYS";

class TVClass_VUnitSystem : public TV_Vorlix, public SymbolSource, public IVorlixStream {
  VORLIX_CLASS(TVClass_VUnitSystem, TV_Vorlix)
public:
  TVClass_VUnitSystem_UnitsGroups* UnitGroups() const {
    return GetChild<TVClass_VUnitSystem_UnitsGroups>(1);
  }
  quint32 Version() const { return GetPVWord32(2); }
  void SetVersion(quint32 AValue) { SetPVWord32(2, AValue); }
  bool HasUnitDefinitions() const { return UnitGroups() && UnitGroups()->Count() > 0; }
  TVClass_VUnitSystem_UnitsGroup* AddGroup(const QString& AName);

  // Rebuilds the symbol dictionary; false when a symbol occurs twice, in
  // which case the units from there on stay out of it.
  bool BuildUnitDict();

  // Symbols are exact and case-sensitive.
  TVClass_VUnitSystem_Unit* FindUnit(const QString& ASymbol) const;
  bool UnitExist(const QString& ASymbol) const { return FindUnit(ASymbol) != nullptr; }
  bool SameUnit(const QString& ASymbol1, const QString& ASymbol2) const;
  TVClass_VUnitSystem_UnitsGroup* GetUnitsGroup(const QString& ASymbol) const;
  QString GetUnitsGroupName(const QString& ASymbol) const;
  QString GetUnitSymbolLongname(const QString& ASymbol, TBuildLocalizeStringType AStringType,
                                TResourceLanguage ALanguage) const;
  QString GetUnitSymbolShortname(const QString& ASymbol, TBuildLocalizeStringType AStringType,
                                 TResourceLanguage ALanguage) const;

  bool IsConvertable(const QString& ASource, const QString& ADestination) const;
  bool IsConvertable(const QString& ASource, const QString& ADestination,
                     std::unique_ptr<TAffineConstant>& ATransform) const;
  // True only when a conversion exists and changes values; the transform is then the caller's.
  bool NeedTransformation(const QString& ASource, const QString& ADestination,
                          std::unique_ptr<TAffineConstant>& ATransform) const;
  std::unique_ptr<TAffineConstant> GetConversionFactor(const QString& ASource,
                                                       const QString& ADestination, bool& AFound,
                                                       TUnitConversionProtocol& AProtocol) const;
  bool Convert(const QString& ASource, const QString& ADestination, double AValue,
               double& ATarget) const;
  // The target text is always rewritten in general notation with ".".
  bool Convert(const QString& ASource, const QString& ADestination, const QString& AValue,
               QString& ATarget) const;
  // The units of the reference unit's group that it converts into.
  void GetConvertibleUnits(TVorlixStringObjects& AList, const QString& AReference,
                           TBuildLocalizeStringType AStringType, TResourceLanguage ALanguage) const;
  qint32 GetDestinationDecimals(const QString& ASource, const QString& ADestination,
                                qint32 ASourceDecimals) const;

  // Groups by display name, then the units of each group.
  void DoSort();
  // Every conversion inside each group into "UnitsTest.csv" (UTF-8 with
  // byte-order mark) in AFolder, the program's folder when empty.
  void Test_Units(const QString& AFolder = QString());
  // The conversion file through the checked class-stream reader; a file that
  // does not read raises EVorlixError naming it and leaves the system empty.
  void LoadFromFile(const QString& AFileName);
  // Written atomically.
  void SaveToFile(const QString& AFileName);
  // A downloaded conversion file through the same checks as LoadFromFile;
  // ASource (its address) is named in the error, and a stream that does not
  // read leaves the system empty.
  void LoadFromStream(TVorlixStream& AStream, const QString& ASource);
  // Fetches the conversion file from the update server into this system and
  // saves it into the configuration folder. A failed download, or a file that
  // does not load, leaves the system as it was; a failed save is ignored, so
  // the file is fetched again at the next start.
  void TryDownloadAndSave();
  // Fetches the conversion file and takes it over, saved into the
  // configuration folder, when its Version is higher (message 5644), else
  // shows 8781. A failed download raises and changes neither the definitions
  // nor the file.
  void UserUpdateFile();
  // For a unit: false with text 8775 when one of the symbols is in use twice.
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
  void BeforeConnectFrame() override { BuildUnitDict(); }

  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;

  // SymbolSource
  bool SymbolExist(const QString& ASymbol) const override { return UnitExist(ASymbol); }
  bool FindSymbol(const QString& ASymbol, QString& ADefinition) const override;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 385; }

protected:
  void AfterInitClass() override { BuildUnitDict(); }
  void AfterTVLoad() override { BuildUnitDict(); }

private:
  QHash<QString, TVClass_VUnitSystem_Unit*> FUnitDict;
};

// The program-wide conversion system; nil until the start-up sets one.
TVClass_VUnitSystem* VorlixUnitSystem();
// Takes the system over (nil frees it).
void SetVorlixUnitSystem(std::unique_ptr<TVClass_VUnitSystem> ASystem);
