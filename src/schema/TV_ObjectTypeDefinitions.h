// The object-type definitions: the object types and core table structures of
// one database or of the system library ("LTPDEF.SYS"), the views through
// which their structures are walked, and the lookups by which the rest of
// the program finds an object type's tables, variables and fields.
#pragma once

#include "core/TV_OBJ.h"
#include "core/VorlixStreams.h"
#include "measure/TV_UnitSystems.h"

#include <QString>
#include <QStringList>

#include <bitset>
#include <functional>
#include <memory>
#include <vector>

class TVClass_ObjectType;
class TVClass_ObjectTypes;
class TLTO_LTP;
class TVClass_ObjectTypeVar;
class TVClass_ObjectTypeVars;
class TVClass_TableStructure;
class TVClass_TableStructures;
class TVClass_FieldDef;
class TVClass_IDList;
class TVClass_ObjectTypeDefinitions;

// Register of the measuring point whose object name the measurement data editor shows.
enum class TMesPointRegType { mprt_Unknown, mprt_LocReg, mprt_FilReg, mprt_PrbReg };

// A set of table types 0 to 255.
using TLTO_TabSet = std::bitset<256>;

// --- Structure enumerators. Each walk starts before its first element;
// Current is defined after a MoveNext that answered true.

class TStructureEnumerator {
public:
  virtual ~TStructureEnumerator() = default;
  virtual bool MoveNext() = 0;
  TVClass_TableStructure* Current() const { return FCurrent; }

protected:
  TVClass_TableStructure* FCurrent = nullptr;
};

// Lets a view be walked by a range-for; the loop owns the enumerator.
class TStructureRange {
public:
  explicit TStructureRange(std::unique_ptr<TStructureEnumerator> AEnumerator)
      : FEnumerator(std::move(AEnumerator)) {}
  class iterator {
  public:
    explicit iterator(TStructureEnumerator* AEnumerator) : FEnumerator(AEnumerator) { Advance(); }
    TVClass_TableStructure* operator*() const { return FEnumerator->Current(); }
    iterator& operator++() {
      Advance();
      return *this;
    }
    bool operator!=(const iterator& AOther) const { return FEnumerator != AOther.FEnumerator; }

  private:
    void Advance() {
      if (FEnumerator && !FEnumerator->MoveNext()) FEnumerator = nullptr;
    }
    TStructureEnumerator* FEnumerator;
  };
  iterator begin() { return iterator(FEnumerator.get()); }
  iterator end() { return iterator(nullptr); }

private:
  std::unique_ptr<TStructureEnumerator> FEnumerator;
};

class TDefinitionsCoreStructuresEnumerator : public TStructureEnumerator {
public:
  explicit TDefinitionsCoreStructuresEnumerator(const TVClass_ObjectTypeDefinitions* ADefinitions)
      : FObjectTypeDefinitions(ADefinitions) {}
  bool MoveNext() override;

private:
  const TVClass_ObjectTypeDefinitions* FObjectTypeDefinitions;
  qint32 FTableStructureIndex = -1;
};

class TDefinitionsDataStructuresEnumerator : public TStructureEnumerator {
public:
  // Takes the list of structures now; later additions do not change the walk.
  explicit TDefinitionsDataStructuresEnumerator(const TVClass_ObjectTypeDefinitions* ADefinitions);
  bool MoveNext() override;

private:
  // References only; the structures belong to the definitions and object types.
  std::vector<TVClass_TableStructure*> FStructureCollection;
  qint32 FTableStructureIndex = -1;
};

class TObjectTypeCoreStructuresEnumerator : public TStructureEnumerator {
public:
  TObjectTypeCoreStructuresEnumerator(const TVClass_ObjectTypeDefinitions* ADefinitions,
                                      const QString& AObjectTypeDescriptor,
                                      qint32 ATableStructureType);
  bool MoveNext() override;

protected:
  // Advances over the core table names; false when they are exhausted.
  bool MoveNextCore();
  bool Matches(const TVClass_TableStructure* AStructure) const;

  const TVClass_ObjectTypeDefinitions* FObjectTypeDefinitions;
  TVClass_ObjectType* FObjectType = nullptr;
  qint32 FTableStructureIndex = -1;
  qint32 FTableStructureType = -1;
};

class TObjectTypeDataStructuresEnumerator : public TObjectTypeCoreStructuresEnumerator {
public:
  using TObjectTypeCoreStructuresEnumerator::TObjectTypeCoreStructuresEnumerator;
  bool MoveNext() override;

private:
  bool FSearchInDerivativeTablesStructures = false;
};

// A view over all structures of the definitions.
template <class TEnumerator> class TDefinitionsStructuresView {
public:
  explicit TDefinitionsStructuresView(const TVClass_ObjectTypeDefinitions* ADefinitions)
      : FObjectTypeDefinitions(ADefinitions) {}
  std::unique_ptr<TStructureEnumerator> GetEnumerator() const {
    return std::make_unique<TEnumerator>(FObjectTypeDefinitions);
  }
  TStructureRange Walk() const { return TStructureRange(GetEnumerator()); }

private:
  const TVClass_ObjectTypeDefinitions* FObjectTypeDefinitions;
};
using TDefinitionsCoreStructures = TDefinitionsStructuresView<TDefinitionsCoreStructuresEnumerator>;
using TDefinitionsDataStructures = TDefinitionsStructuresView<TDefinitionsDataStructuresEnumerator>;

// The one shared view per definitions; GetEnumerator copies descriptor and
// filter, so walks may nest as long as each set is followed by GetEnumerator.
template <class TEnumerator> class TObjectTypeStructuresView {
public:
  explicit TObjectTypeStructuresView(const TVClass_ObjectTypeDefinitions* ADefinitions)
      : FObjectTypeDefinitions(ADefinitions) {}
  std::unique_ptr<TStructureEnumerator> GetEnumerator() const {
    return std::make_unique<TEnumerator>(FObjectTypeDefinitions, FObjectTypeDescriptor,
                                         FTableStructureType);
  }
  TStructureRange Walk() const { return TStructureRange(GetEnumerator()); }
  void Set(const QString& AObjectTypeDescriptor, qint32 ATableStructureType) {
    FObjectTypeDescriptor = AObjectTypeDescriptor;
    FTableStructureType = ATableStructureType;
  }

private:
  const TVClass_ObjectTypeDefinitions* FObjectTypeDefinitions;
  QString FObjectTypeDescriptor;
  qint32 FTableStructureType = -1;
};
using TObjectTypeCoreStructures = TObjectTypeStructuresView<TObjectTypeCoreStructuresEnumerator>;
using TObjectTypeDataStructures = TObjectTypeStructuresView<TObjectTypeDataStructuresEnumerator>;

class TVClass_ObjectTypeDefinitions : public TV_Vorlix,
                                      public IVorlixStream,
                                      public IVorlixObjectTypeUnitSystems {
  VORLIX_CLASS(TVClass_ObjectTypeDefinitions, TV_Vorlix)
public:
  ~TVClass_ObjectTypeDefinitions() override;

  TVClass_ObjectTypes* ObjectTypes() const;
  TVClass_TableStructures* JSONExportCoreStructures() const;

  // --- Views (Walk() gives a range-for over each)
  const TDefinitionsCoreStructures& DefinitionsCoreStructures() const {
    return *FDefinitionsCoreStructures;
  }
  const TDefinitionsDataStructures& DefinitionsDataStructures() const {
    return *FDefinitionsDataStructures;
  }
  TObjectTypeCoreStructures& ObjectTypeCoreStructures(const QString& AObjectTypeDescriptor,
                                                      qint32 ATableStructureType) const;
  TObjectTypeDataStructures& ObjectTypeDataStructures(const QString& AObjectTypeDescriptor,
                                                      qint32 ATableStructureType) const;

  // --- Object types (without ACanCreateTest every object type is found)
  TVClass_ObjectType* FindObjectType(const QString& ADescriptor, bool ACanCreateTest) const;
  bool HasObjectType(const QString& ADescriptor, bool ACanCreateTest) const {
    return FindObjectType(ADescriptor, ACanCreateTest) != nullptr;
  }
  bool HasObjectTypes() const;
  // Removes the object type and every core structure no remaining object type names.
  void RemoveObjectType(const QString& ADescriptor);
  TVClass_ObjectType* FindObjectTypeByTable(const QString& ATableDescriptor) const;
  QString FindObjectTypeDescByTable(const QString& ATableDescriptor) const;
  // Appends the three-character investigation types of the data structures not yet listed.
  void GetObjectTypeInvTypes(const QString& ADescriptor, QStringList& AList) const;
  bool ObjectTypeHasInvType(const QString& ADescriptor, const QString& AInvType) const;
  // Empty when no other object type links to it, else the reason naming the linking types.
  QString CanDeleteObjectType(const QString& ADescriptor) const;

  // --- Structure lookups; none raises, absence is nil or empty.
  TVClass_TableStructure* FindDefinitionsCoreStructure(const QString& ADescriptor) const;
  bool HasDefinitionsCoreStructure(const QString& ADescriptor) const {
    return FindDefinitionsCoreStructure(ADescriptor) != nullptr;
  }
  TVClass_TableStructure* FindDefinitionsDataStructure(const QString& ADescriptor) const;
  TVClass_TableStructure* FindObjectTypeCoreStructure(const QString& AObjectTypeDescriptor,
                                                      qint32 ATableStructureType,
                                                      bool AIgnoreHidden,
                                                      qint64 ATableOption) const;
  TVClass_TableStructure* FindObjectTypeCoreStructure(const QString& AObjectTypeDescriptor,
                                                      const QString& AStructureDescriptor) const;
  QString FindObjectTypeCoreStructureDescriptor(const QString& AObjectTypeDescriptor,
                                                qint32 ATableStructureType) const;
  void FindObjectTypeCoreStructures(const QString& AObjectTypeDescriptor,
                                    TVClass_TableStructures* ATarget, bool ASkipDuplicates) const;
  TVClass_TableStructure* FindObjectTypeDataStructure(const QString& AObjectTypeDescriptor,
                                                      qint32 ATableStructureType,
                                                      bool AIgnoreHidden,
                                                      qint64 ATableOption) const;
  TVClass_TableStructure* FindObjectTypeDataStructure(const QString& AObjectTypeDescriptor,
                                                      const QString& AStructureDescriptor) const;
  QString FindObjectTypeDataStructureDesc(const QString& AObjectTypeDescriptor,
                                          qint32 ATableStructureType, bool AIgnoreHidden,
                                          qint64 ATableOption) const;

  TVClass_TableStructure* AddCoreTableStructure(const QString& ADescriptor);
  void RemoveObjectTypeCoreStructures(qint32 ATableStructureType);
  void SetIsNegativeAllowedFlag(bool AValue);
  // Writes ADestinationFolder + "LTPDEF.SYS"; the folder ends with a delimiter.
  void SaveUpdates(const QString& ADestinationFolder);
  void LogMsg(const QString& AMessage) const;
  std::function<void(const QString&)> OnLogMsg;
  std::function<void(const QString&)> OnWellVersionFilterError;
  // Descriptor of the object type of the object created last.
  QString LastCreatedObjectType;

  // Comparisons started outside the class comparison.
  void BeforeCompare() const override;
  void AfterCompare() const override;
  void Aftercompare() const { AfterCompare(); }

  // --- Variables and table fields
  TVClass_ObjectTypeVars* FindObjectTypeVars(const QString& AObjectTypeDescriptor) const;
  TVClass_ObjectTypeVar* FindObjectTypeVarByDescriptor(const QString& AObjectTypeDescriptor,
                                                       const QString& ADescriptor) const;
  TVClass_ObjectTypeVar* FindObjectTypeVarByType(const QString& AObjectTypeDescriptor,
                                                 qint32 AVarType) const;
  bool GetObjectTypeVarValueByType(const QString& AObjectTypeDescriptor, qint32 AVarType,
                                   QString& AVarValue) const;
  bool GetObjectTypeVarInfoByTypeAndValue(const QString& AObjectTypeDescriptor, qint32 AVarType,
                                          const QString& AVarValue, QString& AVarDesc,
                                          QString& AVarName) const;
  bool FindObjectTypeVarDefs(const QString& AObjectTypeDescriptor, const QString& ADescriptor,
                             qint32& AVarType, QString& AVarValue) const;
  void GetSpecialObjectTypeVarList(const QString& AObjectTypeDescriptor, qint32 AVType1,
                                   qint32 AVType2, QStringList& AList) const;
  void AddObjectTypeVarsToList(const QString& AObjectTypeDescriptor, qint32 AVType, qint32 AVValue,
                               QStringList& AList) const;
  QString GetObjectTypeVarsSQLOrder(const QString& AObjectTypeDescriptor,
                                    const QString& ATabDesc) const;
  TLTO_TabSet GetTabSetForObjectTypeVar(const QString& AObjectTypeDescriptor,
                                        const QString& AObjectTypeVarValue) const;
  TVClass_ObjectTypeVar* FindMesEditObjectNameVar(const QString& AObjectTypeDescriptor,
                                                  TMesPointRegType AMesPointRegType) const;
  void PrepareGridFldIndexes(const QString& AObjectTypeDescriptor,
                             const TVClass_TableStructure* TableStructure,
                             TVClass_IDList* FldIndexes) const;
  static void GetPoolAndTabVar(const QString& AVar, QString& APool, QString& AResVar);
  TVClass_FieldDef* GetTableField(const QString& ATabName, const QString& AFldName,
                                  qint32& AFldIdx) const;
  TVClass_FieldDef* GetTableField(const QString& ATabName, const QString& AFldName) const;
  bool TableHasField(const QString& ATabName, const QString& AFldName) const {
    return GetTableField(ATabName, AFldName) != nullptr;
  }
  bool FindTableField(const QString& ATabVarName, TVClass_FieldDef* AField) const;
  TVClass_FieldDef* FindINVZInfoField(const QString& AObjectTypeDesc, qint32 ATableType) const;
  TVClass_TableStructure* FindInvTypeStructure(const QString& AInvTypeDescriptor) const;
  bool HasCheckedHistoryTable(const QString& ATableDesc) const;
  bool FindVorlixLOCTab(const QString& AShortTabName,
                        TVClass_TableStructure* ATableStructure) const;
  bool FindVorlixHISTab(const QString& AShortTabName,
                        TVClass_TableStructure* ATableStructure) const;
  bool FindVorlixVLQTab(const QString& AShortTabName,
                        TVClass_TableStructure* ATableStructure) const;
  bool FindVorlixADCTab(const QString& AShortTabName,
                        TVClass_TableStructure* ATableStructure) const;
  qint32 FindInvTypeTranslationID(const QString& AInvTypeDescriptor) const;
  qint32 FindObjectTypeTranslationID(const QString& AObjectTypeDescriptor) const;
  qint32 FindMaskTranslationID(const QString& AMaskLinkDescriptor) const;
  void AddRuntimeObjectTypeVars();
  // Takes object types and core structures from an older definition record.
  void AssignOlderDefinitions(const TLTO_LTP& ARoot);
  void DeleteRuntimeObjectTypeVars();

  // --- IVorlixObjectTypeUnitSystems
  bool HasUnitSystem(const QString& AGUID) const override;
  bool HasUnitSystem(const QStringList& AObjectTypeList, const QString& AGUID) const override;
  void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestinationGUID) override;
  void RemoveUnitSystem(const QString& AGUID) override;

  // --- IVorlixStream
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;

  // --- Overridden operations
  void LoadVorlixClassFromStream(TVorlixStream& S) override;
  void GetJSONExportPropertyNames(QStringList& AList) const override;
  bool CanDeleteCollectionItem(TV_Object* AItem, QString& AMessageText) override;
  void BeforeDeleteCollectionItem(TV_Object* AItem, bool& AItemRemoved) override;
  void AfterDeleteCollectionItem(quint16 /*AItemClassGUID*/) override {}
  void BeforeTVStore() override;
  void AfterTVStore() override;

protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;
  void FreeRuntimeFields() override;
  void AfterInitClass() override;

private:
  // The filtered single lookup over one of the two object-type views.
  TVClass_TableStructure* FindMainStructure(TStructureRange ARange, bool AIgnoreHidden,
                                            qint64 ATableOption) const;
  static TVClass_TableStructure* FindByDescriptor(TStructureRange ARange,
                                                  const QString& AStructureDescriptor);
  void LoadOlderRecords(TVorlixStream& S);

  std::unique_ptr<TDefinitionsCoreStructures> FDefinitionsCoreStructures;
  std::unique_ptr<TDefinitionsDataStructures> FDefinitionsDataStructures;
  std::unique_ptr<TObjectTypeCoreStructures> FObjectTypeCoreStructures;
  std::unique_ptr<TObjectTypeDataStructures> FObjectTypeDataStructures;
};
