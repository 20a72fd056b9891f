// Lists of table structures (the tables of an object type, of the object-type
// definitions, of a database check or of a comparison) and the one program-wide
// set of built-in system structures made from the system table catalogue.
#pragma once

#include "core/TV_OBJ.h"
#include "schema/TV_TableStructure.h"

#include <QString>
#include <QStringList>

class TVDO_DF_TabDef;

class TVClass_TableStructures : public TV_Vorlix {
  VORLIX_CLASS(TVClass_TableStructures, TV_Vorlix)
public:
  TVClass_TableStructure* Structure(qint32 AIndex) const {
    return static_cast<TVClass_TableStructure*>(CollectionItemClass(AIndex));
  }
  TVClass_TableStructure* TableStructureByDescriptor(const QString& ADescriptor) const;
  bool HasTable(const QString& ADescriptor) const {
    return TableStructureByDescriptor(ADescriptor) != nullptr;
  }
  TVClass_TableStructure* TableStructureByName(const QString& AName) const;
  void AddDatabaseStructure(const TVClass_TableStructure* AStructure,
                            const TVDO_DF_TabDef& APhysicalDefinition, bool ARemoveProjectField);
  bool StructureChecked(const QString& ADescriptor) const;
  bool SetStructureFlag(const QString& ADescriptor);
  void DeleteTableStructure(const QString& ADescriptor);
  void InsertStructures(const TVClass_TableStructures* AOther);
  void ConvertDynamicUnitToUCSSystem();
  void Internal_AddDisplayUnitsToMeter();
  void DetectUnknownUnitSymbols(QStringList& AProtocol) const;
  void PrepareForDBCompare();

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 461; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;
  void GetClipboardInfo(TV_VorlixClass AClipboardClass,
                        TTV_ClipboardInfo& AClipboardInfo) const override;
  void BeforeDeleteCollectionItem(TV_Object* AItem, bool& AItemRemoved) override;
  void TreeViewUI_CreateChildNodes() override;
  TV_VorlixClass GetFrameClass(TV_Vorlix* AReferenzType) const override;

protected:
  void InitClassProperties() override;
};

// The built-in structures of the system tables; built once when created.
class TVClass_SystemStructures : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SystemStructures, TV_Vorlix)
public:
  TVClass_TableStructures* GetTableStructures() const {
    return GetChild<TVClass_TableStructures>(1);
  }
  // The shared instance: callers that change it copy it first.
  TVClass_TableStructure* GetSystemStructure(const QString& ADescriptor) const;

protected:
  void AfterInitClass() override;
};

// The structure of a system table from the program's one set of built-in
// structures; nil for an unknown descriptor. Shared: callers copy what they change.
TVClass_TableStructure* SystemTableStructure(const QString& ADescriptor);

// The marker class whose frame edits a structure list that has a parent.
class TVFrame_TableStructuresCollection : public TV_Vorlix {
  VORLIX_CLASS(TVFrame_TableStructuresCollection, TV_Vorlix)
};
