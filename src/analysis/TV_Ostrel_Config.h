// The catalogue of the foundation analysis module (input properties,
// analysis types, foundation classes, units, two dictionaries), kept in
// "OstrelConfig.set" of the configuration folder.
#pragma once

#include "analysis/TV_Ostrel_Units.h"
#include "core/TV_OBJ.h"

class TVClass_Dictionary;
class TVClass_DictionaryRegistration;

// One input property declaration; the kinds of properties derive from it.
class TVClass_InputProperty : public TV_Vorlix {
  VORLIX_CLASS(TVClass_InputProperty, TV_Vorlix)
public:
  // Numeric kinds take the unit abbreviation and format of their field definition.
  virtual void PrepareUnitFieldDef() {}
  // Numeric kinds drop or copy their settings of a program unit system.
  virtual void RemoveUnitSystem(const QString& /*AGUID*/) {}
  virtual void CopyUnitSystem(const QString& /*ASourceGUID*/, const QString& /*ADestGUID*/) {}
};

class TVClass_InputProperties : public TV_Vorlix {
  VORLIX_CLASS(TVClass_InputProperties, TV_Vorlix)
public:
  void PrepareUnitFieldDef();
  void RemoveUnitSystem(const QString& AGUID);
  void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID);

protected:
  void InitClassProperties() override;
};

// One analysis type with its models and standards.
class TVClass_Ostrel_Analyse : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Ostrel_Analyse, TV_Vorlix)
};

class TVClass_Ostrel_Analyses : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Ostrel_Analyses, TV_Vorlix)
public:
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 264; }

protected:
  void InitClassProperties() override;
};

// One foundation class with its types and predefined foundations.
class TVClass_Ostrel_FoundationClass : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Ostrel_FoundationClass, TV_Vorlix)
public:
  virtual void PreparePreDefinedFoundations() {}
};

class TVClass_Ostrel_FoundationClasses : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Ostrel_FoundationClasses, TV_Vorlix)
public:
  // The same operation of every class, in list order.
  void PreparePreDefinedFoundations();
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 45; }

protected:
  void InitClassProperties() override;
};

class TVClass_Ostrel_Config : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_Ostrel_Config, TV_Vorlix)
public:
  static constexpr const char* FixedUnitSystemGUID = "{023F5472-502D-4222-B303-084E59527B23}";

  TVClass_InputProperties* InputProperties() const { return GetChild<TVClass_InputProperties>(1); }
  TVClass_Ostrel_Analyses* Ostrel_Analyses() const { return GetChild<TVClass_Ostrel_Analyses>(3); }
  TVClass_Dictionary* DictionaryGroundType() const;
  TVClass_Ostrel_FoundationClasses* Ostrel_FoundationClasses() const {
    return GetChild<TVClass_Ostrel_FoundationClasses>(5);
  }
  TVClass_Ostrel_UnitConfig* Ostrel_UnitConfig() const {
    return GetChild<TVClass_Ostrel_UnitConfig>(6);
  }
  QString ConfigFileVersion() const { return PV<TV_PropertyString>(7); }
  void SetConfigFileVersion(const QString& AValue) { SetPV<TV_PropertyString>(7, AValue); }
  TVClass_Dictionary* DictionaryGroundBehaviour() const;

  // Reads the configuration folder's "OstrelConfig.set" when it exists and
  // chooses the default unit system named in the configuration ini.
  void LoadConfigFile();
  // The same from AFileName with the unit-system name AUnitSystemName.
  void LoadConfigFile(const QString& AFileName, const QString& AUnitSystemName);
  // Writes the configuration with its header, replacing the file atomically.
  void SaveConfigFile(const QString& AFileName);
  void PrepareUnitFieldDef();
  // Hands copies of the two module dictionaries to the system dictionary registration.
  void PrepareDictionaries();
  void PrepareDictionaries(TVClass_DictionaryRegistration& ARegistration);
  // The display name of the module unit system with that GUID; empty when none.
  QString UnitSystemName(const QString& AUnitSystemGUID) const;
  // Called before a program unit system is deleted and after one is duplicated.
  void RemoveUnitSystem(const QString& AGUID) { InputProperties()->RemoveUnitSystem(AGUID); }
  void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID) {
    InputProperties()->CopyUnitSystem(ASourceGUID, ADestGUID);
  }

  // "VORLIX-OSTRELCONFIG" 3.0, old stream class id 0.
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
  // Raises 4356 for a file without the identity; versions 1 and 2 hold single-byte texts.
  void LoadVorlixClassFromStream(TVorlixStream& S) override;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 70; }

  QString DefaultUnitSystemGUID;
  bool LoadedFromStream() const { return FLoadedFromStream; }

protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;
  void AfterInitClass() override;

private:
  bool FLoadedFromStream = false;
  quint8 FFileVersionHi = 0;
  quint8 FFileVersionLo = 0;
};

// The shared instance; nil before CreateVorlixOstrelConfig and after FreeVorlixOstrelConfig.
TVClass_Ostrel_Config* VorlixOstrelConfig();
void CreateVorlixOstrelConfig();
void FreeVorlixOstrelConfig();
