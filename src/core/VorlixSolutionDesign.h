// The solution design: one installation's customisation (window title,
// splash lines and picture, icon, help file, registry branch, texts that
// replace the program's texts, hidden methods), kept in "SOLUTION.SYS" in the
// system library folder. At most one design is active.
#pragma once

#include "core/TV_OBJ.h"

#include <memory>
#include <QString>

class TVClass_IDList;
class TVClass_StringResources;

// The bytes of a picture or icon file.
class TVClass_SolutionData : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SolutionData, TV_Vorlix)
public:
  // The stream held, nil when none.
  TVorlixStream* Data() const { return GetStreamProperty(1); }
  void SetData(std::unique_ptr<TVorlixStream> AValue) { SetStreamProperty(1, std::move(AValue)); }
  // Empties the stream, or creates an empty one, for a caller to write into.
  void PrepareData() { PrepareStreamProperty(1); }
  bool HasData() const { return Data() && Data()->Size() > 0; }
};

// The texts of a solution.
class TVClass_SolutionResources : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SolutionResources, TV_Vorlix)
public:
  QString VorlixCaption() const { return PV<TV_PropertyString>(1); }
  void SetVorlixCaption(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  QString ShuttleCaption() const { return PV<TV_PropertyString>(2); }
  void SetShuttleCaption(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString CopyRight() const { return PV<TV_PropertyString>(3); }
  void SetCopyRight(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  QString Edition() const { return PV<TV_PropertyString>(4); }
  void SetEdition(const QString& AValue) { SetPV<TV_PropertyString>(4, AValue); }
  QString Authors() const { return PV<TV_PropertyString>(5); }
  void SetAuthors(const QString& AValue) { SetPV<TV_PropertyString>(5, AValue); }
  QString WebSite() const { return PV<TV_PropertyString>(6); }
  void SetWebSite(const QString& AValue) { SetPV<TV_PropertyString>(6, AValue); }
  QString HelpFile() const { return PV<TV_PropertyString>(7); }
  void SetHelpFile(const QString& AValue) { SetPV<TV_PropertyString>(7, AValue); }
  QString SolutionName() const { return PV<TV_PropertyString>(8); }
  void SetSolutionName(const QString& AValue) { SetPV<TV_PropertyString>(8, AValue); }
  QString SolutionVersion() const { return PV<TV_PropertyString>(9); }
  void SetSolutionVersion(const QString& AValue) { SetPV<TV_PropertyString>(9, AValue); }
};

// The methods a solution hides, by method VUID.
class TVClass_SolutionMethods : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SolutionMethods, TV_Vorlix)
public:
  TVClass_IDList* HiddenMethods() const;
};

class TVClass_SolutionDesign : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_SolutionDesign, TV_Vorlix)
public:
  TVClass_SolutionData* InfoImage() const { return GetChild<TVClass_SolutionData>(1); }
  TVClass_SolutionData* Icon() const { return GetChild<TVClass_SolutionData>(2); }
  TVClass_SolutionResources* Resources() const { return GetChild<TVClass_SolutionResources>(3); }
  TVClass_StringResources* StringResources() const;
  TVClass_SolutionMethods* SolutionMethods() const { return GetChild<TVClass_SolutionMethods>(5); }

  // "Vorlix-SolutionDesign" 2.0, no older root record.
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
  // Checks the header; designs below version 2 hold their texts as 8-bit
  // texts in the system code page.
  void LoadVorlixClassFromStream(TVorlixStream& S) override;
};

// The active design, or nil; owned here.
TVClass_SolutionDesign* ActiveSolutionDesign();
// Makes a new empty design the active one (the previous one is freed).
void CreateSolutionDesign();
// Takes the active design away first, then frees it.
void FreeSolutionDesign();
// The active design's string table, nil without a design.
TVClass_StringResources* ActiveSolutionStringResources();
bool IsSalmhovenSolution();
bool IsKavrisSolution();
// Whether the active design hides the method with AVUID.
bool IsSolutionHiddenMethod(qint32 AVUID);

// Program start: makes the active design and loads it from "SOLUTION.SYS" in
// ASyslibFolder when that file exists (any letter case); the icon becomes the
// application icon where the application shows windows; a solution name moves
// the registry root to "Solutions\<name>\" below it. A file that cannot be
// loaded leaves the program without a solution, silently. True when a
// solution is active afterwards.
bool Init_SolutionDesign(const QString& ASyslibFolder);
// Program end.
void Done_SolutionDesign();
