// Publications: named sequences of elements that a user runs on a node of
// the database tree. Each lives in a ".VPC" file of the configuration folder;
// all are read into one list at start-up.
#pragma once

#include "core/TV_OBJ.h"

class TVClass_IDList;
class TVClass_LocalizeStrings;

// One step of a publication; the kinds of steps derive from it.
class TVClass_PublicationElement : public TV_Vorlix {
  VORLIX_CLASS(TVClass_PublicationElement, TV_Vorlix)
};

class TVClass_PublicationElements : public TV_Vorlix {
  VORLIX_CLASS(TVClass_PublicationElements, TV_Vorlix)

protected:
  void InitClassProperties() override;
};

// One SQL parameter that the user enters before a run.
class TVClass_SQLParam : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SQLParam, TV_Vorlix)
};

class TVClass_SQLParams : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SQLParams, TV_Vorlix)

protected:
  void InitClassProperties() override;
};

class TVClass_SQLParamsDef : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SQLParamsDef, TV_Vorlix)
public:
  TVClass_SQLParams* SQLParams() const { return GetChild<TVClass_SQLParams>(1); }
};

// Where a publication is offered.
class TVClass_PublicationConfig : public TV_Vorlix {
  VORLIX_CLASS(TVClass_PublicationConfig, TV_Vorlix)
public:
  // Name=value lines tested against the database; empty means no condition.
  QString DatabaseConditions() const { return PV<TV_PropertyString>(1); }
  void SetDatabaseConditions(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  // Class numbers of the tree-node kinds on which the publication is offered.
  TVClass_IDList* VOMClassIDs() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 25; }

protected:
  void InitHelp() override { SetHelpClassID(10613); }
};

class TVClass_Publication : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_Publication, TV_Vorlix)
public:
  TVClass_LocalizeStrings* VOMNameLocalizeStrings() const;
  TVClass_LocalizeStrings* MethodHintLocalizeStrings() const;
  TVClass_PublicationConfig* Config() const { return GetChild<TVClass_PublicationConfig>(4); }
  TVClass_PublicationElements* Elements() const { return GetChild<TVClass_PublicationElements>(5); }
  TVClass_SQLParamsDef* SQLParamsDef() const { return GetChild<TVClass_SQLParamsDef>(6); }

  // "Vorlix-Publication" 1.0, old stream class id 0.
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;

  // The name in the user-interface language; "untitled" when empty.
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 492; }

  // The file the publication was read from or is saved to.
  QString FileName;
  // Empty, or the full error text of a failed reading of the file.
  QString LoadException;

protected:
  void CreateRuntimeFields() override;
  void AssignRuntime(const TV_Vorlix* ASource) override;
  void InitHelp() override { SetHelpClassID(10612); }
};

class TVClass_Publications : public TV_Vorlix {
  VORLIX_CLASS(TVClass_Publications, TV_Vorlix)
public:
  TVClass_Publication* Publication(qint32 AIndex) const {
    return static_cast<TVClass_Publication*>(At(AIndex));
  }
  // Appends one publication per ".VPC" file of the configuration folder.
  void ReadFromConfig();
  // The same for AFolder; a file that fails keeps its item with LoadException set.
  void ReadFromFolder(const QString& AFolder);

protected:
  void InitClassProperties() override;
};

// The shared instance; nil before CreateVorlixPublications and after FreeVorlixPublications.
TVClass_Publications* VorlixPublications();
void CreateVorlixPublications();
void FreeVorlixPublications();
