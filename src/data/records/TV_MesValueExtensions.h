// The program's one catalogue of measured-value qualifiers ("MESVALEXT.SYS"
// of the system library folder): the methods that method numbers stand for,
// the matrices and the laboratories. The older method list "METHODEN.SYS" is
// taken over once.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

class TVClass_MesValueMethods;
class TVClass_MesValueMatrixes;
class TVClass_MesValueLaboratories;

class TVClass_MesValueExtensions : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_MesValueExtensions, TV_Vorlix)
public:
  TVClass_MesValueMethods* Methods() const;
  TVClass_MesValueMatrixes* Matrixes() const;
  TVClass_MesValueLaboratories* Laboratories() const;

  // Loads "MESVALEXT.SYS" when it exists, then takes over "METHODEN.SYS"
  // when that exists (saved, then deleted; a failed save keeps the older file).
  void Initialize();
  void SaveStandard();
  // The name of the method AMethodID (a number above 0 as text) of the
  // program's catalogue; empty otherwise.
  static QString GetMethodNameByID(const QString& AMethodID);

  // "Vorlix-MESVALEXT" 2.0, old stream class id 0.
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
  // Version 1 holds single-byte texts.
  void LoadVorlixClassFromStream(TVorlixStream& S) override;

  qint32 GetImageIndex() const override { return 70; }

private:
  void ConvertLegacyMethods(const QString& AFileName);
};

// The program's catalogue; nil while there is none.
TVClass_MesValueExtensions* MesValueExtensions();
void SetMesValueExtensions(std::unique_ptr<TVClass_MesValueExtensions> AExtensions);
// Creates and initialises the catalogue when there is none. With ASilent an
// error of Initialize is dropped; either way the new catalogue stays.
TVClass_MesValueExtensions* EnsureMesValueExtensions(bool ASilent);
