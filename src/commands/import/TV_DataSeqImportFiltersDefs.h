// The sounding and curve-file import filters of the installation, kept in
// "SONIFLTR.SYS" of the system library folder; built-in filters are put
// back to their current definition at every start.
#pragma once

#include "core/TV_OBJ.h"
#include "graphics/logconfig/TV_DataSeqImportFilter.h"

#include <QStringList>

class TSVO_SONFltrs;

class TVClass_DataSeqImportFilters : public TV_Vorlix {
  VORLIX_CLASS(TVClass_DataSeqImportFilters, TV_Vorlix)
public:
  TVClass_DataSeqImportFilter* Filter(qint32 AIndex) const {
    return static_cast<TVClass_DataSeqImportFilter*>(At(AIndex));
  }

protected:
  void InitClassProperties() override;
};

class TVClass_DataSeqImportFiltersDefs : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_DataSeqImportFiltersDefs, TV_Vorlix)
public:
  static constexpr const char* SystemFileName = "SONIFLTR.SYS";

  TVClass_DataSeqImportFilters* Filters() const {
    return GetChild<TVClass_DataSeqImportFilters>(1);
  }
  // The first filter whose descriptor equals ADescriptor ignoring case; nil when none.
  TVClass_DataSeqImportFilter* GetFilterByDescriptor(const QString& ADescriptor) const;
  // As GetFilterByDescriptor; raises 3354 when there is none.
  TVClass_DataSeqImportFilter* NeedFilter(const QString& ADescriptor) const;
  // "SFLT" and the number after that of the last user filter, four digits at least.
  QString GetNewDescriptor() const;
  // "DisplayName [Descriptor]" per filter; "SONDUSER" only with AWithUserFilter.
  void GetFilterNames(QStringList& AList, bool AWithUserFilter) const;
  // Appends the built-in filters; called on an empty object.
  void InitDefaultFilters();
  // Brings the free filter and the special filters to their current definition.
  void ReplaceSpezialFilters();
  void SaveImportFilterDefs(const QString& AFileName);
  // Loads the file of this folder (current or older form) and replaces the
  // special filters; an older file is written back at once in the current
  // form. Raises what the load raises.
  void LoadSystemFilters(const QString& AFolder);
  // The start-up load: LoadSystemFilters, and the built-in filters instead
  // when that fails for any reason, without a message.
  void LoadSystemFiltersOrDefaults(const QString& AFolder);

  // "Vorlix-SONFLT" with the older class number 2008.
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
  // Reads the current class stream, or converts the older record form.
  void LoadVorlixClassFromStream(TVorlixStream& S) override;
  // Whether the last load read the older form.
  bool LoadedOlderForm() const { return FLoadedOlderForm; }

private:
  void ConvertOlderFilters(const TSVO_SONFltrs& AOlder);
  TVClass_DataSeqImportFilter* AddFilter(const QString& ADescriptor, const QString& ADisplayName);

  bool FLoadedOlderForm = false;
};

// The shared instance; nil before CreateVorlixDataSeqImportFilters and after
// FreeVorlixDataSeqImportFilters.
TVClass_DataSeqImportFiltersDefs* VorlixDataSeqImportFilters();
void CreateVorlixDataSeqImportFilters();
void FreeVorlixDataSeqImportFilters();
