// Sign and symbol libraries ("<descriptor>.SGN", "<descriptor>.SYM" in the
// system library folder) and the two program-wide registries that list the
// available libraries, load each on first demand and keep it.
#pragma once

#include "core/TV_OBJ.h"
#include "graphics/logconfig/TV_ColorPalette.h"
#include "graphics/primitives/TV_BasicSign.h"

#include <map>
#include <memory>
#include <QStringList>
#include <vector>

// A library with a descriptor and a display name; both kinds of library derive from it.
class TVClass_GraphicLib : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_GraphicLib, TV_Vorlix)
public:
  QString Descriptor() const { return PV<TV_PropertyString>(1); }
  void SetDescriptor(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString DisplayName() const { return PV<TV_PropertyString>(2); }
  void SetDisplayName(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString GetUserClassName() const override { return DisplayName(); }
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
};

class TVClass_SignLib : public TVClass_GraphicLib {
  VORLIX_CLASS(TVClass_SignLib, TVClass_GraphicLib)
public:
  TVClass_BasicSigns* Signs() const { return GetChild<TVClass_BasicSigns>(3); }
  // "Vorlix20-SGNLIB", older record number 1607.
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;

  // Rebuilds the number-to-index table; a number met twice keeps its first
  // index, and with AWithExc raises 1616 naming it.
  void CreateNumberIdxTab(bool AWithExc);
  // One colour entry per sign, and one per distinct background colour.
  void CreateColorTab();
  void CreateUniqueColorTab();
  TVClass_ColorPalette* Colors() const { return FColors.get(); }
  TVClass_ColorPalette* UniqueColors() const { return FUniqueColors.get(); }

  // Numbers are looked up as signed 16-bit values.
  TVClass_BasicSign* GetSignByNumber(qint16 ANumber) const;
  // 0 when no sign has the number.
  qint32 GetSignIndexByNumber(qint16 ANumber) const;
  // -1 when there is no sign at AIndex.
  qint32 GetSignNumberByIndex(qint32 AIndex) const;
  QString GetSignNameByIndex(qint32 AIndex) const;
  // -1 when no sign has the name (ignoring case).
  qint32 GetSignIndexByName(const QString& AName) const;

protected:
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;
  void AfterInitClass() override;
  void AssignRuntime(const TV_Vorlix* ASource) override;

private:
  void RebuildTables();

  std::unique_ptr<std::map<qint16, qint32>> FNumb2Idx;
  std::unique_ptr<TVClass_ColorPalette> FColors;
  std::unique_ptr<TVClass_ColorPalette> FUniqueColors;
};

class TVClass_SymbolLib : public TVClass_GraphicLib {
  VORLIX_CLASS(TVClass_SymbolLib, TVClass_GraphicLib)
public:
  TVClass_BasicSymbols* Symbols() const { return GetChild<TVClass_BasicSymbols>(3); }
  // "Vorlix20-SYMLIB".
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
};

// The list of available libraries of one kind and the libraries loaded so far.
class TSGN_LibRegistry {
public:
  TSGN_LibRegistry(TV_VorlixClass ALibClass, const QString& AExtension);
  virtual ~TSGN_LibRegistry() = default;

  // Descriptors of the library files of the folder (at most 8 characters), sorted.
  QStringList SGN_List;
  void ReadList(const QString& AFolder);
  void ReadList();
  // Loads "<descriptor><extension>" of the folder once. A failure frees the
  // library and, unless AIgnoreException, raises 1614 with the descriptor.
  void LoadLib(const QString& ADescriptor, bool AIgnoreException, const QString& AFolder);
  void LoadLib(const QString& ADescriptor, bool AIgnoreException);
  void UnLoadLib(const QString& ADescriptor);
  // The loaded library of that descriptor, ignoring case; nil when none.
  TVClass_GraphicLib* FindLib(const QString& ADescriptor) const;
  // Writes the loaded library to AFileName; nothing when it is not loaded.
  void StoreLib(const QString& ADescriptor, const QString& AFileName);
  // Replaces the loaded library of that descriptor by ALib.
  void RefreshLib(const QString& ADescriptor, std::unique_ptr<TVClass_GraphicLib> ALib);
  qint32 LoadedCount() const { return static_cast<qint32>(FLoaded.size()); }

protected:
  void AddBuiltIn(const QString& ADescriptor);

private:
  TV_VorlixClass FLibClass;
  QString FExtension;
  std::vector<std::unique_ptr<TVClass_GraphicLib>> FLoaded;
};

class TSGN_SgnReg : public TSGN_LibRegistry {
public:
  TSGN_SgnReg();
  void ReadSignList() { ReadList(); }
  void LoadSignLib(const QString& ADescriptor, bool AIgnoreException) {
    LoadLib(ADescriptor, AIgnoreException);
  }
  TVClass_SignLib* FindSignLib(const QString& ADescriptor) const {
    return static_cast<TVClass_SignLib*>(FindLib(ADescriptor));
  }
  // The user's default library: the settings value, else the sign table of the
  // user-interface language, "VORLDEF" when that is not available; written back.
  void InitializeDefaultSignTable();
};

class TSGN_SymReg : public TSGN_LibRegistry {
public:
  TSGN_SymReg();
  // The files of the folder, then the three built-in libraries.
  void ReadSymbList();
  void ReadSymbList(const QString& AFolder);
  void LoadSymbolLib(const QString& ADescriptor, bool AIgnoreException) {
    LoadLib(ADescriptor, AIgnoreException);
  }
};

// Write an empty library of that descriptor to AFileName, replacing it
// atomically (the first start creates "VORLDEF" this way).
void SaveEmptySignLibFile(const QString& AFileName, const QString& ADescriptor);
void SaveEmptySymbolLibFile(const QString& AFileName, const QString& ADescriptor);

// The registries; nil before their creation and after their end.
TSGN_SgnReg* SignRegistry();
TSGN_SymReg* SymbolRegistry();
// The descriptor of the user's default sign library.
QString DefaultSignTable();
// Creates the registry, reads the list, loads "VORLDEF" with errors raised
// and chooses the default library.
void CreateSignRegistry();
void FreeSignRegistry();
// Creates the registry, reads the list and loads "VORLDEF" with errors raised.
void CreateSymbolRegistry();
void FreeSymbolRegistry();
