// The program-wide catalogue of measured-value methods, matrices and
// laboratories, kept in "MESVALEXT.SYS" of the system library folder; the
// method list of the older "METHODEN.SYS" is taken over once and that file
// removed after the new one is written.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

class TVClass_MesValueLaboratories;
class TVClass_MesValueMatrixes;
class TVClass_MesValueMethods;

class TVClass_MesValueExtensions : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_MesValueExtensions, TV_Vorlix)
public:
  static inline const QString FileName = QStringLiteral("MESVALEXT.SYS");
  static inline const QString LegacyFileName = QStringLiteral("METHODEN.SYS");

  TVClass_MesValueMethods* Methods() const;
  TVClass_MesValueMatrixes* Matrixes() const;
  TVClass_MesValueLaboratories* Laboratories() const;

  // Loads "MESVALEXT.SYS" when it exists, then takes over "METHODEN.SYS" when that exists.
  void Initialize();
  void SaveStandard();
  // Adds the methods of the older file whose numbers are new here, saves, and
  // deletes the older file only when the save succeeded.
  void ConvertLegacyMethods(const QString& AFileName);

  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
  // Streams of version 1 hold 8-bit texts.
  void LoadVorlixClassFromStream(TVorlixStream& S) override;
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 70; }
  qint32 GetHelpClassID(TV_Vorlix* /*AReferenzType*/) const override { return 8103; }

  // The system library folder with a trailing separator; empty without configuration.
  static QString SystemFolder();
};

// The program-wide catalogue; nil until created.
TVClass_MesValueExtensions* MesValueExtensions();
// Creates and initialises the catalogue when there is none. A failing
// initialisation passes its error on unless ASilent; the instance stays either way.
TVClass_MesValueExtensions* EnsureMesValueExtensions(bool ASilent);
// Start-up form: an instance whose initialisation fails is freed again.
void CreateMesValueExtensions();
void FreeMesValueExtensions();
// The name of the method whose number the text holds; empty for anything else.
QString GetMethodNameByID(const QString& AMethodId);
